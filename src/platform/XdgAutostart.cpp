/*
 * Manages launch at login as a single desktop file in the user's autostart folder. Status reads
 * that file again on each call, so outside edits show at once. Registering and checking both take
 * the program from program(), so an entry just written is compared against the same path.
 */
#include "platform/XdgAutostart.h"

#include "platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

XdgAutostart::XdgAutostart(QString executable) : executable_(std::move(executable)) {}

QString XdgAutostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           DesktopEntry::fileName();
}

QString XdgAutostart::program() const
{
    return executable_.isEmpty() ? DesktopEntry::runningProgram() : executable_;
}

LoginItemStatus XdgAutostart::status() const
{
    QFile file(entryPath());
    // An entry that exists but cannot be opened also counts as not registered.
    if (!file.open(QIODevice::ReadOnly))
        return LoginItemStatus::notRegistered;
    // An autostart entry is a few lines; anything larger is not ours.
    const QByteArray entry = file.read(64 * 1024);
    for (const QByteArray &line : entry.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // Checked before the program, so a hidden entry left by another copy reads as not
        // registered, not as not found.
        if (trimmed.startsWith("Hidden=") && trimmed.mid(7).trimmed() == "true")
            return LoginItemStatus::notRegistered;
    }
    if (!DesktopEntry::samePath(DesktopEntry::execProgram(DesktopEntry::execValue(entry)), program()))
        return LoginItemStatus::notFound;
    return LoginItemStatus::enabled;
}

bool XdgAutostart::registerItem(QString *error)
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(QFileInfo(path).absolutePath());
        return false;
    }
    const QByteArray content = DesktopEntry::autostart(program());
    // QSaveFile replaces the entry only on commit, so a failed write leaves the old one intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool XdgAutostart::unregisterItem(QString *error)
{
    QFile file(entryPath());
    // An entry already absent counts as success.
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
