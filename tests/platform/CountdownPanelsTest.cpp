#include "countdown/CountdownFakes.h"

#include "countdown/CountdownViews.h"
#include "countdown/MeetingScene.h"
#include "countdown/SystemCountdownPorts.h"
#include "model/AppEvents.h"
#include "platform/DisplayNumber.h"
#include "platform/NonactivatingPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QList<NonactivatingPanel *> shownPanels()
{
    QList<NonactivatingPanel *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<NonactivatingPanel *>(w); p && p->isVisible() && !p->isRetired())
            list.append(p);
    return list;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Real panels on the platform's screens, with a fake clock and links.
CountdownWindowController::Dependencies realPanels(FakeClock &clock, SettingsStore *settings)
{
    CountdownWindowController::Dependencies deps;
    deps.settings = settings;
    deps.clock = &clock;
    deps.screens = std::make_shared<SystemScreenSource>();
    deps.panels = std::make_shared<WidgetPanelFactory>(settings);
    deps.links = std::make_shared<FakeLinks>();
    return deps;
}

}  // namespace

TEST(DisplayNumber, StableHashOfTheScreensIdentity)
{
    // FNV-1a 32 of the identity, fields separated by 0x1f; the name when the identity is empty.
    EXPECT_EQ(displayNumber(QStringLiteral("DEL"), QStringLiteral("U2720Q"), QStringLiteral("ABC123"),
                            QStringLiteral("HDMI-1")),
              2882729563u);
    EXPECT_EQ(displayNumber({}, {}, {}, QStringLiteral("HDMI-1")), 494947269u);
    EXPECT_NE(displayNumber(QStringLiteral("AB"), QStringLiteral("C"), {}, {}),
              displayNumber(QStringLiteral("A"), QStringLiteral("BC"), {}, {}));
    // A different connector does not change a monitor's number.
    EXPECT_EQ(displayNumber(QStringLiteral("DEL"), QStringLiteral("U2720Q"), QStringLiteral("ABC123"),
                            QStringLiteral("DP-2")),
              2882729563u);
    EXPECT_NE(displayNumber({}, {}, {}, {}), 0u);
}

// Real panels on the offscreen platform's three screens.
MIVORA_TEST_CHILD(panelsOnScreens)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    CHILD_CHECK(screens.size() == 3);
    FakeClock clock;
    auto settings = makeTestSettings();
    const auto deps = realPanels(clock, settings.get());
    Meeting m;
    m.id = QStringLiteral("s@1");
    m.title = QStringLiteral("Screens");

    // Only the second screen.
    settings->setCountdownAllScreens(false);
    settings->setCountdownScreenIDs({qint64(displayNumber(screens[1]))});
    auto one = CountdownWindowController::forMeeting(m, 10, false, deps);
    one->show();
    settle();
    auto panels = shownPanels();
    CHILD_CHECK(panels.size() == 1);
    CHILD_CHECK(panels[0]->geometry() == screens[1]->geometry());
    CHILD_CHECK(panels[0]->screen() == screens[1]);
    CHILD_CHECK(qobject_cast<CountdownOverlayWidget *>(panels[0]->content()));
    CHILD_CHECK(panels[0]->content()->size() == screens[1]->geometry().size());
    one->finish(false, CountdownWindowController::FinishReason::userCancelled);
    settle();
    CHILD_CHECK(shownPanels().isEmpty());

    // Numbers of screens no longer there: every screen, full size.
    settings->setCountdownScreenIDs({12345});
    auto all = CountdownWindowController::forMeeting(m, 10, false, deps);
    all->show();
    settle();
    panels = shownPanels();
    CHILD_CHECK(panels.size() == 3);
    for (QScreen *s : screens) {
        bool found = false;
        for (auto *p : panels)
            found |= p->geometry() == s->geometry() && p->screen() == s;
        CHILD_CHECK(found);
    }
    // Docked: only the mini widget, in the main screen's corner.
    all->minimize();
    settle();
    panels = shownPanels();
    CHILD_CHECK(panels.size() == 1);
    const QRect v = QGuiApplication::primaryScreen()->availableGeometry();
    CHILD_CHECK(panels[0]->geometry() == QRect(v.right() + 1 - 292 - 18, v.bottom() + 1 - 164 - 18, 292, 164));
    CHILD_CHECK(qobject_cast<CountdownMiniWidget *>(panels[0]->content()));
    all->restore();
    settle();
    CHILD_CHECK(shownPanels().size() == 3);
    all->finish(false, CountdownWindowController::FinishReason::userCancelled);

    // Compact reminder cards on all screens.
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = QStringLiteral("Water");
    r.fireDate = clock.now();
    auto cards = CountdownWindowController::forReminder(r, true, 0, deps);
    cards->show();
    settle();
    panels = shownPanels();
    CHILD_CHECK(panels.size() == 3);
    for (auto *p : panels) {
        const QRect a = p->screen()->availableGeometry();
        CHILD_CHECK(p->geometry() == QRect(a.right() + 1 - 348 - 4, a.bottom() + 1 - 190 - 4, 348, 190));
    }
    cards->finish(false, CountdownWindowController::FinishReason::acknowledged);
    return 0;
}

// Runs a registered child on the offscreen platform with these screens.
void expectChildOnScreens(const QString &child, const QList<TestEnv::OffscreenScreen> &screens)
{
    QByteArray output;
    EXPECT_EQ(TestEnv::runChildOnScreens(child, screens, &output), 0) << output.toStdString();
}

TEST(CountdownPanels, RealPanelsOnTheRightScreens)
{
    expectChildOnScreens(QStringLiteral("panelsOnScreens"), {{"A-left", 0, 0, 1920, 1080, 1},
                                                             {"B-middle", 1920, 0, 2560, 1440, 1},
                                                             {"C-right", 4480, 200, 1280, 1024, 1}});
}

// Panels of one size show one frame painted once; other sizes and pixel ratios paint their own.
MIVORA_TEST_CHILD(sharedFrames)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    CHILD_CHECK(screens.size() == 4);
    FakeClock clock;
    auto settings = makeTestSettings();
    const auto deps = realPanels(clock, settings.get());
    Meeting m;
    m.id = QStringLiteral("shared@1");
    m.title = QStringLiteral("Shared frames");
    // Its background is a still picture, so a fresh scene paints the same pixels.
    settings->setCountdownLayout(CountdownLayout::leader);
    auto ctl = CountdownWindowController::forMeeting(m, 10, false, deps);
    ctl->show();
    settle();
    CHILD_CHECK(ctl->windows().size() == 4);
    std::vector<SceneView *> views;
    for (QScreen *s : screens)
        for (auto *p : shownPanels())
            if (p->screen() == s)
                views.push_back(qobject_cast<SceneView *>(p->content()));
    CHILD_CHECK(views.size() == 4 && views[0] && views[1] && views[2] && views[3]);
    // A and B are alike; C is smaller; D has A's size in points at twice the pixels.
    CHILD_CHECK(views[0]->sharesFrameWith(*views[1]));
    CHILD_CHECK(!views[0]->sharesFrameWith(*views[2]) && !views[1]->sharesFrameWith(*views[2]));
    CHILD_CHECK(!views[0]->sharesFrameWith(*views[3]) && !views[2]->sharesFrameWith(*views[3]));
    CHILD_CHECK(views[0]->isAnimating() && views[2]->isAnimating());

    // Each display frame paints the scene once per group: three, not four.
    SceneView::paintFrameNow();
    for (int i = 0; i < 10; ++i) {
        const qint64 before = SceneView::scenePaintCount();
        clock.advance(std::chrono::milliseconds(16));
        SceneView::paintFrameNow();
        CHILD_CHECK(SceneView::scenePaintCount() - before == 3);
    }
    // Both alike panels show exactly the frame a scene of their own paints.
    const QImage a = views[0]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = views[1]->grab().toImage().convertToFormat(QImage::Format_RGB32);
    CHILD_CHECK(a == b);
    MeetingScene own;
    const SceneFrame frame = views[0]->currentFrame();
    QImage fresh(frame.size.toSize(), QImage::Format_RGB32);
    {
        QPainter p(&fresh);
        own.paint(p, frame);
    }
    const QRect timer = own.column(frame).timer.toAlignedRect();
    CHILD_CHECK(a.copy(timer) == fresh.copy(timer));
    // Alone, C and D paint the bounds of their damage through a scratch image
    // and copy only the damage onto the window: the same pixels again (D's
    // where the platform keeps its backing store in device pixels).
    int compared = 0;
    for (SceneView *v : {views[2], views[3]}) {
        const qreal ratio = v->devicePixelRatioF();
        const SceneFrame f = v->currentFrame();
        MeetingScene alone;
        QImage expected((f.size * ratio).toSize(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        {
            QPainter p(&expected);
            alone.paint(p, f);
        }
        // What the frames left in the window's backing store (grab() would paint afresh).
        QBackingStore *store = v->window()->backingStore();
        CHILD_CHECK(store && store->paintDevice()->devType() == QInternal::Image);
        const QImage shown = static_cast<QImage *>(store->paintDevice())->convertToFormat(QImage::Format_RGB32);
        const QRectF t = alone.column(f).timer;
        const QRect pixels = QRectF(t.topLeft() * ratio, t.size() * ratio).toAlignedRect();
        if (shown.size() != expected.size())
            continue;
        CHILD_CHECK(shown.copy(pixels) == expected.copy(pixels));
        ++compared;
    }
    CHILD_CHECK(compared > 0);

    // Resized to C's size, B leaves A and shares C's frame.
    views[1]->window()->setGeometry(QRect(screens[1]->geometry().topLeft(), screens[2]->geometry().size()));
    settle();
    CHILD_CHECK(!views[0]->sharesFrameWith(*views[1]));
    CHILD_CHECK(views[1]->sharesFrameWith(*views[2]));
    // Docked, every full-screen panel stops painting.
    ctl->minimize();
    settle();
    for (SceneView *v : views)
        CHILD_CHECK(!v->isAnimating());
    ctl->finish(false, CountdownWindowController::FinishReason::userCancelled);
    return 0;
}

TEST(CountdownPanels, PanelsOfOneSizeShareTheirFrame)
{
    expectChildOnScreens(QStringLiteral("sharedFrames"), {{"A", 0, 0, 1280, 720, 1},
                                                          {"B", 1280, 0, 1280, 720, 1},
                                                          {"C", 2560, 0, 1024, 768, 1},
                                                          {"D", 3584, 0, 1280, 720, 2}});
}

// Under X11: the window-manager hints of a mapped panel, read back with the X tools.
MIVORA_TEST_CHILD(panelHints)
{
    CHILD_CHECK(QGuiApplication::platformName() == QLatin1String("xcb"));
    auto *content = new QWidget;
    auto *panel = new NonactivatingPanel(content);
    panel->setGeometry(100, 100, 400, 300);
    panel->orderFront();
    CHILD_CHECK(QTest::qWaitForWindowExposed(panel, 5000));
    const QString id = QString::number(panel->winId());
    const auto run = [](const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    const QString props = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE"),
                                                        QStringLiteral("_NET_WM_DESKTOP")});
    std::fprintf(stderr, "%s", qPrintable(props));
    CHILD_CHECK(props.contains(QLatin1String("_NET_WM_STATE_ABOVE")));
    CHILD_CHECK(props.contains(QLatin1String("_NET_WM_STATE_STICKY")));
    CHILD_CHECK(props.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
    CHILD_CHECK(props.contains(QLatin1String("_NET_WM_DESKTOP(CARDINAL) = 4294967295")));
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id, QStringLiteral("-all")});
    std::fprintf(stderr, "%s", qPrintable(info));
    CHILD_CHECK(info.contains(QLatin1String("Override Redirect State: no")));
    CHILD_CHECK(info.contains(QLatin1String("Map State: IsViewable")));
    // Shown without taking the focus.
    CHILD_CHECK(QGuiApplication::focusWindow() == nullptr);
    delete panel;
    return 0;
}

namespace {
// Runs a child on a private X server with no window manager and no
// compositor; -displayfd reports the display it took. Empty: it ran.
std::string runOnPrivateX(const QString &child)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000))
        return "Xvfb did not start";
    QByteArray display;
    QElapsedTimer t;
    t.start();
    while (!display.contains('\n') && t.elapsed() < 10000) {
        server.waitForReadyRead(200);
        display += server.readAllStandardOutput();
    }
    if (!display.contains('\n')) {
        server.kill();
        server.waitForFinished(5000);
        return "Xvfb did not start";
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QByteArray output;
    const int rc = TestEnv::runChild(child, env, &output);
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    return rc == 0 ? std::string() : "exit " + std::to_string(rc) + ": " + output.toStdString();
}
}  // namespace

TEST(CountdownPanels, WindowManagerHintsUnderX11)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        GTEST_SKIP() << "needs Xvfb, xprop and xwininfo";
    EXPECT_EQ(runOnPrivateX(QStringLiteral("panelHints")), std::string());
}

MIVORA_TEST_CHILD(cardsWithoutCompositor)
{
    CHILD_CHECK(QGuiApplication::platformName() == QLatin1String("xcb"));
    CHILD_CHECK(!NonactivatingPanel::desktopComposites());
    FakeClock clock;
    auto settings = makeTestSettings();
    WidgetPanelFactory factory(settings.get());
    Meeting m;
    m.id = QStringLiteral("x@1");
    m.title = QStringLiteral("Standup");
    auto model = makeSharedViewModel(m, CountdownViewModel::Kind::meeting, 30, clock);
    const struct {
        PanelFactory::Kind kind;
        QRect frame;
    } cards[] = {{PanelFactory::Kind::mini, QRect(900, 600, 292, 164)},
                 {PanelFactory::Kind::compactCard, QRect(900, 400, 348, 190)}};
    for (const auto &card : cards) {
        auto panel = factory.makePanel(card.kind, card.frame, nullptr, model);
        panel->orderFront();
        NonactivatingPanel *window = shownPanels().value(0);
        CHILD_CHECK(window);
        CHILD_CHECK(QTest::qWaitForWindowExposed(window, 5000));
        // Nothing would blend the transparent corners: the window is opaque and cut to the card.
        CHILD_CHECK(window->isShaped());
        CHILD_CHECK(!window->testAttribute(Qt::WA_TranslucentBackground));
        const QRegion shape = window->mask();
        CHILD_CHECK(!shape.isEmpty());
        const QRect bounds = shape.boundingRect();
        CHILD_CHECK(bounds.right() <= window->width() - 14 && bounds.bottom() <= window->height() - 14);
        CHILD_CHECK(!shape.contains(bounds.topLeft()));  // a rounded corner
        CHILD_CHECK(shape.contains(bounds.center()));
        // What the screen shows inside the card is the card's colour, never black.
        settle();
        QTest::qWait(100);
        const QImage shot = window->screen()->grabWindow(0).toImage();
        const QColor inside = shot.pixelColor(window->geometry().topLeft() + bounds.topLeft() + QPoint(4, 30));
        CHILD_CHECK(inside.lightness() > 15);
        // No fade to wait for: it is gone at once.
        const QPointer<NonactivatingPanel> gone(window);
        std::exchange(panel, nullptr).release()->retire(true);
        CHILD_CHECK(!gone || !gone->isVisible());
        settle();
    }
    return 0;
}

// With a compositor the cards stay translucent, unshaped, and fade.
TEST(CountdownPanels, CardsWithACompositorBlendAndFade)
{
    NonactivatingPanel::setDesktopCompositesForTesting(true);
    FakeClock clock;
    auto settings = makeTestSettings();
    WidgetPanelFactory factory(settings.get());
    Meeting m;
    m.id = QStringLiteral("x@1");
    auto model = makeSharedViewModel(m, CountdownViewModel::Kind::meeting, 30, clock);
    auto panel = factory.makePanel(PanelFactory::Kind::mini, QRect(100, 100, 292, 164), nullptr, model);
    panel->orderFront();
    NonactivatingPanel *window = shownPanels().value(0);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isShaped());
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window->mask().isEmpty());
    const QPointer<NonactivatingPanel> fading(window);
    std::exchange(panel, nullptr).release()->retire(true);
    EXPECT_TRUE(fading && fading->isVisible());  // fading out
    for (int i = 0; i < 100 && fading; ++i) {
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(fading);
    NonactivatingPanel::setDesktopCompositesForTesting(std::nullopt);
}

TEST(CountdownPanels, CardsWithoutACompositorAreShapedAndDoNotFade)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "needs Xvfb";
    EXPECT_EQ(runOnPrivateX(QStringLiteral("cardsWithoutCompositor")), std::string());
}

TEST(NonactivatingPanel, EscPostsTheEscapeNotificationQueued)
{
    NonactivatingPanel panel(new QWidget);
    int posted = 0;
    QObject::connect(&AppEvents::shared(), &AppEvents::countdownEscape, [&] { ++posted; });
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&panel, &esc);
    // Queued: whoever hears it may delete this panel, never inside its key handler.
    EXPECT_EQ(posted, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 1);
    // Ctrl+Esc is the decline shortcut of the countdown, not Esc.
    QKeyEvent ctrlEsc(QEvent::KeyPress, Qt::Key_Escape, Qt::ControlModifier);
    QApplication::sendEvent(&panel, &ctrlEsc);
    QCoreApplication::processEvents();
    EXPECT_EQ(posted, 1);
    // A retired panel takes no input and goes away.
    QPointer<NonactivatingPanel> gone(new NonactivatingPanel(new QWidget));
    gone->retire(true);
    EXPECT_FALSE(gone->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}
