#pragma once

#include "scheduling/PresenceProbes.h"

#include <QString>

// Running applications and camera use read from /proc. The root is
// configurable so tests scan a fixture tree; each scan gives up (answering
// "nothing found") once its deadline has passed.
class ProcApplicationsProbe final : public RunningApplicationsProbe {
public:
    explicit ProcApplicationsProbe(QString procRoot = QStringLiteral("/proc"), int deadlineMs = 300);
    QSet<QString> runningApplicationIds() override;

private:
    QString root_;
    int deadlineMs_;
};

// A /dev/video* device held open by another process.
class ProcCameraProbe final : public CameraProbe {
public:
    explicit ProcCameraProbe(QString procRoot = QStringLiteral("/proc"), int deadlineMs = 300, qint64 ownPid = -1);
    bool isCameraInUse() override;

private:
    QString root_;
    int deadlineMs_;
    qint64 ownPid_;
};
