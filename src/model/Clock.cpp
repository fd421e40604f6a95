/*
 * Supplies time in two forms: the system's, from Qt's clocks and QTimer, and a simulated one that
 * stands still until advance moves it. The simulated clock keeps its timers by id in a State
 * shared with the handles it gives out, and a handle removes its entry when destroyed. Its wall
 * time is computed from the steady time and an offset, so advance moves both while setNow changes
 * the offset alone.
 */
#include "model/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {
class QtClockTimer final : public ClockTimer {
public:
    QtClockTimer(std::chrono::milliseconds interval, bool repeating, std::function<void()> fn)
    {
        timer_.setInterval(interval);
        timer_.setSingleShot(!repeating);
        timer_.setTimerType(Qt::PreciseTimer);
        // timer_ is the context object as well, so the connection ends together with the handle.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(fn));
        timer_.start();
    }

private:
    QTimer timer_;
};
}  // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTimeUtc(); }

qint64 SystemClock::steadyMs() const
{
    // Counting begins at the first call, which therefore returns about 0.
    static QElapsedTimer origin = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return origin.elapsed();
}

QTimeZone SystemClock::timeZone() const { return QTimeZone::systemTimeZone(); }

QLocale SystemClock::locale() const { return QLocale(); }

std::unique_ptr<ClockTimer> SystemClock::startTimer(std::chrono::milliseconds interval, bool repeating,
                                                    std::function<void()> fn)
{
    return std::make_unique<QtClockTimer>(interval, repeating, std::move(fn));
}

struct FakeClock::State {
    struct Entry {
        qint64 due = 0;
        qint64 interval = 0;
        bool repeating = false;
        std::function<void()> fn;
    };
    qint64 steady = 0;
    qint64 wallOffsetMs = 0;  // wall = start + offset + steady
    QDateTime start;
    quint64 nextId = 1;
    std::map<quint64, Entry> timers;
};

namespace {
class FakeClockTimer final : public ClockTimer {
public:
    FakeClockTimer(std::weak_ptr<FakeClock::State> state, quint64 id) : state_(std::move(state)), id_(id) {}
    ~FakeClockTimer() override
    {
        // The clock may be gone before the handle, and then there is nothing to erase. A one-shot
        // timer that has fired is already out of the map, and erasing its id again does nothing.
        if (auto s = state_.lock())
            s->timers.erase(id_);
    }

private:
    std::weak_ptr<FakeClock::State> state_;
    quint64 id_;
};
}  // namespace

FakeClock::FakeClock(QDateTime start, QTimeZone zone, QLocale locale)
    : state_(std::make_shared<State>()), zone_(std::move(zone)), locale_(std::move(locale))
{
    state_->start = start.toUTC();
}

FakeClock::~FakeClock() = default;

QDateTime FakeClock::now() const { return state_->start.addMSecs(state_->wallOffsetMs + state_->steady); }

qint64 FakeClock::steadyMs() const { return state_->steady; }

void FakeClock::setNow(const QDateTime &now)
{
    // Solves start + offset + steady = now for the offset: with steady at 5000 and a new time
    // 60000 ms after start, the offset becomes 55000.
    state_->wallOffsetMs = state_->start.msecsTo(now.toUTC()) - state_->steady;
}

std::unique_ptr<ClockTimer> FakeClock::startTimer(std::chrono::milliseconds interval, bool repeating,
                                                  std::function<void()> fn)
{
    const quint64 id = state_->nextId++;
    // With an interval of 0 a repeating timer would stay due at the same moment and advance would
    // never end.
    const qint64 ms = std::max<qint64>(1, interval.count());
    state_->timers[id] = State::Entry{state_->steady + ms, ms, repeating, std::move(fn)};
    return std::make_unique<FakeClockTimer>(state_, id);
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    const qint64 target = state_->steady + by.count();
    for (;;) {
        // Earliest due timer at or before the target; ties fire in creation order.
        auto next = state_->timers.end();
        for (auto it = state_->timers.begin(); it != state_->timers.end(); ++it) {
            if (it->second.due <= target && (next == state_->timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == state_->timers.end())
            break;
        // During the callback the clock shows the timer's own due time, so a timer started there
        // counts from it and still fires in this advance if it falls due by the target.
        state_->steady = std::max(state_->steady, next->second.due);
        const quint64 id = next->first;
        auto fn = next->second.fn;  // the callback may destroy its own timer
        // Done before the callback, which may change the map and leave next invalid. Advancing by
        // 250 from 0 fires a repeating 100 ms timer at 100 and 200 and leaves it due at 300.
        if (next->second.repeating)
            next->second.due += next->second.interval;
        else
            state_->timers.erase(next);
        fn();
        (void)id;
    }
    state_->steady = target;
}

int FakeClock::activeTimerCount() const { return int(state_->timers.size()); }
