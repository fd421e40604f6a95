#pragma once

#include "scheduling/PresenceProbes.h"

// "/usr/bin/pgrep -x <name>" run directly (no shell), waited for at most the
// deadline; a program that cannot start or does not finish in time answers false.
class PgrepCallProcess final : public CallProcessProbe {
public:
    explicit PgrepCallProcess(QString program = QStringLiteral("/usr/bin/pgrep"), int deadlineMs = 300);
    bool isProcessRunning(const QString &exactName) override;

private:
    QString program_;
    int deadlineMs_;
};
