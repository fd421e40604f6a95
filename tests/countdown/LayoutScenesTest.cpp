#include "countdown/CountdownViewModel.h"
#include "countdown/CountdownViews.h"
#include "countdown/SceneKit.h"
#include "countdown/CoinLayoutScene.h"
#include "countdown/LeaderLayoutScene.h"
#include "countdown/UnloadingLayoutScene.h"
#include "countdown/MeetingScene.h"
#include "countdown/ReminderScreenScene.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"
#include "design/Fonts.h"
#include "model/DateText.h"
#include "platform/ReducedMotion.h"
#include "ScenePainting.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <cmath>
#include <vector>

namespace {
SceneFrame meeting(CountdownLayout layout, double duration, double exact, QSizeF size = {1440, 900})
{
    SceneFrame f;
    f.size = size;
    f.layout = layout;
    f.state.duration = duration;
    f.state.exactRemaining = exact;
    f.state.remaining = int(std::ceil(exact));
    f.state.fractional = exact / duration;
    f.state.title = QStringLiteral("Design review");
    f.state.hasLink = true;
    f.time.clock = 1000;
    f.time.sinceAppeared = 3;
    return f;
}

SceneFrame reminder(double sinceAppeared, QSizeF size = {1440, 900})
{
    SceneFrame f = meeting(CountdownLayout::ring, 0, 0, size);
    f.state.kind = CountdownViewModel::Kind::reminder;
    f.state.title = QStringLiteral("Stretch");
    f.state.startTime = QStringLiteral("9:30 AM");
    f.time.sinceAppeared = sinceAppeared;
    return f;
}

double distance(QColor a, QColor b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

void expectPose(const BellSwingPose &got, const BellSwingPose &want, double tolerance = 1e-6)
{
    EXPECT_NEAR(got.angle, want.angle, tolerance);
    EXPECT_NEAR(got.bodyX, want.bodyX, tolerance);
    EXPECT_NEAR(got.bodyY, want.bodyY, tolerance);
    EXPECT_NEAR(got.clapperX, want.clapperX, tolerance);
    EXPECT_NEAR(got.clapperY, want.clapperY, tolerance);
}
}  // namespace

TEST(LayoutSizing, FollowsTheScreenHeightWithinLimits)
{
    struct Case {
        double height, duration;
        double dial, disc, leaderDigits, coinFrame, coinDigits, unloadingFrame, unloadingDigits;
    };
    const Case cases[] = {
        {900, 10, 460, 357.78, 212.96, 460, 253, 460, 285.2},
        {900, 120, 460, 357.78, 132.04, 460, 253, 460, 285.2},
        {1440, 10, 700, 544.44, 324.07, 560, 308, 560, 347.2},
        {600, 10, 420, 326.67, 194.44, 380, 209, 380, 235.6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        const auto s = LeaderGeometry::sizes(c.height, c.duration);
        EXPECT_NEAR(s.dial, c.dial, 0.01);
        EXPECT_NEAR(s.disc, c.disc, 0.01);
        EXPECT_NEAR(s.digits, c.leaderDigits, 0.01);
        EXPECT_NEAR(CoinGeometry::frameHeight(c.height), c.coinFrame, 1e-9);
        EXPECT_NEAR(CoinGeometry::digitSize(c.height), c.coinDigits, 1e-9);
        EXPECT_NEAR(UnloadingGeometry::frameHeight(c.height), c.unloadingFrame, 1e-9);
        EXPECT_NEAR(UnloadingGeometry::digitSize(c.height), c.unloadingDigits, 1e-9);
    }
    // The leader's column leaves only 8 points around the dial.
    MeetingScene scene;
    EXPECT_NEAR(scene.column(meeting(CountdownLayout::leader, 10, 10, {1440, 900})).timer.height(), 460, 1e-9);
    EXPECT_EQ(LeaderLayoutScene().minimumFlexSpace(), 8);
    EXPECT_EQ(CoinLayoutScene().minimumFlexSpace(), 30);
}

TEST(LayoutSizing, ExactTimeLeftComesFromTheModelsStart)
{
    FakeClock clock;
    CountdownViewModel model(Meeting{}, CountdownViewModel::Kind::meeting, 10, clock);
    EXPECT_DOUBLE_EQ(model.exactRemaining(), 10);  // not started: the whole duration
    model.start();
    clock.advance(std::chrono::milliseconds(2500));
    EXPECT_NEAR(model.exactRemaining(), 7.5, 1e-9);
    EXPECT_NEAR(CountdownSnapshot::of(model).exactRemaining, 7.5, 1e-9);
    clock.advance(std::chrono::milliseconds(20000));
    EXPECT_DOUBLE_EQ(model.exactRemaining(), 0);  // never negative
}

TEST(LeaderGeometry, WedgeSweepsClockwiseFromTwelveEverySecond)
{
    EXPECT_DOUBLE_EQ(LeaderGeometry::sweepProgress(10), 0);
    EXPECT_NEAR(LeaderGeometry::sweepProgress(9.75), 0.25, 1e-12);
    EXPECT_NEAR(LeaderGeometry::sweepProgress(9.01), 0.99, 1e-9);

    const QRectF layer(-4000, -4000, 8000, 8000);
    EXPECT_TRUE(LeaderGeometry::wedge(layer, 0).isEmpty());
    EXPECT_TRUE(LeaderGeometry::wedge(layer, -0.2).isEmpty());
    const QPainterPath quarter = LeaderGeometry::wedge(layer, 0.25);
    EXPECT_TRUE(quarter.contains(QPointF(100, -200)));   // between 12 and 3 o'clock
    EXPECT_FALSE(quarter.contains(QPointF(-100, -200)));  // before 12
    EXPECT_FALSE(quarter.contains(QPointF(100, 200)));   // past 3
    // The radius is the layer's diagonal: the wedge reaches the far corners of the screen.
    EXPECT_TRUE(quarter.contains(QPointF(7900, -7900)));
    const QPainterPath almost = LeaderGeometry::wedge(layer, 0.99);
    EXPECT_TRUE(almost.contains(QPointF(-100, 200)));
    EXPECT_FALSE(almost.contains(QPointF(-5, -3000)));
}

TEST(CoinGeometry, DigitsTurnEdgeOnAsTheSecondChanges)
{
    EXPECT_EQ(CoinGeometry::digitsText(125), QStringLiteral("02:05"));
    EXPECT_EQ(CoinGeometry::digitsText(124.2), QStringLiteral("02:05"));
    EXPECT_EQ(CoinGeometry::digitsText(0.3), QStringLiteral("00:01"));
    EXPECT_EQ(CoinGeometry::digitsText(0), QStringLiteral("00:00"));
    EXPECT_DOUBLE_EQ(CoinGeometry::turnAngle(7), -90);  // a second begins: edge-on
    EXPECT_NEAR(CoinGeometry::turnAngle(6.5), 0, 1e-9);  // half-way: facing
    EXPECT_NEAR(CoinGeometry::turnAngle(6.001), 89.82, 1e-6);
}

namespace {
// A face like the coin's: light, partly see-through shapes with soft edges
// on a clear ground, and a soft tinted shadow larger than it.
struct CoinFixture {
    QImage digits, shadow;
    QSizeF size{180, 90};
    explicit CoinFixture(double scale)
    {
        // Painted through a scale: a painter on a picture of fewer pixels than points clips it.
        digits = QImage((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        digits.fill(Qt::transparent);
        QPainter p(&digits);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 230));
        p.drawEllipse(QRectF(18, 14, 50, 62));
        p.drawRoundedRect(QRectF(84, 20, 22, 56), 6, 6);
        p.setBrush(QColor(120, 200, 255, 150));
        p.drawPolygon(QPolygonF({QPointF(120, 76), QPointF(162, 18), QPointF(166, 76)}));
        p.end();
        digits.setDevicePixelRatio(scale);
        const QSizeF around = size + QSizeF(60, 60);
        shadow = QImage((around * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter s(&shadow);
        s.scale(scale, scale);
        QRadialGradient g(QPointF(around.width() / 2, around.height() / 2), around.width() / 2);
        g.setColorAt(0, QColor(80, 70, 230, 90));
        g.setColorAt(1, QColor(80, 70, 230, 0));
        s.fillRect(QRectF(QPointF(0, 0), around), g);
        s.end();
        shadow.setDevicePixelRatio(scale);
    }
};

// The painter's own perspective draw of the face and squeeze of the shadow.
void paintTurnedByThePainter(QPainter &p, const CoinFixture &f, const QPointF &centre, double degrees, double depth,
                             double drop)
{
    p.save();
    const QSizeF s = f.shadow.deviceIndependentSize();
    p.translate(centre + QPointF(0, drop));
    p.scale(std::cos(degrees * M_PI / 180), 1);
    p.drawImage(QRectF(QPointF(-s.width() / 2, -s.height() / 2), s), f.shadow);
    p.restore();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(centre);
    p.setTransform(CoinGeometry::turned(degrees, depth), true);
    p.drawImage(QRectF(QPointF(-f.size.width() / 2, -f.size.height() / 2), f.size), f.digits);
    p.restore();
}

QImage ground(const QSize &pixels, double ratio)
{
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    QPainter p(&img);
    QLinearGradient g(0, 0, pixels.width() / ratio, pixels.height() / ratio);
    g.setColorAt(0, QColor(20, 30, 90));
    g.setColorAt(1, QColor(200, 60, 40));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels) / ratio), g);
    return img;
}

int largestDifference(const QImage &a, const QImage &b, const QRect &within)
{
    int worst = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}
}  // namespace

// The coin's own resampler draws what the painter's perspective draw does,
// at any turn, pixel ratio, painter scale and clip, within rounding; and
// everything it changes lies inside its bounds.
TEST(CoinFace, DrawsWhatThePaintersPerspectiveDrawDoes)
{
    const struct {
        double ratio;       // device pixels per point of the target
        double scale;       // the painter's own scale (a miniature)
        QPointF move;
        QRectF clip;        // in the painter's points; empty: none
    } setups[] = {
        {1, 1, {}, {}},
        {2, 1, {}, {}},
        {1.25, 1, {3.5, -2}, {}},
        {1, 0.4, {40, 30}, {}},
        {1, 1, {}, QRectF(150, 80, 90, 200)},
    };
    const QPointF centre(170, 110);
    const double depth = 180 / 0.35;
    for (const auto &setup : setups) {
        CoinFixture f(setup.ratio * setup.scale);
        CoinFace face;
        face.set(f.digits, f.size, f.shadow);
        for (double degrees : {-85.0, -50.0, -12.0, 0.0, 33.0, 70.0, 88.0}) {
            const QSize pixels(int(360 * setup.ratio), int(240 * setup.ratio));
            QImage want = ground(pixels, setup.ratio), got = want;
            const QImage before = want;
            for (QImage *img : {&want, &got}) {
                QPainter p(img);
                p.translate(setup.move);
                p.scale(setup.scale, setup.scale);
                if (!setup.clip.isEmpty())
                    p.setClipRect(setup.clip);
                if (img == &want)
                    paintTurnedByThePainter(p, f, centre, degrees, depth, 12);
                else
                    ASSERT_TRUE(face.paint(p, centre, degrees, depth, 12));
            }
            const QString at = QStringLiteral("ratio %1 scale %2 at %3°").arg(setup.ratio).arg(setup.scale).arg(degrees);
            EXPECT_LE(largestDifference(want, got, want.rect()), 4) << qPrintable(at);
            // Nothing changes outside the bounds (a pixel of filtering aside).
            const QTransform toPixels = QTransform::fromScale(setup.ratio, setup.ratio) *
                                        QTransform::fromTranslate(setup.move.x() * setup.ratio, setup.move.y() * setup.ratio);
            const QRect inside = (QTransform::fromScale(setup.scale, setup.scale) * toPixels)
                                     .mapRect(face.bounds(centre, degrees, depth, 12))
                                     .toAlignedRect()
                                     .adjusted(-1, -1, 1, 1);
            int changedOutside = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    changedOutside += !inside.contains(x, y) && want.pixel(x, y) != before.pixel(x, y);
            EXPECT_EQ(changedOutside, 0) << qPrintable(at);
        }
    }
    // A painter that turns falls back on the painter's own draw.
    CoinFixture f(1);
    CoinFace face;
    face.set(f.digits, f.size, f.shadow);
    QImage img = ground(QSize(360, 240), 1);
    const QImage before = img;
    QPainter p(&img);
    p.rotate(10);
    EXPECT_FALSE(face.paint(p, centre, 20, depth, 12));
    p.end();
    EXPECT_EQ(img, before);
}

TEST(CoinGeometry, BlobsDriftBetweenThreeArrangements)
{
    EXPECT_DOUBLE_EQ(CoinGeometry::phase(0), 1);
    EXPECT_DOUBLE_EQ(CoinGeometry::phase(7.5), 0.5);
    EXPECT_DOUBLE_EQ(CoinGeometry::phase(15), 0);
    EXPECT_DOUBLE_EQ(CoinGeometry::phase(22.5), 0.5);
    EXPECT_NEAR(CoinGeometry::phase(30 * 1000 + 3), 0.8, 1e-6);

    const auto start = CoinGeometry::blobsAt(0), middle = CoinGeometry::blobsAt(0.5), end = CoinGeometry::blobsAt(1);
    EXPECT_DOUBLE_EQ(start[1].y, -7);
    EXPECT_DOUBLE_EQ(middle[1].outer, 41.69);
    EXPECT_DOUBLE_EQ(end[6].x, 102);
    EXPECT_DOUBLE_EQ(end[6].inner, 24.72);
    const auto quarter = CoinGeometry::blobsAt(0.25);
    EXPECT_DOUBLE_EQ(quarter[2].y, (7 + 29) / 2.0);
    for (int i : {0, 8}) {  // these two end where they start
        EXPECT_DOUBLE_EQ(start[std::size_t(i)].x, end[std::size_t(i)].x);
        EXPECT_DOUBLE_EQ(start[std::size_t(i)].y, end[std::size_t(i)].y);
    }
}

// Slow layers are remade ten times a second until the frames need the time.
TEST(SlowLayerRate, YieldsToTheFramesAndTakesTurns)
{
    SlowLayerRate::reset();
    int coin = 0, glow = 0;
    struct Case {
        double framePaintMs;  // painting per second, remakes excluded
        double remakeMs;      // one remake of each of the two layers
        double interval;
    };
    const Case cases[] = {
        {100, 5, 0.1},    // light: the base rate
        {100, 40, 0.32},  // dear layers alone: a quarter of the main thread (80 / 250)
        {700, 5, 0.1},    // busy frames leave 100 ms: 10 / 100
        {760, 5, 0.25},   // busier: 10 / 40
        {900, 5, 0.5},    // the frames take it all: two remakes a second at least
    };
    double clock = 1000;
    for (const Case &c : cases) {
        SlowLayerRate::reset();
        // One full second of frames, counted when the next begins.
        SlowLayerRate::reportPaint(c.framePaintMs + 2 * c.remakeMs, clock);
        SlowLayerRate::report(&coin, c.remakeMs, clock);
        SlowLayerRate::report(&glow, c.remakeMs, clock + 0.5);
        SlowLayerRate::reportPaint(0, clock + 1);
        EXPECT_NEAR(SlowLayerRate::interval(0.1), c.interval, 1e-9) << c.framePaintMs << " " << c.remakeMs;
        clock += 10;
    }
    // Due after the interval, but never in the display frame another layer was remade in.
    SlowLayerRate::reset();
    SlowLayerRate::report(&coin, 1, 50.0);
    SlowLayerRate::report(&glow, 1, 50.0);
    EXPECT_FALSE(SlowLayerRate::due(&coin, 50.0, 50.05, 0.1));
    EXPECT_TRUE(SlowLayerRate::due(&coin, 50.0, 50.1, 0.1));
    SlowLayerRate::report(&glow, 1, 50.1);
    EXPECT_FALSE(SlowLayerRate::due(&coin, 50.0, 50.105, 0.1));
    EXPECT_TRUE(SlowLayerRate::due(&coin, 50.0, 50.117, 0.1));
    SlowLayerRate::forget(&coin);
    SlowLayerRate::forget(&glow);
}

TEST(UnloadingGeometry, WaterLineDrainsFromAboveTheTopToBelowTheBottom)
{
    const double h = 900;
    EXPECT_DOUBLE_EQ(UnloadingGeometry::waterLine(1, h), -70);
    EXPECT_DOUBLE_EQ(UnloadingGeometry::waterLine(0, h), h + 70);
    EXPECT_DOUBLE_EQ(UnloadingGeometry::waterLine(UnloadingGeometry::level(5, 10), h), h / 2);
    EXPECT_DOUBLE_EQ(UnloadingGeometry::waterLine(UnloadingGeometry::level(7.5, 10), h), h / 4 - 35);
    EXPECT_DOUBLE_EQ(UnloadingGeometry::level(20, 10), 1);    // limited to the duration
    EXPECT_DOUBLE_EQ(UnloadingGeometry::level(-1, 10), 0);
    EXPECT_DOUBLE_EQ(UnloadingGeometry::level(0.5, 0.2), 0.5);  // durations under a second count as one
    // The front layer carries the swell; at x = 0 and t = 0 every sine but the phase terms vanish.
    EXPECT_NEAR(UnloadingGeometry::waveY(0, 0, 1440, 100, 0), 100 - 26, 1e-9);
    EXPECT_NEAR(UnloadingGeometry::waveY(2, 0, 1440, 100, 0),
                100 + 14 * std::sin(3.4) + 18 * std::sin(1.1), 1e-9);
}

TEST(ReminderBell, PoseFollowsTheSwingTable)
{
    const BellSwingPose rest{};
    expectPose(ReminderBell::swingPose(0), rest);
    expectPose(ReminderBell::swingPose(0.34), rest);
    expectPose(ReminderBell::swingPose(0.35 + 68 / 60.0 + 0.01), rest);  // resting part of the cycle
    expectPose(ReminderBell::swingPose(0.35 + 2.2), rest);
    expectPose(ReminderBell::swingPose(0.35 + 19 / 60.0), {-30.8, 9.8, -3, -2.9, -0.4}, 1e-6);
    expectPose(ReminderBell::swingPose(0.35 + 2.3 + 27 / 60.0), {32.5, -11.8, -0.5, 10.9, -2.2}, 1e-6);
    // Half-way between two frames is their blend.
    const auto &k = ReminderBell::keyframes();
    EXPECT_NEAR(ReminderBell::swingPose(0.35 + 30.5 / 60.0).angle, (k[30].angle + k[31].angle) / 2, 1e-6);
    expectPose(k[68], {-0.2, 0.2, -0.5, 0.2, 2.8});
    expectPose(k[40], {-9, 3.8, -1.2, -20.4, -1.7});
    // The filled rows stay between their telling neighbours: no overshoot past -30.8 or 32.5.
    for (int f = 19; f <= 27; ++f) {
        EXPECT_GE(k[std::size_t(f)].angle, -30.8 - 1e-9);
        EXPECT_LE(k[std::size_t(f)].angle, 32.5 + 1e-9);
    }
}

TEST(ReminderBell, OutlineKeepsItsExtentsAndFeatures)
{
    const QRectF design(0, 0, 37, 40);
    const QRectF clapper = ReminderBell::shape(ReminderBell::Part::clapper, design).boundingRect();
    EXPECT_NEAR(clapper.left(), 10.71, 0.15);
    EXPECT_NEAR(clapper.right(), 25.85, 0.15);
    EXPECT_NEAR(clapper.top(), 33.09, 0.15);
    EXPECT_NEAR(clapper.bottom(), 39.66, 0.15);
    const QPainterPath body = ReminderBell::shape(ReminderBell::Part::body, design);
    EXPECT_NEAR(body.boundingRect().left(), 0, 0.05);
    EXPECT_NEAR(body.boundingRect().right(), 36.56, 0.05);
    EXPECT_NEAR(body.boundingRect().top(), 0, 0.05);
    EXPECT_NEAR(body.boundingRect().bottom(), 30.13, 0.05);
    EXPECT_TRUE(body.contains(QPointF(18.28, 10.78)));   // the solid eye
    EXPECT_TRUE(body.contains(QPointF(5.5, 15)));        // the shell
    EXPECT_TRUE(body.contains(QPointF(18.28, 20)));      // the tongue
    EXPECT_FALSE(body.contains(QPointF(12, 16)));        // the hollow
    EXPECT_FALSE(body.contains(QPointF(14.5, 28)));      // the rim gap
    EXPECT_FALSE(body.contains(QPointF(18.28, 36)));     // the clapper is not in the body
    EXPECT_TRUE(ReminderBell::shape(ReminderBell::Part::whole, design).contains(QPointF(18.28, 38)));
    // In the 128 x 140 frame: 3.459 points a unit, centred, 0.81 below the top.
    const QRectF placed = ReminderBell::shape(ReminderBell::Part::body, QRectF(0, 0, 128, 140)).boundingRect();
    EXPECT_NEAR(placed.top(), 0.81, 0.05);
    EXPECT_NEAR(placed.width(), 36.56 * 128 / 37, 0.2);
}

TEST(ReminderScreen, TextsAndTimeInTheUsersLocale)
{
    const QDateTime at(QDate(2026, 3, 2), QTime(14, 5), Qt::UTC);
    EXPECT_EQ(DateText::shortTime(at, QTimeZone("Europe/Berlin"), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("15:05"));
    const QString us = DateText::shortTime(at, QTimeZone("America/New_York"), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(us.startsWith(QStringLiteral("9:05")) && us.contains(QStringLiteral("AM"))) << us.toStdString();
    EXPECT_EQ(DateText::shortTime(QDateTime(), QTimeZone::utc(), QLocale::c()), QString());
    EXPECT_EQ(ReminderScreenScene::badgeText(QStringLiteral("15:05")), QStringLiteral("Your reminder at 15:05"));

    ReminderScreenScene scene;
    SceneFrame f = reminder(1);
    f.snoozeMinutes = 5;
    const auto controls = scene.controls(f);
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].action, SceneControl::Action::acknowledge);
    EXPECT_EQ(controls[0].help, QStringLiteral("Dismiss this reminder."));
    EXPECT_EQ(controls[1].help, QStringLiteral("Remind me again in 5 min."));
}

TEST(ReminderScreen, LongTitleWrapsAndTheColumnStaysCentred)
{
    ReminderScreenScene scene;
    SceneFrame shortTitle = reminder(1);
    SceneFrame longTitle = reminder(1);
    longTitle.state.title = QString(QStringLiteral("Renew the passport before the summer trip ")).repeated(4);
    const ReminderLayout a = scene.layout(shortTitle), b = scene.layout(longTitle);
    EXPECT_EQ(a.titleLines.size(), 1);
    EXPECT_GT(b.titleLines.size(), 3);
    EXPECT_LE(b.title.width(), 820);
    // Centre of the column (bell top to button bottom) at 46 % of the height.
    for (const ReminderLayout &l : {a, b})
        EXPECT_NEAR((l.bell.top() + l.acknowledge.bottom()) / 2, 0.46 * 900, 1.0);
    EXPECT_LT(b.bell.top(), a.bell.top());
    EXPECT_NEAR(a.footer.y(), 900 - 48, 1e-9);
    // A narrow screen wraps within its width less 60 on each side.
    EXPECT_NEAR(scene.layout(reminder(1, {700, 900})).title.width(), 580, 1e-9);
}

// On short screens the column (bell, badge, title of any length, buttons)
// stays on screen and clear of the footer; where it fits nothing changes.
TEST(ReminderScreen, ColumnFitsShortScreens)
{
    const QString words = QStringLiteral("Renew the passport before the summer trip ");
    const struct {
        QString title;
        int lines;  // where it fits; 0: too long for any screen
    } titles[] = {{QStringLiteral("Stretch"), 1}, {words.repeated(3), 3}, {words.repeated(120), 0}};
    ReminderScreenScene scene;
    for (const QSizeF size : {QSizeF(1366, 768), QSizeF(1280, 720), QSizeF(1024, 600), QSizeF(1920, 1080)}) {
        for (const auto &t : titles) {
            SceneFrame f = reminder(1, size);
            f.state.title = t.title;
            const ReminderLayout l = scene.layout(f);
            const std::string at = std::to_string(int(size.width())) + "x" + std::to_string(int(size.height())) +
                                   " title of " + std::to_string(t.title.size());
            const QRectF screen(QPointF(0, 0), size);
            // Top to bottom, in order, all inside, the buttons above the footer's line.
            const QRectF rows[] = {ReminderScreenScene::swingArea(l.bell), l.badge, l.title, l.acknowledge.united(l.snooze)};
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(screen.contains(rows[i])) << at << " row " << i;
                if (i > 0) {
                    EXPECT_LE(rows[i - 1].bottom(), rows[i].top() + (i == 1 ? 12 : 0)) << at << " row " << i;
                }
            }
            EXPECT_LT(l.acknowledge.bottom() + 12, l.footer.y()) << at;
            EXPECT_FALSE(l.titleLines.isEmpty()) << at;
            if (t.lines > 0 && size.height() >= 720) {
                EXPECT_FALSE(l.titleLines.back().endsWith(QChar(0x2026))) << at;  // shrunk, not cut
            }
            if (size.height() >= 1080 && t.lines == 1) {
                EXPECT_EQ(l.scale, 1) << at;
                EXPECT_EQ(l.spacing, 1) << at;
                EXPECT_NEAR((l.bell.top() + l.acknowledge.bottom()) / 2, 0.46 * size.height(), 1.0) << at;
            }
            if (t.lines == 0) {
                EXPECT_TRUE(l.titleLines.back().endsWith(QChar(0x2026))) << at;  // cut with an ellipsis
            }
        }
    }
    // Painted at 1280x720, the cut title's last line and the buttons are on screen.
    SceneFrame f = reminder(1, {1280, 720});
    f.state.title = words.repeated(120);
    f.paintControls = true;
    const QImage img = paint(scene, f);
    const ReminderLayout l = scene.layout(f);
    EXPECT_LT(distance(img.pixelColor(l.acknowledge.center().toPoint() + QPoint(0, 14)), ScenePalette::standard().accent), 40);
}

namespace {
// Whether the lines show the title's words in order, each one whole but a
// word cut with an ellipsis; empty when they do, else what went wrong.
std::string wordsShownWhole(const QStringList &lines, const QString &title)
{
    const QChar ellipsis(0x2026);
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype next = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QString &shown : lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (next >= words.size())
                return "more words than the title: " + shown.toStdString();
            const QString &word = words[next++];
            if (shown.endsWith(ellipsis) ? !word.startsWith(shown.chopped(1)) : shown != word)
                return "\"" + shown.toStdString() + "\" in place of \"" + word.toStdString() + "\"";
        }
        if (lines[i].endsWith(ellipsis) && i == lines.size() - 1)
            return {};  // the rest is cut
    }
    return next == words.size() ? std::string() : "words left out without an ellipsis";
}
}  // namespace

// Lines break between words on every screen; a word wider than the column
// makes the type smaller, and one too wide even then ends with an ellipsis.
TEST(ReminderScreen, LongWordsShrinkTheTitleAndAreNeverSplit)
{
    const struct {
        const char *title;
        bool fitsSmallest;  // its longest word fits 800 points at the least type size
    } titles[] = {
        {"Steuererklärung für die Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnung abgeben", false},
        {"Muista lentokonesuihkuturbiinimoottoriapumekaanikko ilmoittautuminen", true},
        {"Позвонить в достопримечательности и договориться о высокопревосходительстве", true},
        {"الاتصال بطبيب الأسنان بخصوص الموعد في الأسبوع القادم", true},
        {"Renew the passport before the summer trip Renew the passport before the summer trip", true},
    };
    ReminderScreenScene scene;
    for (const QSizeF size : {QSizeF(800, 600), QSizeF(1024, 600), QSizeF(1366, 768), QSizeF(1920, 1080)}) {
        for (const auto &t : titles) {
            SceneFrame f = reminder(1, size);
            f.state.title = QString::fromUtf8(t.title);
            SCOPED_TRACE(std::to_string(int(size.width())) + "x" + std::to_string(int(size.height())) + " " + t.title);
            const ReminderLayout l = scene.layout(f);
            EXPECT_EQ(wordsShownWhole(l.titleLines, f.state.title), "");
            const QFontMetricsF fm(SceneKit::tracked(displayFont(48 * l.scale, QFont::Bold), -0.96 * l.scale));
            for (const QString &line : l.titleLines)
                EXPECT_LE(fm.horizontalAdvance(line), l.title.width() + 1) << line.toStdString();
            if (t.fitsSmallest) {
                for (const QString &line : l.titleLines)
                    EXPECT_FALSE(line.endsWith(QChar(0x2026))) << line.toStdString();
            }
        }
    }
    // Too wide at any size: cut with an ellipsis, and the words after it follow.
    SceneFrame f = reminder(1, {800, 600});
    f.state.title = QString::fromUtf8(titles[0].title);
    const ReminderLayout l = scene.layout(f);
    EXPECT_EQ(l.scale, 0.5);
    ASSERT_EQ(l.titleLines.size(), 3);
    EXPECT_TRUE(l.titleLines[1].endsWith(QChar(0x2026)));
    EXPECT_EQ(l.titleLines[2], QStringLiteral("abgeben"));
}

TEST(ReminderScreen, OnlyTheBellMovesAndReducedMotionStopsIt)
{
    ReminderScreenScene scene;
    SceneFrame f = reminder(0.35 + 10 / 60.0);
    EXPECT_FALSE(scene.damage(f).isEmpty());  // first frame: everything
    f.time.sinceAppeared += 1 / 60.0;
    const QRegion swinging = scene.damage(f);
    EXPECT_FALSE(swinging.isEmpty());
    EXPECT_TRUE(QRegion(ReminderScreenScene::swingArea(scene.layout(f).bell).toAlignedRect()).contains(swinging.boundingRect()));
    f.time.sinceAppeared = 0.35 + 2.0;  // resting part of the cycle
    scene.damage(f);
    f.time.sinceAppeared += 1 / 60.0;
    EXPECT_TRUE(scene.damage(f).isEmpty());

    f.reduceMotion = true;
    f.time.sinceAppeared = 0.35 + 19 / 60.0;
    scene.damage(f);  // the switch itself repaints
    expectPose(ReminderScreenScene::poseFor(f), {});
    for (int i = 0; i < 5; ++i) {
        f.time.sinceAppeared += 1 / 60.0;
        EXPECT_TRUE(scene.damage(f).isEmpty());
    }
}

TEST(ReminderScreen, DrawnInIndigoWhateverTheTheme)
{
    ReminderScreenScene a, b;
    SceneFrame indigo = reminder(0.35 + 19 / 60.0);
    indigo.paintControls = true;
    SceneFrame sand = indigo;
    sand.palette = ScenePalette::forTheme(ColorThemeID::yellow, 0);
    sand.layout = CountdownLayout::coin;
    const QImage ia = paint(a, indigo), ib = paint(b, sand);
    EXPECT_EQ(ia, ib);
    const ScenePalette standard = ScenePalette::standard();
    // Backdrop corner in ink; the bell's lower body in accent; the glow lightens the top middle.
    EXPECT_LT(distance(ia.pixelColor(1400, 880), standard.ink), 12);
    EXPECT_GT(ia.pixelColor(720, 2).lightness(), ia.pixelColor(20, 880).lightness());
    const ReminderLayout l = a.layout(indigo);
    EXPECT_LT(distance(ia.pixelColor(l.acknowledge.center().toPoint() + QPoint(0, 14)), standard.accent), 40);
}

TEST(LayoutPixels, EachLayoutDrawsItsBackgroundAndTimer)
{
    const ScenePalette palette = ScenePalette::standard();
    {
        // Leader at 9.75 s left: the wedge covers 12 to 3 o'clock; the disc is deep.
        MeetingScene scene;
        const SceneFrame f = meeting(CountdownLayout::leader, 10, 9.75);
        const QImage img = paint(scene, f);
        const QRectF timer = scene.column(f).timer;
        const QPoint swept = (timer.center() + QPointF(320, -60)).toPoint();
        const QPoint clear = (timer.center() + QPointF(-320, -60)).toPoint();
        EXPECT_GT(img.pixelColor(swept).blue() - img.pixelColor(clear).blue(), 20);
        EXPECT_LT(distance(img.pixelColor((timer.center() + QPointF(-120, -120)).toPoint()), palette.deep), 50);
    }
    {
        // Unloading half-way: grey backdrop above, water below the middle.
        MeetingScene scene;
        const QImage img = paint(scene, meeting(CountdownLayout::unloading, 10, 5));
        const QColor above = img.pixelColor(10, 200), below = img.pixelColor(10, 880);
        EXPECT_LT(std::abs(above.red() - above.blue()), 4);  // grey
        EXPECT_LT(distance(below, palette.deeper), 60);
    }
    {
        // Coin: the ink field with blobs, and light digits while they face the viewer.
        MeetingScene scene;
        const SceneFrame f = meeting(CountdownLayout::coin, 10, 6.5);
        const QImage img = paint(scene, f);
        const QRectF timer = scene.column(f).timer;
        int light = 0;
        for (int x = int(timer.left()); x < int(timer.right()); x += 3)
            light += img.pixelColor(x, int(timer.center().y())).lightness() > 200;
        EXPECT_GT(light, 20);
        MeetingScene edgeOn;
        const QImage edge = paint(edgeOn, meeting(CountdownLayout::coin, 10, 7));
        int lightEdge = 0;
        for (int x = int(timer.left()); x < int(timer.right()); x += 3)
            lightEdge += edge.pixelColor(x, int(timer.center().y())).lightness() > 200;
        EXPECT_EQ(lightEdge, 0);
    }
}

TEST(ReducedMotion, ReadsGtkSettings)
{
    EXPECT_EQ(ReducedMotion::animationsInGtkSettings(QStringLiteral("[Settings]\ngtk-enable-animations=false\n")),
              std::optional<bool>(false));
    EXPECT_EQ(ReducedMotion::animationsInGtkSettings(QStringLiteral("[Settings]\ngtk-enable-animations = 1")),
              std::optional<bool>(true));
    EXPECT_EQ(ReducedMotion::animationsInGtkSettings(QStringLiteral("[Other]\ngtk-enable-animations=false")),
              std::nullopt);
    EXPECT_EQ(ReducedMotion::animationsInGtkSettings(QStringLiteral("[Settings]\ngtk-theme-name=Adwaita")), std::nullopt);
}

// The coin repaints what its digits cover and one band of its drifting blobs
// a frame, never the whole screen while it runs; after a pause the blobs
// are remade, and repainted, all at once.
TEST(CoinLayout, RepaintsTheDigitsAndABandOfTheBlobsAFrame)
{
    MeetingScene scene;
    SceneFrame f = meeting(CountdownLayout::coin, 10, 9.9, QSizeF(1280, 720));
    const QRegion all(QRect(QPoint(0, 0), f.size.toSize()));
    QImage screen(f.size.toSize(), QImage::Format_RGB32);
    const auto frame = [&](double t) {
        f.time.clock = 1000 + t;
        f.state.exactRemaining = 9.9 - t;
        f.state.remaining = int(std::ceil(f.state.exactRemaining));
        const QRegion damage = scene.damage(f);
        QPainter p(&screen);
        paintSceneRegion(p, scene, f, damage);
        return damage;
    };
    EXPECT_EQ(frame(0), all);  // first frame
    frame(1 / 60.0);           // still around where the digits were guessed to be
    double most = 0;
    for (int i = 2; i <= 60; ++i) {
        const QRegion damage = frame(i / 60.0);
        double area = 0;
        for (const QRect &r : damage)
            area += double(r.width()) * r.height();
        most = std::max(most, area / (f.size.width() * f.size.height()));
    }
    EXPECT_LT(most, 0.6);
    EXPECT_EQ(frame(5), all);  // five seconds without a frame
    EXPECT_NE(frame(5 + 1 / 60.0), all);
}

// The blobs are remade a band at a time, yet no moment shows where one band
// ends: the step from row to row across a band's edge is no larger than the
// steps just beside it. Only the screen's sides are read, away from the column.
TEST(CoinLayout, BlobBandsJoinWithoutASeam)
{
    SlowLayerRate::reset();
    MeetingScene scene;
    SceneFrame f = meeting(CountdownLayout::coin, 30, 29.9, QSizeF(1280, 720));
    QImage screen(f.size.toSize(), QImage::Format_RGB32);
    const auto frame = [&](double t) {
        f.time.clock = 1000 + t;
        f.state.exactRemaining = 29.9 - t;
        f.state.remaining = int(std::ceil(f.state.exactRemaining));
        QPainter p(&screen);
        paintSceneRegion(p, scene, f, scene.damage(f));
    };
    const int w = screen.width(), h = screen.height();
    // The mean step between rows y - 1 and y over a strip of columns.
    std::vector<double> steps(std::size_t(h), 0.0);
    const auto measure = [&](int left, int right) {
        for (int y = 1; y < h; ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(screen.constScanLine(y - 1));
            const auto *b = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
            double sum = 0;
            for (int x = left; x < right; ++x)
                sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                       std::abs(qBlue(a[x]) - qBlue(b[x]));
            steps[std::size_t(y)] = sum / (right - left);
        }
    };
    // Dark, gentle slopes change by a level every few rows, all columns at
    // once: a step is a seam only where it outdoes all the change in the
    // eight rows on either side of it.
    const auto seam = [&] {
        double most = 0;
        for (int y = 9; y < h - 9; ++y) {
            double above = 0, below = 0;
            for (int d = 1; d <= 8; ++d) {
                above += steps[std::size_t(y - d)];
                below += steps[std::size_t(y + d)];
            }
            most = std::max(most, steps[std::size_t(y)] - std::max(above, below));
        }
        return most;
    };
    // Ten frames a second: each remakes a band, and the bands below the
    // newest one were made half a second before it. The sides of the
    // screen only, away from the column.
    double worst = 0;
    for (int i = 0; i <= 40; ++i) {
        frame(i / 10.0);
        if (i < 2)
            continue;
        for (const auto &[left, right] : {std::pair(0, w / 5), std::pair(w - w / 5, w)}) {
            measure(left, right);
            worst = std::max(worst, seam());
        }
    }
    EXPECT_LT(worst, 3.0);  // a band edge without the mixing: over 80
}

// The leader writes its background and wedge straight into the painter's
// image. Where it cannot (a clip of several rectangles) the painter draws
// them: both show the same pixels but for the rounding of the wedge's
// antialiased edges, at every stage of the sweep, in a cross-fade and drawn
// small, as the settings miniature draws it (clipped as a host clips; the
// painter's own drawing took the wedge's picture at the wrong scale there),
// and in two parts whose edge falls halfway across a pixel.
TEST(LeaderLayout, BackgroundWrittenStraightShowsWhatThePainterDraws)
{
    const QSizeF size(960, 600);
    const auto colors = [](int remaining) { return ScenePalette::forTheme(ColorThemeID::colors, remaining); };
    struct Case {
        double exact;
        bool fade;
        double scale;
    };
    std::vector<Case> cases;
    for (const double exact : {9.0, 8.93, 8.75, 8.5, 8.31, 8.07})
        for (const bool fade : {false, true})
            cases.push_back({exact, fade, 1});
    for (const double exact : {8.85, 8.4})
        for (const bool fade : {false, true})
            cases.push_back({exact, fade, 0.5557});
    cases.push_back({8.6, false, 1.5});  // painted in two parts, split halfway across a pixel
    for (const Case &c : cases) {
        const QSize pixels = (size * c.scale).toSize();
        QImage straight(pixels, QImage::Format_RGB32), painted(pixels, QImage::Format_RGB32);
        for (QImage *screen : {&straight, &painted}) {
            screen->fill(Qt::magenta);
            MeetingScene scene;
            SceneFrame f = meeting(CountdownLayout::leader, 10, c.exact, size);
            f.palette = colors(f.state.remaining + 1);
            QPainter p(screen);
            p.scale(c.scale, c.scale);
            // All but the top left corner: the painter's clip is then three rectangles.
            const QList<QRegion> parts =
                screen == &painted ? QList<QRegion>{QRegion(QRect(QPoint(0, 0), size.toSize())) - QRegion(0, 0, 4, 4)}
                : c.scale == 1.5   ? QList<QRegion>{QRegion(0, 0, 301, 600), QRegion(301, 0, 659, 600)}
                                   : QList<QRegion>{QRegion(QRect(QPoint(0, 0), size.toSize()))};
            const auto paint = [&] {
                for (const QRegion &part : parts) {
                    p.setClipRegion(part);
                    scene.paint(p, f);
                }
            };
            paint();  // the palette a fade leaves is there
            f.palette = colors(f.state.remaining);
            if (c.fade) {
                f.paletteFade = SceneFrame::PaletteFade{colors(f.state.remaining + 1), f.palette, 0.4};
                f.palette = mixPalettes(colors(f.state.remaining + 1), f.palette, 0.4);
            }
            paint();
        }
        int worst = 0;
        const int corner = int(std::ceil(4 * c.scale)) + 1;  // left out of the painter's clip
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = y < corner ? corner : 0; x < pixels.width(); ++x) {
                const QRgb a = reinterpret_cast<const QRgb *>(straight.constScanLine(y))[x];
                const QRgb b = reinterpret_cast<const QRgb *>(painted.constScanLine(y))[x];
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // 1 level apart seen (2 in a cross-fade, whose mixing rounds
        // otherwise); a wedge edge a pixel off would be tens of levels.
        EXPECT_LE(worst, 3) << c.exact << " s left" << (c.fade ? ", cross-fading" : "") << ", scale " << c.scale;
    }
}

// The wedge is found as the frame is written: the accent tint over the
// background, the lines on top. It shows what the painter draws when it fills
// the whole background with the tint and draws the lines over it, at the
// miniature's scale too, written straight and through the painter (a clip of
// several rectangles), and in a cross-fade the two palettes' pictures mixed.
TEST(LeaderLayout, WedgeShowsTheTintOverTheBackgroundWithTheLinesOnTop)
{
    const QSizeF size(960, 600);
    const QPointF c(480, 300);
    const auto colors = [](int remaining) { return ScenePalette::forTheme(ColorThemeID::colors, remaining); };
    // The background as the painter draws it, with the wedge everywhere or nowhere.
    const auto reference = [&](const ScenePalette &palette, double scale, bool tinted) {
        QImage img;
        SoftBackground::paintStill(img, size, scale, palette);
        img.setDevicePixelRatio(1);
        QPainter p(&img);
        p.scale(scale, scale);
        if (tinted)
            p.fillRect(QRectF(QPointF(0, 0), size), withAlpha(palette.accent, 0.32));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, int(std::lround(0.12 * 255))));
        p.drawRect(QRectF(c.x() - 0.5, c.y() - 4000, 1, 8000));
        p.drawRect(QRectF(c.x() - 4000, c.y() - 0.5, 8000, 1));
        for (double turn : {45.0, -45.0}) {
            p.save();
            p.translate(c);
            p.rotate(turn);
            p.drawRect(QRectF(-0.5, -4000, 1, 8000));
            p.restore();
        }
        return img;
    };
    for (const double scale : {1.0, 0.5557})
        for (const bool clipped : {false, true})
            for (const double exact : {9.0, 8.001}) {  // no wedge, and the wedge all but a sliver
                for (const bool fade : {false, true}) {
                    const QSize pixels = (size * scale).toSize();
                    QImage expected = reference(colors(9), scale, exact < 9);
                    if (fade) {
                        const QImage from = reference(colors(10), scale, exact < 9);
                        for (int y = 0; y < pixels.height(); ++y)
                            SceneKit::mixPixels(reinterpret_cast<const quint32 *>(from.constScanLine(y)),
                                                reinterpret_cast<const quint32 *>(expected.constScanLine(y)),
                                                quint32(std::lround(0.4 * 256)),
                                                reinterpret_cast<quint32 *>(expected.scanLine(y)), pixels.width());
                    }
                    QImage screen(pixels, QImage::Format_RGB32);
                    screen.fill(Qt::magenta);
                    LeaderLayoutScene scene;
                    SceneFrame f = meeting(CountdownLayout::leader, 10, exact, size);
                    f.palette = colors(10);
                    QPainter p(&screen);
                    p.scale(scale, scale);
                    if (clipped)
                        p.setClipRegion(QRegion(QRect(QPoint(0, 0), size.toSize())) - QRegion(0, 0, 4, 4));
                    const QRectF timer(c - QPointF(210, 210), QSizeF(420, 420));
                    scene.paintBehindColumn(p, timer, f);  // the palette a fade leaves
                    f.palette = colors(9);
                    if (fade)
                        f.paletteFade = SceneFrame::PaletteFade{colors(10), colors(9), 0.4};
                    scene.paintBehindColumn(p, timer, f);
                    p.end();
                    int worst = 0;
                    const QPointF m = c * scale;
                    for (int y = 0; y < pixels.height(); ++y)
                        for (int x = 0; x < pixels.width(); ++x) {
                            // Away from the sliver left at 12 o'clock, the lines'
                            // crossing and the corner the clip leaves out.
                            if ((y < m.y() + 3 && std::abs(x + 0.5 - m.x()) < 4) ||
                                (std::abs(x - m.x()) < 4 && std::abs(y - m.y()) < 4) || (x < 5 && y < 5))
                                continue;
                            const QRgb a = reinterpret_cast<const QRgb *>(screen.constScanLine(y))[x];
                            const QRgb b = reinterpret_cast<const QRgb *>(expected.constScanLine(y))[x];
                            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                              std::abs(qBlue(a) - qBlue(b))});
                        }
                    EXPECT_LE(worst, 1) << "scale " << scale << (clipped ? ", clipped" : "") << ", " << exact
                                        << " s left" << (fade ? ", cross-fading" : "");
                }
            }
}

// With the Colors theme the leader makes each second's pictures ahead on a
// worker and mixes two palettes' pictures while they cross-fade. Whatever
// the worker's timing, a frame shows what a scene making every picture at
// once for the frame's (mixed) palette shows.
TEST(LeaderLayout, ColorsPicturesMadeAheadShowWhatPicturesMadeAtOnceShow)
{
    MeetingScene scene;
    const QSize size(1024, 640);
    QImage screen(size, QImage::Format_RGB32);
    SceneFrame f = meeting(CountdownLayout::leader, 10, 10, size);
    const auto colors = [](int remaining) { return ScenePalette::forTheme(ColorThemeID::colors, remaining); };
    const auto compare = [&](const SceneFrame &frame, const char *what) {
        SceneFrame plain = frame;
        plain.paletteFade.reset();
        plain.nextPalette.reset();
        MeetingScene once;
        QImage expected(size, QImage::Format_RGB32);
        {
            QPainter p(&expected);
            once.paint(p, plain);
        }
        int off = 0, worst = 0;
        for (int y = 0; y < size.height(); y += 2)
            for (int x = 0; x < size.width(); x += 2) {
                const double d = distance(screen.pixelColor(x, y), expected.pixelColor(x, y));
                off += d > 6;
                worst = std::max(worst, int(d));
            }
        EXPECT_EQ(off, 0) << what << " at " << frame.state.exactRemaining << " s left, largest difference " << worst;
    };
    QSemaphore gate;
    for (int frame = 0; frame <= 205; ++frame) {
        const double t = frame / 60.0;
        f.state.exactRemaining = 10 - t;
        const int remaining = int(std::ceil(f.state.exactRemaining));
        if (remaining != f.state.remaining) {
            f.time.previousRemaining = f.state.remaining;
            f.state.remaining = remaining;
        }
        f.time.sinceRemainingChanged = t - std::floor(t);
        f.time.clock = 1000 + t;
        // The hosts' fade: a quarter of a second with an ease-in-out curve.
        const double fade = (t - std::floor(t)) / 0.25;
        f.paletteFade.reset();
        f.palette = colors(remaining);
        if (frame >= 60 && fade < 1) {
            const double progress = SceneKit::easeInOut(fade);
            f.paletteFade = SceneFrame::PaletteFade{colors(remaining + 1), colors(remaining), progress};
            f.palette = mixPalettes(colors(remaining + 1), colors(remaining), progress);
        }
        f.nextPalette = colors(remaining - 1);
        // The first two seconds' pictures are ready in time; the fourth's come
        // after its cross-fade, as on a busy machine: the worker is held up.
        QThreadPool &worker = LeaderLayoutScene::aheadPool();
        if (frame == 50 || frame == 110)
            worker.waitForDone();
        if (frame == 130)
            worker.start([&gate] { gate.acquire(); });
        if (frame == 200) {
            gate.release();
            worker.waitForDone();
        }
        {
            const QRegion damage = scene.damage(f);
            QPainter p(&screen);
            paintSceneRegion(p, scene, f, damage);
        }
        if (frame == 45 || frame == 66 || frame == 127 || frame == 205)
            compare(f, frame == 205 ? "after a late second" : frame == 45 ? "first second" : "cross-fade");
    }
}
