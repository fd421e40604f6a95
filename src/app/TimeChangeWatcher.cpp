#include "app/TimeChangeWatcher.h"

#include "model/Log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

TimeChangeWatcher::TimeChangeWatcher(QObject *parent) : QObject(parent)
{
    // A wall-clock timer set far ahead that the kernel cancels whenever the
    // clock is set, including the correction after a resume.
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0 || !arm()) {
        Log::line(QStringLiteral("[Mivora] app: cannot watch for changes of the wall clock"));
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        const ssize_t n = ::read(fd_, &expirations, sizeof expirations);
        if (n < 0 && errno == EAGAIN)
            return;
        // ECANCELED: the clock was set. Anything else: the far-off moment came; arm again either way.
        if (!arm())
            notifier_->setEnabled(false);
        Q_EMIT timeChanged();
    });
}

TimeChangeWatcher::~TimeChangeWatcher()
{
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

bool TimeChangeWatcher::arm()
{
    itimerspec spec{};
    // Decades ahead, yet within what the kernel accepts.
    spec.it_value.tv_sec = ::time(nullptr) + time_t(40) * 365 * 86400;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}
