#include "app/TimeChangeWatcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

void setClock(int fd)
{
    const std::uint64_t one = 1;
    ASSERT_EQ(::write(fd, &one, sizeof one), ssize_t(sizeof one));
}

}  // namespace

// A clock set many times a second is told at once, then at most once per hold with
// every set made meanwhile, and a quiet hold tells nothing.
TEST(TimeChangeWatcher, ABurstOfSetsIsToldAtOnceAndThenOncePerHold)
{
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    const int writer = ::dup(fd);
    TimeChangeWatcher watcher(fd, 300ms);
    QSignalSpy told(&watcher, &TimeChangeWatcher::timeChanged);

    setClock(writer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, 5000));

    // More sets inside the hold: nothing until it ends, then one.
    QElapsedTimer held;
    held.start();
    for (int i = 0; i < 5; ++i) {
        setClock(writer);
        QTest::qWait(30);
    }
    if (held.elapsed() < 250)
        EXPECT_EQ(told.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 2; }, 5000));

    // That hold passes without a set: nothing more is told.
    QTest::qWait(700);
    EXPECT_EQ(told.count(), 2);

    // A later set is told at once again.
    setClock(writer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 3; }, 5000));
    ::close(writer);
}

TEST(TimeChangeWatcher, WatchesTheRealClock)
{
    TimeChangeWatcher watcher;
    EXPECT_TRUE(watcher.isWatching());
}
