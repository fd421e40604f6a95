#include "app/TimeChangeWatcher.h"

#include "model/Log.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// A clock set many times a second (a host's time sync stepping a virtual
// machine's clock) would otherwise wake the program at each step; a second
// is finer than anything the scheduler decides.
constexpr std::chrono::milliseconds kHold{1000};

}  // namespace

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
    listen(kHold);
}

TimeChangeWatcher::TimeChangeWatcher(int fd, std::chrono::milliseconds hold, QObject *parent)
    : QObject(parent), fd_(fd), ownTimer_(false)
{
    if (fd_ >= 0)
        listen(hold);
}

TimeChangeWatcher::~TimeChangeWatcher()
{
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

void TimeChangeWatcher::listen(std::chrono::milliseconds hold)
{
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TimeChangeWatcher::readChange);
    hold_.setSingleShot(true);
    hold_.setInterval(hold);
    // The fd kept every set made meanwhile: one read tells whether there was any.
    connect(&hold_, &QTimer::timeout, this, [this] {
        notifier_->setEnabled(true);
        readChange();
    });
}

void TimeChangeWatcher::readChange()
{
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(fd_, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    // ECANCELED: the clock was set. Anything else: the far-off moment came; arm again either way.
    // Not listened to while held, so further sets wake nothing until the hold ends; a timer that
    // cannot be armed again is not listened to any more.
    notifier_->setEnabled(false);
    if (!ownTimer_ || arm())
        hold_.start();
    Q_EMIT timeChanged();
}

bool TimeChangeWatcher::arm()
{
    itimerspec spec{};
    // Decades ahead, yet within what the kernel accepts.
    spec.it_value.tv_sec = ::time(nullptr) + time_t(40) * 365 * 86400;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}
