#include "app/ZoneChangeWatcher.h"

#include "model/Log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

ZoneChangeWatcher::ZoneChangeWatcher(const QString &folder, QObject *parent) : QObject(parent)
{
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The folder, not the files: a zone is changed by putting a new link or file in place.
    constexpr uint32_t kChanges = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM;
    if (fd_ < 0 || ::inotify_add_watch(fd_, folder.toLocal8Bit().constData(), kChanges | IN_ONLYDIR) < 0) {
        Log::line(QStringLiteral("[Mivora] app: cannot watch for changes of the time zone"));
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ZoneChangeWatcher::readEvents);
}

ZoneChangeWatcher::~ZoneChangeWatcher()
{
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

// Everything that came, read at once; told once when any of it touched a zone file.
void ZoneChangeWatcher::readEvents()
{
    bool zone = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                zone = true;  // some were lost: one of them may have been the zone
            } else if (event->mask & IN_IGNORED) {
                notifier_->setEnabled(false);  // the folder went away
            } else if (event->len > 0) {
                const char *name = event->name;
                zone = zone || std::strcmp(name, "localtime") == 0 || std::strcmp(name, "timezone") == 0;
            }
        }
    }
    if (zone)
        Q_EMIT zoneChanged();
}
