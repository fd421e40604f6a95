#pragma once

#include "model/Preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sys/stat.h>
#include <unistd.h>

// What every flush to the disk saw: which file or folder was flushed (its inode: the
// writer's temporary may have no name yet), what it held, and what the preferences file
// held at that moment.
struct SyncCall {
    ino_t inode;
    bool isFolder;
    QByteArray flushedContent;
    QByteArray finalFileThen;
};
inline QList<SyncCall> g_syncCalls;
inline QString g_watchedPath;

inline QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

inline int recordingSync(int fd)
{
    struct stat st {};
    ::fstat(fd, &st);
    const bool isFolder = S_ISDIR(st.st_mode);
    const QByteArray content = isFolder ? QByteArray() : contentOf(QStringLiteral("/proc/self/fd/%1").arg(fd));
    g_syncCalls.append({st.st_ino, isFolder, content, contentOf(g_watchedPath)});
    return ::fsync(fd);
}

struct RecordSyncs {
    explicit RecordSyncs(const QString &path)
    {
        g_syncCalls.clear();
        g_watchedPath = path;
        previous = Preferences::setSyncFunction(recordingSync);
    }
    ~RecordSyncs() { Preferences::setSyncFunction(previous); }
    QList<SyncCall> fileSyncs() const
    {
        QList<SyncCall> out;
        for (const SyncCall &c : g_syncCalls)
            if (!c.isFolder)
                out.append(c);
        return out;
    }
    Preferences::SyncFunction previous;
};
