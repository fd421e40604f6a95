#pragma once

#include <QByteArray>
#include <QString>

// The application's desktop entry: the launcher the applications menu lists
// and, with the autostart key, the login item. One text for both, so the two
// never disagree on the name, icon or window class.
namespace DesktopEntry {
// The entry's file name: the application id, as the XDG specifications ask.
QString fileName();

// One argument quoted by the Desktop Entry rules, as it stands in Exec=.
QString quoteExecArgument(const QString &argument);
// The program an Exec= value starts: its first argument with the quoting
// undone; empty when there is none.
QString execProgram(const QString &execValue);
// The Exec= value of an entry's text; empty when it has none.
QString execValue(const QByteArray &entry);

QByteArray launcher(const QString &program);
QByteArray autostart(const QString &program);

// The program an entry should start: the AppImage when running from one
// (its mount point changes every run), else this binary.
QString runningProgram();
// Whether two paths name the same file, following links; equal texts count
// as the same even when the file is gone.
bool samePath(const QString &a, const QString &b);
}  // namespace DesktopEntry
