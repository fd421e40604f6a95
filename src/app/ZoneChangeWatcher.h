#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// Tells when the system's time zone was changed: /etc/localtime replaced (as
// timedatectl and the desktop's settings do) or /etc/timezone rewritten. Costs
// nothing while the folder is left alone: the kernel wakes it.
class ZoneChangeWatcher final : public QObject {
    Q_OBJECT
public:
    // `folder` holds the zone files; tests point it at one of their own.
    explicit ZoneChangeWatcher(const QString &folder = QStringLiteral("/etc"), QObject *parent = nullptr);
    ~ZoneChangeWatcher() override;

    bool isWatching() const { return fd_ >= 0; }

Q_SIGNALS:
    void zoneChanged();

private:
    void readEvents();

    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
};
