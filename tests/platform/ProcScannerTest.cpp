/*
 * Runs the process probes against made-up /proc trees in temporary folders, and the pgrep wrapper
 * against real child processes. Each /proc test fills a ProcTree and hands its root path to a
 * probe, which reads that tree instead of the system's own. The expected answers therefore do not
 * depend on what else the machine is running.
 */
#include "platform/PgrepCallProcess.h"
#include "platform/ProcScanner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A fake /proc: one folder per process with comm, an exe link and fd links.
struct ProcTree {
    QTemporaryDir dir;
    // The link targets need not exist, since a symbolic link may dangle. An empty exe leaves the
    // link out, and fds are numbered from 0 in list order. It has to return void because
    // ASSERT_TRUE leaves with a bare return.
    void process(int pid, const QString &comm, const QString &exe = {}, const QStringList &fds = {})
    {
        const QString p = dir.filePath(QString::number(pid));
        QDir().mkpath(p + QStringLiteral("/fd"));
        QFile f(p + QStringLiteral("/comm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(comm.toUtf8() + '\n');
        if (!exe.isEmpty())
            QFile::link(exe, p + QStringLiteral("/exe"));
        for (int i = 0; i < fds.size(); ++i)
            QFile::link(fds[i], p + QStringLiteral("/fd/") + QString::number(i));
    }
};

TEST(ProcScanner, NamesRunningApplicationsByBundleIdentifier)
{
    ProcTree proc;
    proc.process(10, QStringLiteral("chromium"), QStringLiteral("/usr/lib/chromium/chromium"));
    // Linux cuts comm to 15 characters, and this one names no browser, so com.brave.browser can
    // only come from the exe link.
    proc.process(11, QStringLiteral("ThreadPoolForeg"), QStringLiteral("/opt/brave.com/brave/brave"));  // thread-named comm
    proc.process(12, QStringLiteral("zoom"));                                                            // exe unreadable
    proc.process(13, QStringLiteral("bash"), QStringLiteral("/usr/bin/bash"));
    proc.process(14, QStringLiteral("firefox-esr"), QStringLiteral("/usr/lib/firefox-esr/firefox-esr"));
    QDir().mkpath(proc.dir.filePath(QStringLiteral("self")));  // non-numeric entries are not processes
    QDir().mkpath(proc.dir.filePath(QStringLiteral("sys/msedge")));

    ProcApplicationsProbe probe(proc.dir.path());
    // Five processes give four identifiers: bash has none, and the msedge folder under sys adds
    // nothing.
    EXPECT_EQ(probe.runningApplicationIds(),
              (QSet<QString>{"com.google.chrome", "com.brave.browser", "us.zoom.xos", "org.mozilla.firefox"}));
    EXPECT_TRUE(ProcApplicationsProbe(proc.dir.filePath(QStringLiteral("missing"))).runningApplicationIds().isEmpty());
}

TEST(ProcScanner, CameraHeldByAnotherProcess)
{
    ProcTree proc;
    proc.process(20, QStringLiteral("bash"), {}, {QStringLiteral("/dev/pts/0"), QStringLiteral("/dev/null")});
    proc.process(30, QStringLiteral("mivora"), {}, {QStringLiteral("/dev/video0")});
    EXPECT_FALSE(ProcCameraProbe(proc.dir.path(), 300, 30).isCameraInUse());  // our own descriptor
    // The socket at descriptor 0 must not end the search: the camera is at descriptor 1, and it is
    // video2 rather than video0.
    proc.process(40, QStringLiteral("zoom"), {}, {QStringLiteral("socket:[123]"), QStringLiteral("/dev/video2")});
    EXPECT_TRUE(ProcCameraProbe(proc.dir.path(), 300, 30).isCameraInUse());
}

TEST(PgrepCallProcess, FindsAProcessByExactName)
{
    if (!QFile::exists(QStringLiteral("/usr/bin/pgrep")))
        GTEST_SKIP() << "no pgrep";
    QProcess sleeper;
    sleeper.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    PgrepCallProcess pgrep(QStringLiteral("/usr/bin/pgrep"), 5000);  // a busy machine may be slow
    EXPECT_TRUE(pgrep.isProcessRunning(QStringLiteral("sleep")));
    EXPECT_FALSE(pgrep.isProcessRunning(QStringLiteral("slee")));  // exact match only
    EXPECT_FALSE(pgrep.isProcessRunning(QStringLiteral("CptHost-not-here")));
    sleeper.kill();
    sleeper.waitForFinished();
}

TEST(PgrepCallProcess, MissingOrHangingProgramAnswersFalse)
{
    EXPECT_FALSE(PgrepCallProcess(QStringLiteral("/nonexistent/pgrep")).isProcessRunning(QStringLiteral("x")));

    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("hang"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // With exec, sleep takes over the shell's process, so killing the started program leaves no
    // sleep behind.
    f.write("#!/bin/sh\nexec sleep 30\n");
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(PgrepCallProcess(script, 100).isProcessRunning(QStringLiteral("x")));
    EXPECT_LT(t.elapsed(), 10000);  // given up, not waited for
}

}  // namespace
