#include "support/ProgramSandbox.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace {
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(50);
    return done();
}
}  // namespace

// The panel starts after the program, as at login: the icon still docks, and
// the popover then opens under it and closes on Esc.
TEST(ProgramEndToEnd, TrayIconDocksLateAndThePopoverOpensUnderIt)
{
    Sandbox::Home home{TestEnv::root() + QStringLiteral("/e2e-tray")};
    QString why;
    Sandbox::XServer x;
    if (!x.start(&why, /*withTray=*/false))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(home.prepare("{\"mivora.hasOnboarded\":{\"bool\":true},\"mivora.launchAtLogin\":{\"bool\":false},"
                             "\"mivora.alertSound\":{\"string\":\"off\"}}"));
    ASSERT_TRUE(home.isolateNames());
    if (!home.sandboxWorks(&why))
        GTEST_SKIP() << why.toStdString();
    Sandbox::XProbe probe(x.display());
    ASSERT_TRUE(probe.ok());

    QProcess mivora;
    ASSERT_TRUE(home.launch(mivora, x.display(), QStringLiteral(MIVORA_BINARY)));
    const qint64 pid = mivora.processId();
    const auto log = [&] { return home.log(); };
    struct Stop {
        QProcess &p;
        ~Stop() { Sandbox::stop(p); }
    } stopAtEnd{mivora};

    // No tray yet: the popover opens as a window; Esc closes it.
    ASSERT_TRUE(waitFor([&] { return probe.shownTopLevelWindowOf(pid).has_value(); }, 20000)) << log();
    probe.pressKey(*probe.shownTopLevelWindowOf(pid), 9);
    ASSERT_TRUE(waitFor([&] { return !probe.shownTopLevelWindowOf(pid); }, 5000)) << log();

    ASSERT_TRUE(x.startTray());
    ASSERT_TRUE(waitFor([&] { return probe.dockedIconOf(pid).has_value(); }, 20000)) << "the icon never docked\n"
                                                                                   << log();
    // A second launch asks the running one for its popover, now as a tray popover under the icon.
    QProcess second;
    ASSERT_TRUE(home.launch(second, x.display(), QStringLiteral(MIVORA_BINARY)));
    ASSERT_TRUE(second.waitForFinished(20000));
    ASSERT_TRUE(waitFor([&] { return probe.shownTopLevelWindowOf(pid).has_value(); }, 5000)) << log();
    const QRect iconRect = probe.dockedIconOf(pid)->second;
    const QRect popover = probe.shownTopLevelsOf(pid).first();
    EXPECT_EQ(popover.width(), 320);
    EXPECT_NEAR(popover.top(), iconRect.bottom() + 1 + 4, 6) << "the popover opens under the icon";
    probe.pressKey(*probe.shownTopLevelWindowOf(pid), 9);
    EXPECT_TRUE(waitFor([&] { return !probe.shownTopLevelWindowOf(pid); }, 5000)) << log();
    EXPECT_EQ(mivora.state(), QProcess::Running) << log();
}
