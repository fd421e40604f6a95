#pragma once

#include "scheduling/PresenceProbes.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <optional>

// Reader of the session files ("SNSS" command logs) that Chromium-family
// browsers keep per profile under Sessions/. Replaying the commands gives the
// open windows and tabs; closed tabs and windows are left out, and each tab
// gives the address of its selected navigation entry.
namespace ChromiumSession {

// Larger files are not read: no browser writes one this big, and reading it
// would not fit the probe's time anyway.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;

struct ParseResult {
    QStringList addresses;  // window by window, tabs in their visual order
    std::optional<QString> error;
};
// Past the deadline the replay stops and gives an error and no addresses: a
// log read halfway would show tabs that were closed later on.
ParseResult parse(const QByteArray &bytes, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

// The newest session file of one profile folder, or empty.
QString newestSessionFile(const QString &profileDir);

}  // namespace ChromiumSession

// Tabs of the running Chromium-family browsers, read from every profile's newest
// session file under the user's configuration folder. The files lag the browser
// by a few seconds.
class ChromiumTabsProbe final : public BrowserTabsProbe {
public:
    // configRoot: $XDG_CONFIG_HOME (or ~/.config) when empty.
    explicit ChromiumTabsProbe(QString configRoot = {}, int deadlineMs = 300);
    BrowserTabsResult tabAddresses(const QString &bundleId) override;

    // The configuration folders (relative to the root) of a browser's products.
    static QStringList configFolders(const QString &bundleId);

private:
    QString configRoot_;
    int deadlineMs_;
};
