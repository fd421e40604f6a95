#pragma once

// The painter scene API of the countdown screens.
//
// A scene draws one screen into any QPainter at any size from a SceneFrame:
// the time, a snapshot of the view model and the palette. The same scene
// serves the full-screen panels, the preview, a scaled miniature, the gallery
// tool and the tests. Sizes are logical pixels (the points of the design);
// paint at another scale with QPainter::scale.
//
// Scenes keep caches (gradients, blurred layers, digit images) between frames,
// so keep one scene object per surface and paint it frame after frame. Every
// animation is computed from the frame's times, never from frame counts, so
// a late frame never skews it. Hosts ask damage() once per display frame and
// repaint only those rectangles, one clip rectangle at a time (a clip of
// several rectangles is slow in the raster engine); scenes skip what lies
// outside the painter's clip.
//
// To add a layout: implement LayoutScene and return it from makeLayoutScene.

#include "countdown/CountdownViewModel.h"
#include "countdown/ScenePalette.h"
#include "model/OptionTypes.h"

#include <QColor>
#include <QGuiApplication>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

// A copy of what the views read of the view model.
struct CountdownSnapshot {
    CountdownViewModel::Kind kind = CountdownViewModel::Kind::meeting;
    int remaining = 10;
    double fractional = 1.0;
    double duration = 10.0;
    bool isDue = false;
    QString title;         // plain text, drawn verbatim
    bool hasLink = false;  // the join controls are enabled only with a link
    // The time left with its fraction at the moment of the snapshot: the whole
    // duration before the model starts, never negative.
    double exactRemaining = 10.0;
    QString startTime;  // the meeting's (reminder's) start as a short local time

    static CountdownSnapshot of(const CountdownViewModel &model);
};

struct SceneTime {
    // Seconds on the shared animation clock (wall seconds since 2001-01-01 UTC
    // at the first use, moving on the steady clock): every screen is in step.
    double clock = 0;
    // Seconds since the view came on screen (the trace orbit, pulsing dots).
    double sinceAppeared = 0;
    // Seconds since `remaining` last changed, and the value before it (digit transitions).
    double sinceRemainingChanged = 10;
    int previousRemaining = -1;
};

struct SceneFrame {
    QSizeF size{1440, 900};
    SceneTime time;
    CountdownSnapshot state;
    ScenePalette palette = ScenePalette::standard();
    // While the palette cross-fades (the Colors theme, with each second): the
    // palette it leaves, the one it comes to and how far it has come (0..1);
    // `palette` is their mix. A scene that keeps pictures per palette may show
    // the two pictures mixed instead of making new ones for every step.
    struct PaletteFade {
        ScenePalette from, to;
        double progress = 0;
    };
    std::optional<PaletteFade> paletteFade;
    // The palette of the next second where it changes with the seconds: a
    // scene may make its pictures for it ahead, off the main thread.
    std::optional<ScenePalette> nextPalette;
    CountdownLayout layout = CountdownLayout::ring;
    // Draw the faces of the controls too (pictures, previews); panels leave
    // this off because their controls are real child widgets.
    bool paintControls = false;
    double snoozeMinutes = 5;  // reminder texts
    bool reduceMotion = false;  // the desktop asks for fewer animations
    // Right to left (Arabic) rows and texts start at the right; the timers,
    // their digits and the rings stay as they are.
    Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    bool rightToLeft() const { return direction == Qt::RightToLeft; }
};

// Where a scene wants a control; the host puts a real button there.
struct SceneControl {
    enum class Action { joinNow, hide, decline, restore, acknowledge, snooze };
    enum class Style { primary, secondary, link, area };
    Action action;
    Style style;
    bool compact = false;
    QString title;  // already localized
    QString help;   // tooltip and accessible description
    QRectF rect;
    bool enabled = true;
    // Where the face would vanish into what lies behind it: a border of this
    // colour around a button, or this colour for a link's text. Invalid: the usual look.
    QColor contrast = {};
};

// What a screen reader says of a painted timer, and where the timer is.
struct SpokenTimer {
    QString text;  // already localized
    QRectF rect;
};

// One whole screen or card.
class ScreenScene {
public:
    virtual ~ScreenScene() = default;
    virtual void paint(QPainter &painter, const SceneFrame &frame) = 0;
    virtual std::vector<SceneControl> controls(const SceneFrame &frame) = 0;
    // The painted timer for assistive technologies; none where nothing counts down.
    virtual std::optional<SpokenTimer> spokenTimer(const SceneFrame &frame) { return std::nullopt; }
    // The part of a translucent card that stays when the desktop cannot blend
    // windows (no compositor): the window is cut to it. Empty: the whole surface.
    virtual QRegion opaqueShape(const SceneFrame &frame) { return QRegion(); }
    // The part of the surface that may differ from the last painted frame;
    // the whole rectangle when unsure. Hosts repaint only this.
    virtual QRegion damage(const SceneFrame &frame) { return QRegion(QRect(QPoint(0, 0), frame.size.toSize())); }
};

// The parts of a meeting screen that differ by layout.
class LayoutScene {
public:
    virtual ~LayoutScene() = default;
    // The whole background, under everything else.
    virtual void paintBackground(QPainter &painter, const SceneFrame &frame) = 0;
    // The timer's size in the column and its drawing into that rectangle (its
    // glows may reach 80 points beyond it; hosts skip the timer outside that).
    virtual QSizeF timerSize(const SceneFrame &frame) const = 0;
    virtual void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) = 0;
    // Drawn between the background and the column (e.g. a sweep around the dial).
    virtual void paintBehindColumn(QPainter &painter, const QRectF &timerRect, const SceneFrame &frame) {}
    // The least height of each of the two flexible spaces around the timer.
    virtual double minimumFlexSpace() const { return 30; }
    // What moves from frame to frame besides the timer; by default everything.
    virtual QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame)
    {
        return QRegion(QRect(QPoint(0, 0), frame.size.toSize()));
    }
    // What the digits change when the time left changes (`changed`) and while
    // they move in; by default the timer with its glow.
    virtual QRegion digitsRegion(const QRectF &timerRect, const SceneFrame &frame, bool changed)
    {
        return QRegion(timerRect.adjusted(-70, -70, 70, 70).toAlignedRect());
    }
};

std::unique_ptr<LayoutScene> makeLayoutScene(CountdownLayout layout);

// The scene of a full-screen countdown: the meeting screen of a layout, or
// the reminder screen for a reminder.
std::unique_ptr<ScreenScene> makeScreenScene(CountdownViewModel::Kind kind);
// The mini widget (292 x 164) and the reminder corner card (348 x 190).
std::unique_ptr<ScreenScene> makeMiniScene();
std::unique_ptr<ScreenScene> makeCornerCardScene();

// Paints the part of a frame in a region as hosts do: rectangle by rectangle
// when they are few and cover much less than their bounding rectangle (a
// clip of several rectangles is slow in the raster engine), else the
// bounding rectangle at once. `clear` empties each rectangle first.
void paintSceneRegion(QPainter &painter, ScreenScene &scene, const SceneFrame &frame, const QRegion &region,
                      bool clear = false);
// The rectangles paintSceneRegion paints for a region: the region itself or
// its bounding rectangle. Hosts ask their window system to repaint exactly
// this, so each pass is clipped to one rectangle: the raster engine draws
// images under a clip of several rectangles span by span, handing the spans
// to worker threads, many times dearer than its plain image blending.
QRegion scenePaintShape(const QRegion &region);

// The spoken label of a meeting's timer: "%lld seconds remaining".
QString secondsRemainingText(int seconds);

// Whole seconds as "%d:%02d" with the minutes flag, else "%02d"; negative counts as 0.
QString countdownTimeText(int seconds, bool minutes);

// The shared animation clock of SceneTime::clock.
double sceneClockSeconds(const Clock &clock);
