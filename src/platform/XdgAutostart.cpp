#include "platform/XdgAutostart.h"

#include "model/AppIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

XdgAutostart::XdgAutostart(QString executable) : executable_(std::move(executable)) {}

QString XdgAutostart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           QLatin1String(AppIdentity::applicationId) + QStringLiteral(".desktop");
}

QString XdgAutostart::quoteExecArgument(const QString &argument)
{
    // Inside double quotes ", `, $ and \ take a backslash; the string escape
    // rule of the file then doubles every backslash. % is a field code: %%.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString out;
    for (QChar c : argument) {
        if (c == QLatin1Char('%')) {
            out += QStringLiteral("%%");
        } else if (needsQuotes && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                                   c == QLatin1Char('\\'))) {
            out += QStringLiteral("\\\\");
            out += c == QLatin1Char('\\') ? QStringLiteral("\\\\") : QString(c);
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

LoginItemStatus XdgAutostart::status() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return LoginItemStatus::notRegistered;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("Hidden=") && line.mid(7).trimmed() == "true")
            return LoginItemStatus::notRegistered;
    }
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
    QString exe = executable_;
    if (exe.isEmpty())
        exe = QCoreApplication::applicationFilePath();
    QString content;
    content += QStringLiteral("[Desktop Entry]\n");
    content += QStringLiteral("Type=Application\n");
    content += QStringLiteral("Name=%1\n").arg(QLatin1String(AppIdentity::applicationName));
    content += QStringLiteral("Comment=Keeps you on time for online meetings\n");
    content += QStringLiteral("Exec=%1\n").arg(quoteExecArgument(exe));
    content += QStringLiteral("Terminal=false\n");
    content += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool XdgAutostart::unregisterItem(QString *error)
{
    QFile file(entryPath());
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
