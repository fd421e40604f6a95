#include "countdown/CountdownScene.h"
#include "countdown/MeetingScene.h"
#include "countdown/ReminderScreenScene.h"
#include "countdown/RingTraceScenes.h"
#include "design/Colors.h"
#include "countdown/SceneKit.h"
#include "model/EnumText.h"
#include "ScenePainting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
SceneFrame meetingFrame(CountdownLayout layout, double duration, double fraction, QSizeF size = {1440, 900})
{
    SceneFrame f;
    f.size = size;
    f.layout = layout;
    f.state.duration = duration;
    f.state.remaining = int(std::ceil(duration * fraction));
    f.state.fractional = fraction;
    f.state.title = QStringLiteral("Design review");
    f.state.hasLink = true;
    f.time.clock = 1000;
    f.time.sinceAppeared = 3;
    return f;
}

// Distance between two colours, 0 to 441.
double distance(QColor a, QColor b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}
}  // namespace

TEST(CountdownScene, TimeTexts)
{
    struct Case {
        int seconds;
        bool minutes;
        const char *text;
    };
    for (const Case &c : {Case{-5, false, "00"}, Case{7, false, "07"}, Case{100, false, "100"}, Case{60, true, "1:00"},
                          Case{0, true, "0:00"}, Case{125, true, "2:05"}, Case{9, true, "0:09"}})
        EXPECT_EQ(countdownTimeText(c.seconds, c.minutes), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(TraceOrbit::digitsText(125), QStringLiteral("02:05"));
    EXPECT_EQ(TraceOrbit::digitsText(9), QStringLiteral("00:09"));
    EXPECT_EQ(TraceOrbit::digitsText(0), QStringLiteral("00:00"));
    EXPECT_EQ(TraceOrbit::digitsText(-3), QStringLiteral("00:00"));
}

TEST(CountdownScene, RingModeFollowsTheWholeDuration)
{
    EXPECT_FALSE(RingGeometry::showsMinutes(45));
    EXPECT_FALSE(RingGeometry::showsMinutes(60));
    EXPECT_TRUE(RingGeometry::showsMinutes(60.5));
    EXPECT_EQ(RingGeometry::digitSize(45), 176);
    EXPECT_EQ(RingGeometry::digitSize(120), 146);
    // Breathing swings between its bounds once every 4 seconds, the same on every screen.
    double lo = 1, hi = 0;
    for (double t = 0; t < 4; t += 0.01) {
        lo = std::min(lo, RingGeometry::outerGlowOpacity(t));
        hi = std::max(hi, RingGeometry::outerGlowOpacity(t));
        EXPECT_NEAR(RingGeometry::innerGlowOpacity(t), RingGeometry::innerGlowOpacity(t + 4), 1e-9);
    }
    EXPECT_NEAR(lo, 0.65, 1e-3);
    EXPECT_NEAR(hi, 0.95, 1e-3);
    const auto c = RingGeometry::glowCentres(0);
    EXPECT_NEAR(c[0].x(), -0.1, 1e-9);
    EXPECT_NEAR(c[1].x(), 1.10, 1e-9);
}

TEST(CountdownScene, OrbitGeometry)
{
    EXPECT_DOUBLE_EQ(TraceOrbit::radius(QSizeF(1440, 900)), 495);
    const auto &s = TraceOrbit::shapes();
    // Right after it appears: the short light arc starts from rest, the long one rests a little longer.
    const auto a0 = TraceOrbit::arcAt(s[0], 0);
    EXPECT_DOUBLE_EQ(a0.centreAngle, 25);
    EXPECT_DOUBLE_EQ(a0.halfSpan, 0.25);
    const auto a1 = TraceOrbit::arcAt(s[1], 0);
    EXPECT_DOUBLE_EQ(a1.centreAngle, -25);
    EXPECT_DOUBLE_EQ(a1.halfSpan, 14);
    // The dark arcs are near the end of a sweep (cycle positions 0.9 and 0.89).
    const auto a2 = TraceOrbit::arcAt(s[2], 0);
    EXPECT_NEAR(a2.centreAngle, 25 + (1 - std::cos(M_PI * 0.9)) / 2 * 360, 1e-9);
    EXPECT_NEAR(a2.halfSpan, (0.5 + 9.5 * std::sin(M_PI * 0.9)) / 2, 1e-9);
    // Mid-sweep: half a turn on, stretched to its longest.
    const auto mid = TraceOrbit::arcAt(s[0], 0.5);
    EXPECT_NEAR(mid.centreAngle, 25 + 180, 1e-9);
    EXPECT_NEAR(mid.halfSpan, 4, 1e-9);
    // Period 1.4 s.
    EXPECT_NEAR(TraceOrbit::arcAt(s[3], 7.3).centreAngle, TraceOrbit::arcAt(s[3], 7.3 + 1.4).centreAngle, 1e-6);
}

TEST(CountdownScene, ColumnLayout)
{
    MeetingScene scene;
    for (CountdownLayout layout : {CountdownLayout::ring, CountdownLayout::trace}) {
        for (QSizeF size : {QSizeF(1440, 900), QSizeF(1920, 1080), QSizeF(1280, 1024)}) {
            SceneFrame f = meetingFrame(layout, 10, 1, size);
            const MeetingColumn c = scene.column(f);
            EXPECT_GE(c.flexSpace, 30);
            // Top to bottom: badge, title, timer, buttons, decline, footer; all centred.
            EXPECT_LT(c.badge.bottom() + 24 - 1e-6, c.title.top() + 1e-6);
            EXPECT_NEAR(c.timer.top() - c.title.bottom(), c.flexSpace, 1e-6);
            EXPECT_NEAR(c.join.top() - c.timer.bottom(), c.flexSpace, 1e-6);
            EXPECT_NEAR(c.timer.center().x(), size.width() / 2, 1e-6);
            EXPECT_NEAR(c.badge.center().x(), size.width() / 2, 1e-6);
            EXPECT_LT(c.join.right(), c.hide.left());
            EXPECT_NEAR(c.hide.left() - c.join.right(), 14, 1e-6);
            EXPECT_GE(c.join.width(), 150);
            EXPECT_NEAR(c.decline.top() - c.join.bottom(), 16, 1);
            // The column fills the height.
            EXPECT_NEAR(c.badge.top() - 90, size.height() - (c.footer.bottom() + 36), 1e-6);
            EXPECT_EQ(c.scale, 1);
            EXPECT_EQ(c.spacing, 1);
            if (c.flexSpace > 30)
                EXPECT_NEAR(size.height() - c.footer.bottom(), 36, 1e-6);
            EXPECT_LE(c.title.width(), 800);
        }
    }
    // The timer of each layout.
    EXPECT_EQ(scene.column(meetingFrame(CountdownLayout::ring, 10, 1)).timer.size(), QSizeF(419, 419));
    EXPECT_EQ(scene.column(meetingFrame(CountdownLayout::trace, 10, 1)).timer.size(), QSizeF(900, 440));
}

// Laptop heights: the spaces shrink, then the type and the timer, never the
// buttons, and every row stays on screen in order; on large screens nothing shrinks.
TEST(CountdownScene, ColumnFitsEveryScreen)
{
    const QSizeF join = SceneKit::screenButtonSize(QStringLiteral("Join Now"), false, 150);
    for (CountdownLayout layout : allCases<CountdownLayout>()) {
        for (QSizeF size : {QSizeF(1366, 768), QSizeF(1280, 720), QSizeF(1024, 600), QSizeF(1440, 900),
                            QSizeF(3840, 2160)}) {
            MeetingScene scene;
            SceneFrame f = meetingFrame(layout, 125, 1, size);
            f.state.title = QStringLiteral("Quarterly planning with the product, design and research teams");
            const MeetingColumn c = scene.column(f);
            const std::string at = std::to_string(int(layout)) + " at " + std::to_string(int(size.height()));
            ASSERT_EQ(c.titleLines.size(), 2) << at;
            const QRectF screen(QPointF(0, 0), size);
            for (const QRectF &r : {c.badge, c.title, c.timer, c.join, c.hide, c.decline, c.footer})
                EXPECT_TRUE(screen.contains(r)) << at;
            for (const SceneControl &control : scene.controls(f))
                EXPECT_TRUE(screen.contains(control.rect)) << at;
            EXPECT_LE(c.badge.bottom(), c.title.top()) << at;
            EXPECT_LE(c.title.bottom(), c.timer.top()) << at;
            EXPECT_LE(c.timer.bottom(), c.join.top()) << at;
            EXPECT_LE(c.join.bottom(), c.decline.top()) << at;
            EXPECT_LE(c.decline.bottom(), c.footer.top()) << at;
            EXPECT_EQ(c.join.size(), join) << at;  // buttons keep their size
            EXPECT_NEAR(c.timer.width(), c.timerDesign.width() * c.scale, 1e-9) << at;
            if (size.height() >= 1080) {
                EXPECT_EQ(c.scale, 1) << at;
                EXPECT_EQ(c.spacing, 1) << at;
            }
            if (size.height() >= 720) {
                EXPECT_GE(c.scale, 0.7) << at;
            }
            if (c.scale < 1) {
                EXPECT_DOUBLE_EQ(c.spacing, 0.3) << at;  // the spaces gave all they could first
            }
        }
    }
}

// Shrunk, the timer is the same picture at a smaller scale: the painter shrinks it.
TEST(CountdownScene, ShrunkTimerIsTheDesignScaledDown)
{
    MeetingScene scene;
    SceneFrame f = meetingFrame(CountdownLayout::ring, 10, 0.5, QSizeF(1280, 720));
    f.state.title = QStringLiteral("Quarterly planning with the product, design and research teams");
    const MeetingColumn c = scene.column(f);
    ASSERT_LT(c.scale, 1);
    const QImage img = paint(scene, f);
    // The ring's accent arc at three o'clock lies on the scaled radius.
    const double r = RingLayoutScene::kDiameter / 2 * c.scale;
    const QPointF centre = c.timer.center();
    EXPECT_LT(distance(img.pixelColor(QPointF(centre.x() + r, centre.y()).toPoint()), f.palette.accent), 60);
    EXPECT_GT(distance(img.pixelColor(QPointF(centre.x() + RingLayoutScene::kDiameter / 2 + 6, centre.y()).toPoint()),
                       f.palette.accent),
              60);
}

// Over the unloading layout's water every control keeps a 3:1 edge and the
// link and the footer 4.5:1, in every colour theme.
TEST(CountdownScene, ControlsStayLegibleOverTheWater)
{
    for (ColorThemeID theme : allCases<ColorThemeID>()) {
        SceneFrame f = meetingFrame(CountdownLayout::unloading, 10, 1);
        f.palette = ScenePalette::forTheme(theme, 4);
        const auto water = {f.palette.deep, f.palette.deeper};
        const auto least = [&](const QColor &c) {
            double r = 21;
            for (const QColor &w : water)
                r = std::min(r, SceneKit::contrastRatio(c, w));
            return r;
        };
        MeetingScene scene;
        const auto controls = scene.controls(f);
        const std::string name = toText(theme).toStdString();
        ASSERT_EQ(controls.size(), 3u);
        EXPECT_GE(least(controls[0].contrast.isValid() ? controls[0].contrast : f.palette.accent), 3) << name;
        ASSERT_TRUE(controls[1].contrast.isValid()) << name;  // a white border at 0.25 never makes 3:1
        EXPECT_GE(least(controls[1].contrast), 3) << name;
        EXPECT_GE(least(controls[2].contrast.isValid() ? controls[2].contrast : DesignColors::muted()), 4.5) << name;
        const QColor footer = MeetingScene::contrast(f).footer;
        EXPECT_GE(least(footer.isValid() ? footer : f.palette.muted), 4.5) << name;
        // Elsewhere the controls look as designed.
        SceneFrame ring = f;
        ring.layout = CountdownLayout::ring;
        for (const SceneControl &c : scene.controls(ring))
            EXPECT_FALSE(c.contrast.isValid()) << name;
    }
    // Indigo's accent is its water: Join Now gets a border that shows on the screen.
    SceneFrame f = meetingFrame(CountdownLayout::unloading, 10, 1);
    f.paintControls = true;
    MeetingScene scene;
    const QImage img = paint(scene, f);
    const QRectF join = scene.controls(f)[0].rect;
    const QColor edge = img.pixelColor(QPointF(join.center().x(), join.top() + 1).toPoint());
    const QColor outside = img.pixelColor(QPointF(join.center().x(), join.top() - 4).toPoint());
    EXPECT_GE(SceneKit::contrastRatio(edge, outside), 3);
}

TEST(CountdownScene, SpokenTimerText)
{
    MeetingScene scene;
    SceneFrame f = meetingFrame(CountdownLayout::leader, 10, 0.7);
    const auto spoken = scene.spokenTimer(f);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text, QStringLiteral("7 seconds remaining"));
    EXPECT_EQ(spoken->rect, scene.column(f).timer);
    MiniScene mini;
    ASSERT_TRUE(mini.spokenTimer(meetingFrame(CountdownLayout::ring, 10, 0, MiniScene::kSize)));
    EXPECT_EQ(mini.spokenTimer(meetingFrame(CountdownLayout::ring, 10, 0, MiniScene::kSize))->text,
              QStringLiteral("0 seconds remaining"));
    CornerCardScene card;
    EXPECT_FALSE(card.spokenTimer(meetingFrame(CountdownLayout::ring, 0, 0, CornerCardScene::kSize)));
}

TEST(CountdownScene, TitlesArePlainTextOfAtMostTwoLines)
{
    MeetingScene scene;
    SceneFrame f = meetingFrame(CountdownLayout::ring, 10, 1);
    f.state.title = QStringLiteral("<b>Quarterly</b> &amp; planning");
    EXPECT_EQ(scene.column(f).titleLines.join(QLatin1Char(' ')), f.state.title);
    f.state.title = QString(40, QLatin1Char('x')).append(QStringLiteral(" word")).repeated(6);
    const QStringList lines = scene.column(f).titleLines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
}

TEST(CountdownScene, ControlsFollowTheLink)
{
    MeetingScene scene;
    SceneFrame f = meetingFrame(CountdownLayout::ring, 10, 1);
    f.state.hasLink = false;
    const auto controls = scene.controls(f);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].action, SceneControl::Action::joinNow);
    EXPECT_FALSE(controls[0].enabled);
    EXPECT_TRUE(controls[1].enabled);
    EXPECT_TRUE(controls[2].enabled);
    MiniScene mini;
    SceneFrame m = meetingFrame(CountdownLayout::ring, 10, 1, MiniScene::kSize);
    m.state.hasLink = false;
    const auto mc = mini.controls(m);
    EXPECT_EQ(mc[0].action, SceneControl::Action::restore);
    EXPECT_FALSE(mc[1].enabled);
    EXPECT_TRUE(mc[2].enabled);
}

TEST(CountdownScene, RingPixels)
{
    MeetingScene scene;
    const ScenePalette palette = ScenePalette::standard();
    for (double fraction : {1.0, 0.5, 0.0}) {
        SceneFrame f = meetingFrame(CountdownLayout::ring, 10, fraction);
        const QImage img = paint(scene, f);
        const QRectF dial = scene.column(f).timer;
        const QPointF c = dial.center();
        const double r = RingLayoutScene::kDiameter / 2;
        const auto at = [&](double degreesClockwiseFromTop) {
            const double a = degreesClockwiseFromTop * M_PI / 180;
            return img.pixelColor(QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)).toPoint());
        };
        // The arc starts at twelve o'clock and runs clockwise over the share still to go.
        EXPECT_EQ(distance(at(90), palette.accent) < 60, fraction >= 0.5) << fraction;
        EXPECT_EQ(distance(at(270), palette.accent) < 60, fraction > 0.75) << fraction;
        // The track stays: lighter than the background just inside the ring.
        const QColor track = at(200);
        const QColor inside = img.pixelColor(QPointF(c.x(), c.y() + r - 40).toPoint());
        if (fraction < 0.5)
            EXPECT_GT(track.lightness(), inside.lightness());
        // Nothing is left unpainted.
        EXPECT_NE(img.pixelColor(0, 0), QColor(Qt::magenta));
        EXPECT_NE(img.pixelColor(1439, 899), QColor(Qt::magenta));
    }
}

TEST(CountdownScene, TracePixelsAndDigits)
{
    MeetingScene scene;
    SceneFrame f = meetingFrame(CountdownLayout::trace, 10, 0.6);
    f.time.sinceAppeared = 0;
    f.palette = ScenePalette::forTheme(ColorThemeID::lightGreen, 0);
    const QImage img = paint(scene, f);
    // The long light arc rests at −25° on the inner circle; the long dark one at −25° on the outer.
    const QPointF centre(720, 450);
    const auto onCircle = [&](double degrees, double radius) {
        const double a = degrees * M_PI / 180;
        return img.pixelColor(QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)).toPoint());
    };
    EXPECT_LT(distance(onCircle(-25, 460), f.palette.deep), 10);
    EXPECT_LT(distance(onCircle(-25, 530 + 50), f.palette.deeper), 10);
    // Opposite side: only the background.
    EXPECT_GT(distance(onCircle(155, 460), f.palette.deep), 40);
    // The ivory digits sit in the middle of the timer frame.
    const QRectF timer = scene.column(f).timer;
    int ivory = 0;
    for (int x = int(timer.left()); x < timer.right(); x += 3)
        ivory += distance(img.pixelColor(x, int(timer.center().y())), DesignColors::ivory()) < 30;
    EXPECT_GT(ivory, 30);
}

TEST(CountdownScene, MiniAndCardGeometry)
{
    CornerCardScene card;
    SceneFrame f = meetingFrame(CountdownLayout::ring, 0, 0, CornerCardScene::kSize);
    f.state.kind = CountdownViewModel::Kind::reminder;
    const QRectF r = card.cardRect(f);
    EXPECT_EQ(r.width(), 320);
    EXPECT_EQ(r.right(), 348 - 14);
    EXPECT_EQ(r.bottom(), 190 - 14);
    // A long title wraps onto at most three lines and the card stays in its panel.
    f.state.title = QStringLiteral("Renew the passport and the identity card before the trip in spring").repeated(3);
    EXPECT_GE(card.cardRect(f).top(), 0);
    const auto controls = card.controls(f);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[1].help, QStringLiteral("Remind me again in 5 min."));

    // The mini widget's ring: accent at twelve o'clock at the start, only the track at the end.
    MiniScene mini;
    for (double fraction : {1.0, 0.0}) {
        SceneFrame m = meetingFrame(CountdownLayout::ring, 45, fraction, MiniScene::kSize);
        const QImage img = paint(mini, m);
        const QRectF area = mini.controls(m)[0].rect;
        const QPoint top(int(area.left() + 2 + 23), int(area.center().y() - 23));
        EXPECT_EQ(distance(img.pixelColor(top), m.palette.accent) < 60, fraction == 1.0);
    }
}

// Right to left every row starts at the right: each control, the mini
// widget's ring and the reminder's clock sit at their left-to-right places
// mirrored about the middle (every card and column is centred), while the
// timers keep their place and the rings still run clockwise.
TEST(CountdownScene, RightToLeftMirrorsRowsNotTimers)
{
    MeetingScene meetingScene;
    ReminderScreenScene reminderScene;
    MiniScene mini;
    CornerCardScene card;
    SceneFrame reminder = meetingFrame(CountdownLayout::ring, 0, 0);
    reminder.state.kind = CountdownViewModel::Kind::reminder;
    reminder.state.startTime = QStringLiteral("9:30");
    SceneFrame corner = reminder;
    corner.size = CornerCardScene::kSize;
    const struct {
        const char *name;
        ScreenScene &scene;
        SceneFrame frame;
    } cases[] = {
        {"meeting", meetingScene, meetingFrame(CountdownLayout::ring, 10, 1)},
        {"meeting on a laptop", meetingScene, meetingFrame(CountdownLayout::leader, 10, 1, {1280, 720})},
        {"reminder", reminderScene, reminder},
        {"mini", mini, meetingFrame(CountdownLayout::ring, 45, 1, MiniScene::kSize)},
        {"corner card", card, corner},
    };
    const auto mirror = [](const QRectF &r, double width) {
        return QRectF(width - r.right(), r.top(), r.width(), r.height());
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SceneFrame rtl = c.frame;
        rtl.direction = Qt::RightToLeft;
        const auto ltrControls = c.scene.controls(c.frame);
        const auto rtlControls = c.scene.controls(rtl);
        ASSERT_EQ(ltrControls.size(), rtlControls.size());
        for (size_t i = 0; i < ltrControls.size(); ++i) {
            EXPECT_EQ(rtlControls[i].action, ltrControls[i].action);
            EXPECT_EQ(rtlControls[i].rect, mirror(ltrControls[i].rect, c.frame.size.width())) << i;
        }
        // The primary button reads first in its row: leftmost, or right to left rightmost.
        const auto left = [](const std::vector<SceneControl> &controls, SceneControl::Style style) {
            return std::find_if(controls.begin(), controls.end(), [&](const auto &c) { return c.style == style; })
                ->rect.left();
        };
        EXPECT_LT(left(ltrControls, SceneControl::Style::primary), left(ltrControls, SceneControl::Style::secondary));
        EXPECT_GT(left(rtlControls, SceneControl::Style::primary), left(rtlControls, SceneControl::Style::secondary));
        // A painted timer says where it is: the same place, or mirrored with its row.
        if (const auto spoken = c.scene.spokenTimer(c.frame))
            EXPECT_EQ(c.scene.spokenTimer(rtl)->rect, mirror(spoken->rect, c.frame.size.width()));
    }
    EXPECT_EQ(meetingScene.column(meetingFrame(CountdownLayout::ring, 10, 1)).timer,
              meetingScene.column([&] {
                  SceneFrame f = meetingFrame(CountdownLayout::ring, 10, 1);
                  f.direction = Qt::RightToLeft;
                  return f;
              }()).timer);
}

// Pixel probes of the mirrored cards: the mini widget's ring on the right,
// still filling clockwise from twelve o'clock, its label ending at the
// ring's side; the corner card's dot and title at the right edge.
TEST(CountdownScene, RightToLeftCardsPaintMirrored)
{
    MiniScene mini;
    SceneFrame m = meetingFrame(CountdownLayout::ring, 45, 0.25, MiniScene::kSize);
    m.direction = Qt::RightToLeft;
    const QImage img = paint(mini, m);
    const QRectF ring = mini.ringRect(m);
    EXPECT_GT(ring.left(), MiniScene::kSize.width() / 2);
    // A quarter left: the arc from twelve to three o'clock, not to nine.
    const QPointF c = ring.center();
    const double r = ring.width() / 2;
    const QPointF upperRight = c + QPointF(r * std::cos(M_PI / 4), -r * std::sin(M_PI / 4));
    const QPointF upperLeft = c + QPointF(-r * std::cos(M_PI / 4), -r * std::sin(M_PI / 4));
    EXPECT_LT(distance(img.pixelColor(upperRight.toPoint()), m.palette.accent), 60);
    EXPECT_GT(distance(img.pixelColor(upperLeft.toPoint()), m.palette.accent), 60);
    // The mint label ends 15 points short of the ring and starts well right of the card's left edge.
    int labelLeft = INT_MAX, labelRight = -1;
    for (int y = 30; y < 60; ++y)
        for (int x = 20; x < int(ring.left()); ++x)
            if (distance(img.pixelColor(x, y), m.palette.mint) < 40) {
                labelLeft = std::min(labelLeft, x);
                labelRight = std::max(labelRight, x);
            }
    ASSERT_GE(labelRight, 0) << "no label";
    EXPECT_NEAR(labelRight, ring.left() - 15, 4);
    EXPECT_GT(labelLeft, 60);

    CornerCardScene card;
    SceneFrame f = meetingFrame(CountdownLayout::ring, 0, 0, CornerCardScene::kSize);
    f.state.kind = CountdownViewModel::Kind::reminder;
    f.state.title = QStringLiteral("Stretch");
    f.direction = Qt::RightToLeft;
    const QImage cardImg = paint(card, f);
    const QRectF cr = card.cardRect(f);
    const auto inkColumns = [&](double top, double bottom, const QColor &color, double tolerance) {
        std::pair<int, int> span{INT_MAX, -1};
        for (int y = int(top); y < int(bottom); ++y)
            for (int x = int(cr.left()) + 2; x < int(cr.right()) - 2; ++x)
                if (distance(cardImg.pixelColor(x, y), color) < tolerance)
                    span = {std::min(span.first, x), std::max(span.second, x)};
        return span;
    };
    const auto [dotLeft, dotRight] = inkColumns(cr.top() + 16, cr.top() + 30, ScenePalette::standard().mint, 30);
    EXPECT_NEAR(dotRight, cr.right() - 16, 3);
    const auto [titleLeft, titleRight] = inkColumns(cr.top() + 40, cr.top() + 62, DesignColors::ivory(), 30);
    EXPECT_NEAR(titleRight, cr.right() - 16, 3);
    EXPECT_GT(titleLeft, cr.center().x());
}

// Repainting only the damaged rectangles over the last frame gives the same
// picture as painting the whole frame: nothing that moves is left out.
TEST(CountdownScene, DamageCoversEverythingThatMoves)
{
    for (CountdownLayout layout : {CountdownLayout::ring, CountdownLayout::trace, CountdownLayout::leader,
                                   CountdownLayout::unloading, CountdownLayout::coin}) {
        MeetingScene partial, whole;
        // The coin remakes its drifting blobs a band at a time on its own
        // schedule: its picture is checked against a whole repaint of the
        // same scene, which remakes nothing.
        const bool coin = layout == CountdownLayout::coin;
        const QSize size(1024, 640);
        QImage screen(size, QImage::Format_RGB32);
        SceneFrame f = meetingFrame(layout, 10, 1, size);
        f.state.exactRemaining = 10;
        {
            partial.damage(f);
            QPainter p(&screen);
            partial.paint(p, f);
        }
        // 1.5 s of frames at 60 a second with the view model's 0.05 s steps,
        // across a change of the seconds.
        for (int frame = 1; frame <= 90; ++frame) {
            const double t = frame / 60.0;
            const double tick = std::floor(t / 0.05) * 0.05;
            f.time.clock = 1000 + t;
            f.time.sinceAppeared = 3 + t;
            f.state.fractional = 1 - tick / 10;
            f.state.exactRemaining = 10 - t;
            const int remaining = int(std::ceil(10 - tick));
            if (remaining != f.state.remaining) {
                f.time.previousRemaining = f.state.remaining;
                f.state.remaining = remaining;
                f.time.sinceRemainingChanged = 0;
            } else {
                f.time.sinceRemainingChanged += 1.0 / 60;
            }
            const QRegion damage = partial.damage(f);
            {
                QPainter p(&screen);
                for (const QRect &r : damage) {
                    p.setClipRect(r);
                    partial.paint(p, f);
                }
            }
            if (frame % (coin ? 7 : 45) != 0)
                continue;
            QImage expected(size, QImage::Format_RGB32);
            {
                QPainter p(&expected);
                (coin ? partial : whole).paint(p, f);
            }
            int off = 0;
            for (int y = 0; y < size.height(); y += 2)
                for (int x = 0; x < size.width(); x += 2)
                    off += distance(screen.pixelColor(x, y), expected.pixelColor(x, y)) > 6;
            EXPECT_EQ(off, 0) << "layout " << int(layout) << " frame " << frame;
        }
    }
}

// The soft layers' own upscaler gives the painter's smooth scaling, pixel
// for pixel within rounding, and writes nothing outside its area.
TEST(CountdownScene, ScaleUpMatchesThePainter)
{
    QImage low(QSize(31, 17), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < low.height(); ++y)
        for (int x = 0; x < low.width(); ++x)
            // Soft, like the blurred layers it serves.
            low.setPixelColor(x, y, QColor(int(128 + 100 * std::sin(x * 0.4)), int(128 + 90 * std::cos(y * 0.5 + x * 0.1)),
                                           int(120 + 60 * std::sin(x * 0.2 + y * 0.3))));
    for (QSize size : {QSize(248, 136), QSize(300, 200), QSize(31 * 8 + 5, 17 * 3)}) {
        QImage expected(size, QImage::Format_RGB32);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), low);
        }
        QImage got(size, QImage::Format_RGB32);
        got.fill(Qt::magenta);
        const QRect area(3, 2, size.width() - 10, size.height() - 5);
        SceneKit::scaleUpSmooth(low, got, area);
        int worst = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor g = got.pixelColor(x, y), e = expected.pixelColor(x, y);
                if (!area.contains(x, y)) {
                    ASSERT_EQ(g, QColor(Qt::magenta));
                    continue;
                }
                worst = std::max({worst, std::abs(g.red() - e.red()), std::abs(g.green() - e.green()),
                                  std::abs(g.blue() - e.blue())});
            }
        EXPECT_LE(worst, 3) << size.width() << "x" << size.height();
    }
}

// A screen painted through a shrinking painter (the settings window's
// miniature) is the full-size screen made smaller: the cached layers and
// digit images follow the scale and the device's pixel ratio.
TEST(CountdownScene, ScaledSceneIsTheFullSceneMadeSmaller)
{
    struct Kind {
        const char *name;
        std::optional<CountdownLayout> layout;  // none: the reminder screen
    };
    const Kind kinds[] = {{"ring", CountdownLayout::ring},     {"trace", CountdownLayout::trace},
                          {"leader", CountdownLayout::leader}, {"coin", CountdownLayout::coin},
                          {"unloading", CountdownLayout::unloading}, {"reminder", std::nullopt}};
    const QSize size(1440, 900);
    for (const Kind &kind : kinds) {
        // Mid-second, so the leader's wedge and the coin's turn show; the digits settled.
        SceneFrame f = meetingFrame(kind.layout.value_or(CountdownLayout::ring), 90, 0.62, QSizeF(size));
        f.state.exactRemaining = 55.8;
        f.state.remaining = 56;
        f.state.startTime = QStringLiteral("10:30");
        const auto makeScene = [&] {
            return makeScreenScene(kind.layout ? CountdownViewModel::Kind::meeting : CountdownViewModel::Kind::reminder);
        };
        const QImage full = paint(*makeScene(), f);
        // Where the layers and the digits are: the timer with its glow, or the whole reminder screen.
        QRectF area(QPointF(0, 0), QSizeF(size));
        if (kind.layout) {
            MeetingScene m;
            area = m.column(f).timer.adjusted(-40, -40, 40, 40) & area;
        }
        for (double scale : {0.375, 0.5, 0.75}) {
            for (double dpr : {1.0, 2.0}) {
                const double k = scale * dpr;
                const QSize pixels = (QSizeF(size) * k).toSize();
                QImage small(pixels, QImage::Format_ARGB32_Premultiplied);
                small.setDevicePixelRatio(dpr);
                small.fill(Qt::magenta);
                {
                    const auto scene = makeScene();
                    QPainter p(&small);
                    p.scale(scale, scale);
                    scene->paint(p, f);
                }
                const QImage expected = full.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const QRect box = QRectF(area.topLeft() * k, area.size() * k).toAlignedRect() & small.rect();
                // Compared in blocks of 4 x 4 pixels: edges differ by the
                // filters, misplaced or cut digits by whole strokes.
                double worst = 0, sum = 0;
                int blocks = 0;
                for (int by = box.top(); by + 4 <= box.bottom(); by += 4)
                    for (int bx = box.left(); bx + 4 <= box.right(); bx += 4) {
                        int d[3] = {};
                        for (int y = by; y < by + 4; ++y)
                            for (int x = bx; x < bx + 4; ++x) {
                                const QRgb a = small.pixel(x, y), b = expected.pixel(x, y);
                                d[0] += qRed(a) - qRed(b);
                                d[1] += qGreen(a) - qGreen(b);
                                d[2] += qBlue(a) - qBlue(b);
                            }
                        const double off = std::max({std::abs(d[0]), std::abs(d[1]), std::abs(d[2])}) / 16.0;
                        worst = std::max(worst, off);
                        sum += off;
                        ++blocks;
                    }
                const std::string at = std::string(kind.name) + " scale " + std::to_string(scale) + " dpr " +
                                       std::to_string(dpr);
                EXPECT_LT(worst, 120) << at;
                // The soft glows' small blurs round to whole pixels a little differently.
                EXPECT_LT(sum / std::max(1, blocks), kind.layout ? 6 : 1) << at;
            }
        }
    }
}

// The ring's glows are mended around the arc's end as it steps back: after
// many steps they are what a glow made afresh at that point is.
TEST(CountdownScene, MendedRingGlowMatchesAFreshOne)
{
    MeetingScene stepped;
    SceneFrame f = meetingFrame(CountdownLayout::ring, 100, 0.9);
    QImage img;
    for (int step = 0; step <= 40; ++step) {
        f.state.fractional = 0.9 - step * 0.0025;  // across several 1 % steps of the glow
        img = paint(stepped, f);
    }
    MeetingScene fresh;
    const QImage expected = paint(fresh, f);
    int worst = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb a = img.pixel(x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 2);
}
