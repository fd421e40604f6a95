#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QSocketNotifier;

// Tells when the wall clock was set or the machine resumed from suspend: both
// move time in a way the program's timers, which count steady time, never see.
// Costs nothing while neither happens: the kernel wakes it.
class TimeChangeWatcher final : public QObject {
    Q_OBJECT
public:
    explicit TimeChangeWatcher(QObject *parent = nullptr);
    // Watches `fd` (taken over) instead of a wall-clock timer of its own: anything to read counts as
    // a set clock. Lets a test stand in an eventfd for a clock it cannot set.
    TimeChangeWatcher(int fd, std::chrono::milliseconds hold, QObject *parent = nullptr);
    ~TimeChangeWatcher() override;

    bool isWatching() const { return fd_ >= 0; }

Q_SIGNALS:
    void timeChanged();

private:
    void listen(std::chrono::milliseconds hold);
    void readChange();
    bool arm();

    int fd_ = -1;
    bool ownTimer_ = true;
    QSocketNotifier *notifier_ = nullptr;
    QTimer hold_;
};
