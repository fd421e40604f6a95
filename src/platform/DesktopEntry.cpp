/*
 * Writes the text of the application's desktop entry and reads the program back out of such a
 * text. Both entry kinds come from one builder, which quotes the program path for the Exec line.
 * In the other direction, execValue finds the raw Exec value and execProgram undoes the two layers
 * of escaping, so the result can be compared with the running program through samePath. Quoting
 * and unquoting must stay mirror images, or an entry written here would no longer be recognised.
 */
#include "platform/DesktopEntry.h"

#include "model/AppIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>

namespace DesktopEntry {

QString fileName()
{
    return QLatin1String(AppIdentity::applicationId) + QStringLiteral(".desktop");
}

// Examples: /opt/My App becomes "/opt/My App" in quotes, and /opt/50% becomes /opt/50%% without
// them.
QString quoteExecArgument(const QString &argument)
{
    // Inside double quotes ", `, $ and \ take a backslash; the string escape
    // rule of the file then doubles every backslash. % is a field code: %%.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument must be quoted, as without quotes it would vanish from the command line.
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString out;
    for (QChar c : argument) {
        if (c == QLatin1Char('%')) {
            out += QStringLiteral("%%");
        } else if (needsQuotes && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                                   c == QLatin1Char('\\'))) {
            // Two backslashes go into the file; the string escape rule turns them into one, and
            // that one escapes the character in the quotes. A backslash itself therefore ends up
            // as four.
            out += QStringLiteral("\\\\");
            out += c == QLatin1Char('\\') ? QStringLiteral("\\\\") : QString(c);
        } else if (c == QLatin1Char('\n')) {
            // The entry is read line by line, so a raw newline would end the Exec value early.
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

// The layers must come off in this order. For "/opt/a\\$b" in the file, the first pass leaves
// "/opt/a\$b" and the second gives /opt/a$b.
QString execProgram(const QString &execValue)
{
    // First the file's string escapes, then the Exec quoting.
    QString text;
    for (int i = 0; i < execValue.size(); ++i) {
        const QChar c = execValue[i];
        // A lone backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == execValue.size()) {
            text += c;
            continue;
        }
        const QChar n = execValue[++i];
        // An escape not listed here yields the character itself, which is also how a doubled
        // backslash becomes one.
        text += n == QLatin1Char('s') ? QChar(' ')
              : n == QLatin1Char('n') ? QChar('\n')
              : n == QLatin1Char('t') ? QChar('\t')
              : n == QLatin1Char('r') ? QChar('\r')
                                      : n;
    }
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString program;
    const bool quoted = i < text.size() && text[i] == QLatin1Char('"');
    if (quoted)
        ++i;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // The closing quote ends the program; arguments after it are not looked at.
        if (quoted && c == QLatin1Char('"'))
            return program;
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t')))
            break;
        if (quoted && c == QLatin1Char('\\') && i + 1 < text.size()) {
            // Inside quotes a backslash makes the next character literal, so an escaped quote does
            // not end the program.
            program += text[++i];
        } else if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] == QLatin1Char('%')) {
            program += c;
            ++i;
        } else {
            program += c;
        }
    }
    // An unclosed quote is no program at all.
    return quoted ? QString() : program;
}

// Returns the first Exec key of the main group. Other groups, such as desktop actions, can have
// their own Exec and are passed over.
QString execValue(const QByteArray &entry)
{
    bool inMainGroup = false;
    for (const QByteArray &raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.startsWith("Exec") && line.mid(4).trimmed().startsWith('='))
            return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
    }
    return {};
}

namespace {
QByteArray common(const QString &program)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.4\n");
    text += QStringLiteral("Name=%1\n").arg(QLatin1String(AppIdentity::applicationName));
    text += QStringLiteral("GenericName=Meeting Countdown\n");
    text += QStringLiteral("Comment=Keeps you on time for online meetings\n");
    text += QStringLiteral("Icon=%1\n").arg(QLatin1String(AppIdentity::iconName));
    text += QStringLiteral("Exec=%1\n").arg(quoteExecArgument(program));
    text += QStringLiteral("Terminal=false\n");
    // A tray program maps no window at start: a startup cursor would spin until it times out.
    text += QStringLiteral("StartupNotify=false\n");
    text += QStringLiteral("StartupWMClass=%1\n").arg(QLatin1String(AppIdentity::windowClass));
    text += QStringLiteral("Categories=Office;Calendar;\n");
    text += QStringLiteral("Keywords=meeting;calendar;countdown;reminder;\n");
    return text.toUtf8();
}
}  // namespace

QByteArray launcher(const QString &program)
{
    return common(program);
}

QByteArray autostart(const QString &program)
{
    // The extra key belongs to the main group because the common text has just that one group and
    // ends with a newline.
    return common(program) + "X-GNOME-Autostart-enabled=true\n";
}

QString runningProgram()
{
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    // A variable naming something that is no longer a file is ignored.
    if (!appImage.isEmpty() && QFileInfo(appImage).isFile())
        return appImage;
    return QCoreApplication::applicationFilePath();
}

// Two empty paths are not the same. A missing file has an empty canonical path, so differently
// written paths to it do not match either.
bool samePath(const QString &a, const QString &b)
{
    if (a == b)
        return !a.isEmpty();
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace DesktopEntry
