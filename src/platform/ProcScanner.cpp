/*
 * Answers two questions by walking the process directories under a proc root: which known
 * applications run, and whether another process holds a video device open. Both probes list the
 * processes afresh on each call and keep no result. Each has a time budget, checked between steps,
 * so a busy machine gives an incomplete answer and not a long stall. The root is a parameter, so
 * another directory tree of the same form can stand in for it.
 */
#include "platform/ProcScanner.h"

#include "platform/LinuxApplications.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The numeric entries of the proc root: one per process.
QStringList processDirs(const QString &root)
{
    QStringList pids;
    const QStringList entries = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        // Only the success flag matters here: it drops entries such as "self" and "sys".
        entry.toLongLong(&ok);
        if (ok)
            pids.append(entry);
    }
    return pids;
}

QString readComm(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The kernel ends comm with a newline, which trimming removes.
    return QString::fromUtf8(file.read(64)).trimmed();
}

}  // namespace

ProcApplicationsProbe::ProcApplicationsProbe(QString procRoot, int deadlineMs)
    : root_(std::move(procRoot)), deadlineMs_(deadlineMs)
{
}

// On a timeout, the applications found so far are returned. Several processes of one application
// leave a single entry.
QSet<QString> ProcApplicationsProbe::runningApplicationIds()
{
    QElapsedTimer timer;
    timer.start();
    QSet<QString> ids;
    for (const QString &pid : processDirs(root_)) {
        if (timer.elapsed() > deadlineMs_)
            break;
        const QString dir = root_ + QLatin1Char('/') + pid;
        // The executable's own name is exact; comm (cut at 15 characters) covers
        // processes whose exe link we may not read.
        const QString exe = QFileInfo(QFile::symLinkTarget(dir + QStringLiteral("/exe"))).fileName();
        QString id = LinuxApplications::idForExecutable(exe);
        if (id.isEmpty())
            id = LinuxApplications::idForExecutable(readComm(dir + QStringLiteral("/comm")));
        // Identifiers leave in lower case, so a caller must look for "com.google.chrome".
        if (!id.isEmpty())
            ids.insert(id.toLower());
    }
    return ids;
}

// A negative ownPid stands for the current process.
ProcCameraProbe::ProcCameraProbe(QString procRoot, int deadlineMs, qint64 ownPid)
    : root_(std::move(procRoot)), deadlineMs_(deadlineMs), ownPid_(ownPid < 0 ? qint64(::getpid()) : ownPid)
{
}

bool ProcCameraProbe::isCameraInUse()
{
    QElapsedTimer timer;
    timer.start();
    const QString own = QString::number(ownPid_);
    for (const QString &pid : processDirs(root_)) {
        // A device this process has opened itself does not count as use.
        if (pid == own)
            continue;
        const QString fdDir = root_ + QLatin1Char('/') + pid + QStringLiteral("/fd");
        // Other users' descriptors are unreadable and simply skipped.
        const QStringList fds = QDir(fdDir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // QDir::System is needed in the listing, because descriptors of sockets and pipes appear
        // as links without an existing target.
        for (const QString &fd : fds) {
            // Running out of time also answers false, so false can mean that nothing was found
            // yet.
            if (timer.elapsed() > deadlineMs_)
                return false;
            const QByteArray target = QFile::encodeName(fdDir + QLatin1Char('/') + fd);
            char buffer[256];
            // readlink adds no terminating zero, so the length is passed on below. A target longer
            // than 255 bytes is cut, which does not affect a test of its beginning.
            const ssize_t n = ::readlink(target.constData(), buffer, sizeof buffer - 1);
            if (n <= 0)
                continue;
            if (QByteArray(buffer, int(n)).startsWith("/dev/video"))
                return true;
        }
    }
    return false;
}
