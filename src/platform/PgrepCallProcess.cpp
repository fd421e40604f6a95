/*
 * Answers whether a process with an exact name exists by running pgrep and reading its exit code.
 */
#include "platform/PgrepCallProcess.h"

#include <QElapsedTimer>
#include <QProcess>

PgrepCallProcess::PgrepCallProcess(QString program, int deadlineMs) : program_(std::move(program)), deadlineMs_(deadlineMs)
{
}

bool PgrepCallProcess::isProcessRunning(const QString &exactName)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // waitFor* block on the child's descriptors without running an event loop,
    // so the scheduler's tick cannot re-enter here.
    process.start(program_, {QStringLiteral("-x"), exactName});
    if (!process.waitForStarted(deadlineMs_))
        return false;
    // Start and finish share one deadline: if starting took 100 of 300 ms, 200 remain. The floor
    // of 1 matters because -1 would make QProcess wait without limit.
    const int left = std::max<int>(1, deadlineMs_ - int(timer.elapsed()));
    if (!process.waitForFinished(left)) {
        process.kill();
        // Gives the killed child a moment to be reaped.
        process.waitForFinished(50);
        return false;
    }
    // pgrep exits with 0 when a process matched and with 1 when none did.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
