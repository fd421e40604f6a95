#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the wall clock was set or the machine resumed from suspend: both
// move time in a way the program's timers, which count steady time, never see.
// Costs nothing while neither happens: the kernel wakes it.
class TimeChangeWatcher final : public QObject {
    Q_OBJECT
public:
    explicit TimeChangeWatcher(QObject *parent = nullptr);
    ~TimeChangeWatcher() override;

    bool isWatching() const { return fd_ >= 0; }

Q_SIGNALS:
    void timeChanged();

private:
    bool arm();

    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
};
