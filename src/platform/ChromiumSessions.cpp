#include "platform/ChromiumSessions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <cstring>
#include <map>

namespace {

// Command ids of the session log.
enum Command : quint8 {
    setTabWindow = 0,
    setTabIndexInWindow = 2,
    tabNavigationPathPrunedFromBack = 5,
    updateTabNavigation = 6,
    setSelectedNavigationIndex = 7,
    tabNavigationPathPrunedFromFront = 11,
    tabClosed = 16,
    windowClosed = 17,
    tabNavigationPathPruned = 24,
};

constexpr qsizetype kMaxFileSize = 64 * 1024 * 1024;

// Little-endian fields of a command payload, bounds-checked.
class Reader {
public:
    Reader(const char *data, qsizetype size) : data_(data), size_(size) {}

    bool int32(qint32 &out)
    {
        if (pos_ + 4 > size_)
            return false;
        std::memcpy(&out, data_ + pos_, 4);
        pos_ += 4;
        return true;
    }
    // A pickled byte string: length, bytes, padding to 4.
    bool string(QByteArray &out)
    {
        qint32 length = 0;
        if (!int32(length) || length < 0 || pos_ + length > size_)
            return false;
        out = QByteArray(data_ + pos_, length);
        pos_ += (length + 3) & ~qsizetype(3);
        return true;
    }
    void skip(qsizetype n) { pos_ += n; }

private:
    const char *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

struct Tab {
    qint32 window = -1;
    bool hasWindow = false;
    qint32 visualIndex = 0;
    qint32 selected = -1;
    std::map<qint32, QByteArray> navigations;  // navigation index → address
    qint64 order = 0;                          // first appearance, breaks ties
};

}  // namespace

ChromiumSession::ParseResult ChromiumSession::parse(const QByteArray &bytes)
{
    ParseResult result;
    if (bytes.size() < 8 || !bytes.startsWith("SNSS")) {
        result.error = QStringLiteral("not a session file");
        return result;
    }
    qint32 version = 0;
    std::memcpy(&version, bytes.constData() + 4, 4);
    if (version != 1 && version != 3) {
        // 2 and 4 are the encrypted forms, which only the browser can read.
        result.error = QStringLiteral("unsupported session file version %1").arg(version);
        return result;
    }

    std::map<qint32, Tab> tabs;
    QMap<qint32, qint64> windows;  // window id → first appearance
    QSet<qint32> closedWindows;
    qint64 sequence = 0;

    qsizetype pos = 8;
    while (pos + 2 <= bytes.size()) {
        quint16 size = 0;
        std::memcpy(&size, bytes.constData() + pos, 2);
        pos += 2;
        // A command cut short by a crash ends the log; what came before stands.
        if (size == 0 || pos + size > bytes.size())
            break;
        const quint8 id = quint8(bytes.at(pos));
        Reader r(bytes.constData() + pos + 1, size - 1);
        pos += size;

        qint32 a = 0, b = 0, c = 0;
        switch (id) {
        case setTabWindow:  // window id, tab id
            if (r.int32(a) && r.int32(b)) {
                Tab &tab = tabs[b];
                if (tab.order == 0)
                    tab.order = ++sequence;
                tab.window = a;
                tab.hasWindow = true;
                if (!windows.contains(a))
                    windows.insert(a, ++sequence);
                closedWindows.remove(a);
            }
            break;
        case setTabIndexInWindow:
            if (r.int32(a) && r.int32(b))
                tabs[a].visualIndex = b;
            break;
        case setSelectedNavigationIndex:
            if (r.int32(a) && r.int32(b))
                tabs[a].selected = b;
            break;
        case updateTabNavigation: {  // pickle: payload size, tab, index, url, ...
            QByteArray url;
            r.skip(4);
            if (r.int32(a) && r.int32(b) && r.string(url)) {
                Tab &tab = tabs[a];
                if (tab.order == 0)
                    tab.order = ++sequence;
                tab.navigations[b] = url;
            }
            break;
        }
        case tabNavigationPathPrunedFromBack:  // tab, count kept
            if (r.int32(a) && r.int32(b)) {
                auto &nav = tabs[a].navigations;
                nav.erase(nav.lower_bound(b), nav.end());
            }
            break;
        case tabNavigationPathPrunedFromFront:  // tab, count removed from the front
            if (r.int32(a) && r.int32(b) && b > 0) {
                Tab &tab = tabs[a];
                std::map<qint32, QByteArray> shifted;
                for (const auto &[index, url] : tab.navigations)
                    if (index >= b)
                        shifted[index - b] = url;
                tab.navigations = std::move(shifted);
                tab.selected = std::max(0, tab.selected - b);
            }
            break;
        case tabNavigationPathPruned:  // tab, first index, count
            if (r.int32(a) && r.int32(b) && r.int32(c) && c > 0) {
                Tab &tab = tabs[a];
                std::map<qint32, QByteArray> kept;
                for (const auto &[index, url] : tab.navigations) {
                    if (index < b)
                        kept[index] = url;
                    else if (index >= b + c)
                        kept[index - c] = url;
                }
                tab.navigations = std::move(kept);
            }
            break;
        case tabClosed:
            if (r.int32(a))
                tabs.erase(a);
            break;
        case windowClosed:
            if (r.int32(a))
                closedWindows.insert(a);
            break;
        default:
            break;
        }
    }

    // Windows in order of appearance, tabs by their place in the window.
    QList<qint32> windowOrder = windows.keys();
    std::sort(windowOrder.begin(), windowOrder.end(), [&](qint32 x, qint32 y) { return windows[x] < windows[y]; });
    for (qint32 window : windowOrder) {
        if (closedWindows.contains(window))
            continue;
        QList<const Tab *> inWindow;
        for (const auto &[tabId, tab] : tabs)
            if (tab.hasWindow && tab.window == window && !tab.navigations.empty())
                inWindow.append(&tab);
        std::sort(inWindow.begin(), inWindow.end(), [](const Tab *x, const Tab *y) {
            return x->visualIndex != y->visualIndex ? x->visualIndex < y->visualIndex : x->order < y->order;
        });
        for (const Tab *tab : inWindow) {
            // The selected entry, else the newest one the log still has.
            auto it = tab->navigations.find(tab->selected);
            if (it == tab->navigations.end())
                it = std::prev(tab->navigations.end());
            const QString address = QString::fromUtf8(it->second);
            if (!address.isEmpty())
                result.addresses.append(address);
        }
    }
    return result;
}

QString ChromiumSession::newestSessionFile(const QString &profileDir)
{
    const QDir sessions(profileDir + QStringLiteral("/Sessions"));
    const QFileInfoList files =
        sessions.entryInfoList({QStringLiteral("Session_*")}, QDir::Files, QDir::Time);
    if (!files.isEmpty())
        return files.first().absoluteFilePath();
    // Older releases kept one file beside the profile's other data.
    const QFileInfo legacy(profileDir + QStringLiteral("/Current Session"));
    return legacy.isFile() ? legacy.absoluteFilePath() : QString();
}

ChromiumTabsProbe::ChromiumTabsProbe(QString configRoot, int deadlineMs)
    : configRoot_(std::move(configRoot)), deadlineMs_(deadlineMs)
{
    if (configRoot_.isEmpty())
        configRoot_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QStringList ChromiumTabsProbe::configFolders(const QString &bundleId)
{
    const QString id = bundleId.toLower();
    if (id == QLatin1String("com.google.chrome"))
        return {QStringLiteral("google-chrome"), QStringLiteral("google-chrome-beta"), QStringLiteral("chromium")};
    if (id == QLatin1String("com.brave.browser"))
        return {QStringLiteral("BraveSoftware/Brave-Browser")};
    if (id == QLatin1String("com.microsoft.edgemac"))
        return {QStringLiteral("microsoft-edge"), QStringLiteral("microsoft-edge-beta")};
    return {};
}

BrowserTabsResult ChromiumTabsProbe::tabAddresses(const QString &bundleId)
{
    QElapsedTimer timer;
    timer.start();
    BrowserTabsResult result;
    QStringList errors;
    for (const QString &folder : configFolders(bundleId)) {
        const QDir root(configRoot_ + QLatin1Char('/') + folder);
        // Profiles are the sub-folders that hold session data ("Default", "Profile 1", …).
        const QStringList profiles = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &profile : profiles) {
            if (timer.elapsed() > deadlineMs_) {
                errors.append(QStringLiteral("deadline passed"));
                break;
            }
            const QString path = ChromiumSession::newestSessionFile(root.filePath(profile));
            if (path.isEmpty())
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                errors.append(path + QStringLiteral(": ") + file.errorString());
                continue;
            }
            if (file.size() > kMaxFileSize) {
                errors.append(path + QStringLiteral(": too large"));
                continue;
            }
            const QByteArray bytes = file.readAll();
            const ChromiumSession::ParseResult parsed = ChromiumSession::parse(bytes);
            if (parsed.error)
                errors.append(path + QStringLiteral(": ") + *parsed.error);
            result.addresses += parsed.addresses;
        }
    }
    // Tabs that could be read count; an error matters only when nothing could.
    if (result.addresses.isEmpty() && !errors.isEmpty())
        result.error = errors.join(QStringLiteral("; "));
    return result;
}
