#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The desktop applications the presence probes know, by the bundle identifier
// the detector uses, with the Linux executables and sound-server client names
// of the same product.
struct LinuxApplication {
    QString bundleId;
    QStringList executables;  // exact names (/proc/<pid>/exe file name or comm)
    QStringList audioNames;   // application.name of their sound streams, lower case
};

namespace LinuxApplications {
const QList<LinuxApplication> &table();
// The bundle identifier of an executable name or sound client name, or empty.
QString idForExecutable(const QString &name);
QString idForAudioClient(const QString &binary, const QString &applicationName);
}  // namespace LinuxApplications
