// Motion curves, and how often the slow layers of all panels may be remade.

#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace SceneKit {

double easeInOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double spring(double t, double response, double damping)
{
    if (t <= 0)
        return 0;
    const double w = 2.0 * M_PI / response;
    const double wd = w * std::sqrt(std::max(1e-6, 1.0 - damping * damping));
    const double v = 1.0 - std::exp(-damping * w * t) * (std::cos(wd * t) + damping * w / wd * std::sin(wd * t));
    return t > response * 3 ? 1.0 : v;
}

double pulse(double seconds, double halfPeriod)
{
    if (seconds <= 0)
        return 0;
    const double phase = std::fmod(seconds / halfPeriod, 2.0);
    return easeInOut(phase <= 1.0 ? phase : 2.0 - phase);
}

QRectF mirrored(const QRectF &rect, const QRectF &within, const SceneFrame &frame)
{
    if (!frame.rightToLeft())
        return rect;
    return QRectF(within.left() + within.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

}  // namespace SceneKit

namespace SlowLayerRate {
namespace {
struct Entry {
    double ms = 0;
    double clock = 0;
    bool inParts = false;  // remade a small part every frame: never in another layer's way
};
struct State {
    QHash<const void *, Entry> layers;
    // Painting time per second of the clock: the second being counted and the one before.
    double second = -1e18;
    double paint = 0, remake = 0;
    double lastPaint = 0, lastRemake = 0;
    void count(double clock, double paintMs, double remakeMs)
    {
        const double s = std::floor(clock);
        if (s != second) {
            const bool next = s == second + 1;
            lastPaint = next ? paint : 0;
            lastRemake = next ? remake : 0;
            paint = remake = 0;
            second = s;
        }
        paint += paintMs;
        remake += remakeMs;
    }
};
State &state()
{
    static State s;
    return s;
}
constexpr double kSameFrame = 0.012;  // seconds: remakes closer than this land in one display frame
thread_local bool t_ahead = false;
}  // namespace

PaintingAhead::PaintingAhead() : outer_(std::exchange(t_ahead, true)) {}
PaintingAhead::~PaintingAhead() { t_ahead = outer_; }

double interval(double baseInterval)
{
    if (t_ahead)
        return baseInterval;
    const State &st = state();
    double latest = -1e18;
    for (const Entry &e : st.layers)
        latest = std::max(latest, e.clock);
    double total = 0;
    for (const Entry &e : st.layers)
        if (latest - e.clock < 1.0)
            total += e.ms;
    // The frames themselves come first: the remakes get what the last second's
    // frames left of 80 % of the main thread, and never more than a quarter of it.
    const double frames = std::max(0.0, st.lastPaint - st.lastRemake);
    const double budget = std::clamp(800.0 - frames, 1.0, 250.0);
    // Never fewer than two remakes a second.
    return std::clamp(total / budget, baseInterval, 0.5);
}

bool due(const void *layer, double lastClock, double clock, double baseInterval)
{
    if (t_ahead)
        return std::abs(clock - lastClock) >= baseInterval;
    if (std::abs(clock - lastClock) < interval(baseInterval))
        return false;
    // One slow layer per display frame: the others wait for the next.
    for (auto it = state().layers.cbegin(); it != state().layers.cend(); ++it)
        if (it.key() != layer && !it->inParts && std::abs(clock - it->clock) < kSameFrame)
            return false;
    return true;
}

void report(const void *layer, double milliseconds, double clock, double share)
{
    if (t_ahead)
        return;
    Entry &e = state().layers[layer];
    // What a whole remake costs, smoothed, so one slow remake does not halve the rate at once.
    const double whole = milliseconds / std::clamp(share, 0.01, 1.0);
    e.ms = e.ms > 0 ? 0.7 * e.ms + 0.3 * whole : whole;
    e.inParts = share < 1;
    e.clock = clock;
    state().count(clock, 0, milliseconds);
}

void reportPaint(double milliseconds, double clock)
{
    if (!t_ahead)
        state().count(clock, milliseconds, 0);
}

void forget(const void *layer)
{
    if (!t_ahead)
        state().layers.remove(layer);
}

void reset() { state() = State(); }
}  // namespace SlowLayerRate
