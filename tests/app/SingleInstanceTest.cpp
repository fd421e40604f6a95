#include "app/SingleInstance.h"
#include "launcher/HandOff.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>

// A process that tries to become the instance: prints its outcome, then, when
// it runs, prints "show" for every request and quits after holdMs.
// Arguments: runtimeDir holdMs relaunch(0/1) maxWaits
MIVORA_TEST_CHILD(instanceHolder)
{
    SingleInstance::Options options;
    options.runtimeDir = args.value(0);
    options.relaunch = args.value(2) == QLatin1String("1");
    options.maxWaits = args.value(3, QStringLiteral("50")).toInt();
    SingleInstance::Outcome outcome;
    auto instance = SingleInstance::acquire(options, &outcome);
    const char *names[] = {"primary", "handedOff", "stillRunning"};
    std::printf("%s\n", names[int(outcome)]);
    std::fflush(stdout);
    if (!instance)
        return 0;
    QObject::connect(instance.get(), &SingleInstance::showRequested, [] {
        std::printf("show\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(args.value(1).toInt(), qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

namespace {

struct Child {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString output;

    void start(const QStringList &args)
    {
        process->start(TestEnv::childProgram(), TestEnv::childArguments(QStringLiteral("instanceHolder"), args));
        ASSERT_TRUE(process->waitForStarted(5000));
    }
    // Waits until the output holds the line, or the deadline passes.
    bool waitForLine(const QString &line, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            output += QString::fromUtf8(process->readAllStandardOutput());
            if (output.split(QLatin1Char('\n')).contains(line))
                return true;
            if (process->state() == QProcess::NotRunning && !process->bytesAvailable())
                return output.split(QLatin1Char('\n')).contains(line);
            process->waitForReadyRead(50);
        }
        return false;
    }
    int finish(int ms = 10000)
    {
        process->waitForFinished(ms);
        output += QString::fromUtf8(process->readAllStandardOutput());
        return process->exitCode();
    }
    ~Child()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
};

QString runtimeDir(QTemporaryDir &dir)
{
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir.path();
}

}  // namespace

TEST(SingleInstance, SecondLaunchAsksTheRunningOneForItsPopoverAndQuits)
{
    QTemporaryDir dir;
    const QString run = runtimeDir(dir);
    Child first;
    first.start({run, QStringLiteral("20000"), QStringLiteral("0")});
    ASSERT_TRUE(first.waitForLine(QStringLiteral("primary")));

    for (int i = 0; i < 2; ++i) {
        Child second;
        second.start({run, QStringLiteral("0"), QStringLiteral("0")});
        EXPECT_EQ(second.finish(), 0);
        EXPECT_TRUE(second.output.contains(QStringLiteral("handedOff"))) << second.output.toStdString();
    }
    EXPECT_TRUE(first.waitForLine(QStringLiteral("show")));
    QElapsedTimer t;
    t.start();
    while (first.output.count(QStringLiteral("show")) < 2 && t.elapsed() < 5000)
        first.waitForLine(QStringLiteral("never"), 100);
    EXPECT_EQ(first.output.count(QStringLiteral("show")), 2);

    // A crashed instance leaves its lock and socket behind; the next launch takes over.
    first.process->kill();
    first.finish();
    Child third;
    // Held long enough for the next launch to start on a loaded machine; killed at the end.
    third.start({run, QStringLiteral("20000"), QStringLiteral("0")});
    EXPECT_TRUE(third.waitForLine(QStringLiteral("primary")));
    Child fourth;
    fourth.start({run, QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(fourth.finish(), 0);
    EXPECT_TRUE(fourth.output.contains(QStringLiteral("handedOff")));
    EXPECT_TRUE(third.waitForLine(QStringLiteral("show")));
}

// Only its user may connect, and only the request line asks for anything:
// other lines are passed over, a line longer than ours ends the conversation.
TEST(SingleInstance, TheSocketTakesOnlyItsUsersRequestLine)
{
    QTemporaryDir dir;
    SingleInstance::Options options;
    options.runtimeDir = runtimeDir(dir);
    SingleInstance::Outcome outcome;
    auto instance = SingleInstance::acquire(options, &outcome);
    ASSERT_EQ(outcome, SingleInstance::Outcome::primary);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(instance->socketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u) << "others may connect";
    // Bound elsewhere and moved into place: nothing else is left in the folder.
    EXPECT_EQ(QDir(options.runtimeDir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("app.mivora.Mivora.lock"), QStringLiteral("app.mivora.Mivora.socket")}));
    int shown = 0;
    QObject::connect(instance.get(), &SingleInstance::showRequested, [&] { ++shown; });

    struct Case {
        const char *name;
        QList<QByteArray> writes;
        int shows;
        bool hungUp;
    };
    const Case cases[] = {
        {"the request", {"show-popover\n"}, 1, false},
        {"in two pieces", {"show-", "popover\n"}, 1, false},
        {"twice in one go", {"show-popover\nshow-popover\n"}, 2, false},
        {"after another line", {"hello\nshow-popover\n"}, 1, false},
        {"without its line end", {"show-popover"}, 0, false},
        {"after a line longer than ours", {QByteArray(100, 'x'), "show-popover\n"}, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shown = 0;
        QLocalSocket peer;
        peer.connectToServer(instance->socketPath());
        ASSERT_TRUE(peer.waitForConnected(2000));
        for (const QByteArray &piece : c.writes) {
            peer.write(piece);
            if (peer.state() == QLocalSocket::ConnectedState)
                peer.waitForBytesWritten(1000);
            QTest::qWait(50);
        }
        QTest::qWaitFor([&] { return shown >= c.shows && (!c.hungUp || peer.state() != QLocalSocket::ConnectedState); },
                        2000);
        QTest::qWait(50);
        EXPECT_EQ(shown, c.shows);
        EXPECT_EQ(peer.state() == QLocalSocket::ConnectedState, !c.hungUp);
    }

    // Gone with the instance: the socket first, then the lock.
    const QString socket = instance->socketPath();
    instance.reset();
    EXPECT_FALSE(QFile::exists(socket));
    EXPECT_FALSE(QFile::exists(options.runtimeDir + QStringLiteral("/app.mivora.Mivora.lock")));
}

TEST(SingleInstance, HandOffBeforeStartReachesOnlyALiveInstance)
{
    QTemporaryDir dir;
    const QString run = runtimeDir(dir);
    const QByteArray runPath = QFile::encodeName(run);
    const char *ask = runPath.constData();
    char program[] = "mivora";
    char relaunch[] = "--relaunch";
    char *plain[] = {program, nullptr};
    char *relaunching[] = {program, relaunch, nullptr};

    // Nobody there: this launch goes on to start in full.
    EXPECT_FALSE(HandOff::askRunningInstance(1, plain, ask));

    Child first;
    first.start({run, QStringLiteral("20000"), QStringLiteral("0")});
    ASSERT_TRUE(first.waitForLine(QStringLiteral("primary")));
    // A relaunch waits for the old instance instead of asking it.
    EXPECT_FALSE(HandOff::askRunningInstance(2, relaunching, ask));
    EXPECT_TRUE(HandOff::askRunningInstance(1, plain, ask));
    EXPECT_TRUE(first.waitForLine(QStringLiteral("show")));
    EXPECT_EQ(first.output.count(QStringLiteral("show")), 1);

    // A crashed instance's socket is left behind and answers nobody.
    first.process->kill();
    first.finish();
    ASSERT_TRUE(QFile::exists(run + QStringLiteral("/app.mivora.Mivora.socket")));
    EXPECT_FALSE(HandOff::askRunningInstance(1, plain, ask));
}

TEST(SingleInstance, RelaunchWaitsForTheOldInstanceThenRuns)
{
    QTemporaryDir dir;
    const QString run = runtimeDir(dir);
    Child old;
    old.start({run, QStringLiteral("800"), QStringLiteral("0")});
    ASSERT_TRUE(old.waitForLine(QStringLiteral("primary")));
    QElapsedTimer waited;
    waited.start();
    Child fresh;
    fresh.start({run, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("50")});
    EXPECT_TRUE(fresh.waitForLine(QStringLiteral("primary")));
    EXPECT_GE(waited.elapsed(), 300);
    EXPECT_EQ(old.finish(), 0);
}

TEST(SingleInstance, RelaunchGivesUpWhenTheOldInstanceStays)
{
    QTemporaryDir dir;
    const QString run = runtimeDir(dir);
    Child old;
    old.start({run, QStringLiteral("20000"), QStringLiteral("0")});
    ASSERT_TRUE(old.waitForLine(QStringLiteral("primary")));
    QElapsedTimer waited;
    waited.start();
    Child fresh;
    fresh.start({run, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5")});
    EXPECT_EQ(fresh.finish(), 0);
    EXPECT_TRUE(fresh.output.contains(QStringLiteral("stillRunning")));
    EXPECT_GE(waited.elapsed(), 500);
    // It never asked the old instance for anything.
    EXPECT_FALSE(old.waitForLine(QStringLiteral("show"), 300));
}

TEST(SingleInstance, TheProgramItselfRunsOnce)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/mivora"));
    if (!QFile::exists(program))
        GTEST_SKIP() << "mivora not built next to the tests";
    QTemporaryDir dir;
    const QString run = runtimeDir(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    QElapsedTimer t;
    t.start();
    // Listening, not only bound: the socket takes connections.
    const auto listening = [&] {
        QLocalSocket probe;
        probe.connectToServer(run + QStringLiteral("/app.mivora.Mivora.socket"));
        return probe.waitForConnected(100);
    };
    while (!listening() && t.elapsed() < 20000)
        first.waitForFinished(50);
    ASSERT_EQ(first.state(), QProcess::Running);

    // The second launch builds nothing before it asks: with no display at all it still hands off.
    QProcessEnvironment secondEnv = env;
    secondEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    secondEnv.remove(QStringLiteral("DISPLAY"));
    secondEnv.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess second;
    second.setProcessEnvironment(secondEnv);
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // The launcher loads nothing to hand off: a copy without the program library beside it still does,
    // and says which file it misses once there is no instance to ask.
    QTemporaryDir alone;
    const QString launcher = alone.filePath(QStringLiteral("bin/mivora"));
    ASSERT_TRUE(QDir().mkpath(alone.filePath(QStringLiteral("bin"))));
    ASSERT_TRUE(QFile::copy(program, launcher));
    QProcess lone;
    lone.setProcessEnvironment(secondEnv);
    lone.start(launcher, {});
    ASSERT_TRUE(lone.waitForFinished(20000));
    EXPECT_EQ(lone.exitCode(), 0) << lone.readAllStandardError().toStdString();

    first.terminate();
    EXPECT_TRUE(first.waitForFinished(10000));
    lone.start(launcher, {});
    ASSERT_TRUE(lone.waitForFinished(20000));
    EXPECT_EQ(lone.exitCode(), 1);
    EXPECT_TRUE(lone.readAllStandardError().contains("lib/mivora/libmivora-program.so"));
}
