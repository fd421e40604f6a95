#include "platform/ChromiumSessions.h"

#include "model/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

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

// Browsers keep 50 entries of history per tab; an index far beyond that is not a
// real one and is ignored, which keeps every operation on a tab's history short.
constexpr qint32 kMaxNavigationIndex = 256;
// How many commands are replayed between two looks at the deadline.
constexpr int kCommandsPerDeadlineCheck = 1024;

struct Navigation {
    qint32 index;
    QByteArray url;
};

struct Tab {
    qint32 window = -1;
    bool hasWindow = false;
    qint32 visualIndex = 0;
    qint32 selected = -1;
    std::vector<Navigation> navigations;  // sorted by index, each index below kMaxNavigationIndex
    qint64 order = 0;                     // first appearance, breaks ties

    void setNavigation(qint32 index, const QByteArray &url)
    {
        if (index < 0 || index >= kMaxNavigationIndex)
            return;
        const auto it = std::lower_bound(navigations.begin(), navigations.end(), index,
                                         [](const Navigation &n, qint32 i) { return n.index < i; });
        if (it != navigations.end() && it->index == index)
            it->url = url;
        else
            navigations.insert(it, Navigation{index, url});
    }
    // Removes the entries from first (inclusive) to end (exclusive) and moves the later ones down
    // to close the gap. Indices are computed in 64 bits: any 32-bit input is safe.
    void removeRange(qint64 first, qint64 end)
    {
        const qint64 gap = end - first;
        std::erase_if(navigations, [&](const Navigation &n) { return n.index >= first && n.index < end; });
        for (Navigation &n : navigations)
            if (n.index >= end)
                n.index = qint32(n.index - gap);
    }
};

}  // namespace

ChromiumSession::ParseResult ChromiumSession::parse(const QByteArray &bytes, QDeadlineTimer deadline)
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
    int untilDeadlineCheck = kCommandsPerDeadlineCheck;
    while (pos + 2 <= bytes.size()) {
        if (--untilDeadlineCheck == 0) {
            untilDeadlineCheck = kCommandsPerDeadlineCheck;
            if (deadline.hasExpired()) {
                result.error = QStringLiteral("deadline passed");
                return result;
            }
        }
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
                tab.setNavigation(b, url);
            }
            break;
        }
        case tabNavigationPathPrunedFromBack:  // tab, count kept
            if (r.int32(a) && r.int32(b) && b >= 0)
                tabs[a].removeRange(b, kMaxNavigationIndex);
            break;
        case tabNavigationPathPrunedFromFront:  // tab, count removed from the front
            if (r.int32(a) && r.int32(b) && b > 0) {
                Tab &tab = tabs[a];
                tab.removeRange(0, b);
                tab.selected = qint32(std::max<qint64>(0, qint64(tab.selected) - b));
            }
            break;
        case tabNavigationPathPruned:  // tab, first index, count
            if (r.int32(a) && r.int32(b) && r.int32(c) && b >= 0 && c > 0)
                tabs[a].removeRange(b, qint64(b) + c);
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
    std::map<qint32, std::vector<const Tab *>> byWindow;
    for (const auto &[tabId, tab] : tabs)
        if (tab.hasWindow && !tab.navigations.empty())
            byWindow[tab.window].push_back(&tab);
    QList<qint32> windowOrder = windows.keys();
    std::sort(windowOrder.begin(), windowOrder.end(), [&](qint32 x, qint32 y) { return windows[x] < windows[y]; });
    for (qint32 window : windowOrder) {
        const auto found = byWindow.find(window);
        if (closedWindows.contains(window) || found == byWindow.end())
            continue;
        std::vector<const Tab *> &inWindow = found->second;
        std::sort(inWindow.begin(), inWindow.end(), [](const Tab *x, const Tab *y) {
            return x->visualIndex != y->visualIndex ? x->visualIndex < y->visualIndex : x->order < y->order;
        });
        for (const Tab *tab : inWindow) {
            // The selected entry, else the newest one the log still has.
            const auto &nav = tab->navigations;
            auto it = std::find_if(nav.begin(), nav.end(), [&](const Navigation &n) { return n.index == tab->selected; });
            if (it == nav.end())
                it = std::prev(nav.end());
            const QString address = QString::fromUtf8(it->url);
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
    const QDeadlineTimer deadline(deadlineMs_);
    BrowserTabsResult result;
    QStringList errors;
    for (const QString &folder : configFolders(bundleId)) {
        const QDir root(configRoot_ + QLatin1Char('/') + folder);
        // Profiles are the sub-folders that hold session data ("Default", "Profile 1", …).
        const QStringList profiles = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &profile : profiles) {
            if (deadline.hasExpired()) {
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
            const QByteArray bytes = readAtMost(file, ChromiumSession::maxFileSize);
            if (bytes.size() > ChromiumSession::maxFileSize) {
                errors.append(path + QStringLiteral(": too large"));
                continue;
            }
            const ChromiumSession::ParseResult parsed = ChromiumSession::parse(bytes, deadline);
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
