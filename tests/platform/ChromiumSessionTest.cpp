/*
 * Builds browser session logs in memory, command by command, and checks which tab addresses are
 * read back from them. Most tests chain calls on a writer and hand its bytes to the parser through
 * a helper that also expects no error; tests of damaged or late reads call the parser directly. A
 * log is a history, so the order of the calls matters, and some tests keep adding to one writer
 * and parse the longer log again. The last test puts such logs into a temporary folder tree and
 * reads them by browser id.
 */
#include "platform/ChromiumSessions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <functional>
#include <limits>

namespace {

// Writes session logs the way the browser does: a header, then commands of
// (16-bit size, 8-bit id, payload); navigation updates are pickled.
class SessionWriter {
public:
    // The version follows the four magic bytes as a little-endian 32-bit number. The tests below
    // expect 1 and 3 to be read and 2 to be refused.
    explicit SessionWriter(qint32 version = 1)
    {
        bytes_ = "SNSS";
        appendInt(bytes_, version);
    }
    // The window comes first here, while the other commands about a tab start with the tab. Each
    // call returns the writer, so calls can be chained in log order.
    SessionWriter &tabWindow(qint32 window, qint32 tab) { return command(0, ints({window, tab})); }
    SessionWriter &tabIndex(qint32 tab, qint32 index) { return command(2, ints({tab, index})); }
    SessionWriter &selected(qint32 tab, qint32 index) { return command(7, ints({tab, index})); }
    // Keeps the entries below the given index: with 1, entry 0 stays and everything from entry 1
    // on goes.
    SessionWriter &prunedFromBack(qint32 tab, qint32 kept) { return command(5, ints({tab, kept})); }
    SessionWriter &prunedFromFront(qint32 tab, qint32 count) { return command(11, ints({tab, count})); }
    // Removes a run of entries: index 0 and count 2 take out entries 0 and 1, and the former entry
    // 2 becomes entry 0.
    SessionWriter &pruned(qint32 tab, qint32 index, qint32 count) { return command(24, ints({tab, index, count})); }
    SessionWriter &tabClosed(qint32 tab) { return command(16, ints({tab, 0, 0, 0})); }
    SessionWriter &windowClosed(qint32 window) { return command(17, ints({window, 0, 0, 0})); }
    SessionWriter &other(quint8 id, const QByteArray &payload) { return command(id, payload); }
    SessionWriter &navigation(qint32 tab, qint32 index, const QByteArray &url)
    {
        QByteArray body;
        appendInt(body, tab);
        appendInt(body, index);
        appendString(body, url);
        appendString16(body, QStringLiteral("Title"));
        appendString(body, QByteArray(10, 'x'));  // page state
        appendInt(body, 0);                        // transition
        QByteArray pickle;
        // The pickle's length counts the body alone, not these four bytes, so it can only be
        // written once the body is complete.
        appendInt(pickle, qint32(body.size()));
        return command(6, pickle + body);
    }
    QByteArray bytes() const { return bytes_; }

private:
    static void appendInt(QByteArray &b, qint32 v)
    {
        char raw[4];
        qToLittleEndian(v, raw);
        b.append(raw, 4);
    }
    // Pads by the length of the whole buffer, so the buffer must begin on a 4-byte boundary of the
    // pickle. In a navigation, 12 bytes precede the address; one of 15 bytes ends at 27 and gets
    // one zero byte, to 28.
    static void pad(QByteArray &b)
    {
        while (b.size() % 4)
            b.append('\0');
    }
    static void appendString(QByteArray &b, const QByteArray &s)
    {
        // The stored length leaves out the padding, so a reader must round it up to find the next
        // field.
        appendInt(b, qint32(s.size()));
        b.append(s);
        pad(b);
    }
    static void appendString16(QByteArray &b, const QString &s)
    {
        // The length counts 16-bit units, not bytes: "Title" is stored as 5, followed by 10 bytes
        // and 2 of padding.
        appendInt(b, qint32(s.size()));
        b.append(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        pad(b);
    }
    static QByteArray ints(std::initializer_list<qint32> values)
    {
        QByteArray b;
        for (qint32 v : values)
            appendInt(b, v);
        return b;
    }
    SessionWriter &command(quint8 id, const QByteArray &payload)
    {
        char raw[2];
        // The size covers the id byte and the payload but not itself. Two integers make a payload
        // of 8, a size of 9 and 11 bytes in the log. The field has 16 bits, so a payload may be at
        // most 65534 bytes.
        qToLittleEndian(quint16(payload.size() + 1), raw);
        bytes_.append(raw, 2);
        bytes_.append(char(id));
        bytes_.append(payload);
        return *this;
    }
    QByteArray bytes_;
};

// For logs that must parse: an error fails the test but does not stop it, and the addresses are
// returned either way.
QStringList tabsOf(const SessionWriter &w)
{
    const auto result = ChromiumSession::parse(w.bytes());
    EXPECT_FALSE(result.error.has_value()) << result.error.value_or(QString()).toStdString();
    return result.addresses;
}

TEST(ChromiumSession, OpenTabsInWindowAndTabOrder)
{
    SessionWriter w;
    // Tab 10 is written first but has index 1, so tab 11 with index 0 must come out before it.
    w.tabWindow(1, 10).tabIndex(10, 1).navigation(10, 0, "https://b.test/");
    w.tabWindow(1, 11).tabIndex(11, 0).navigation(11, 0, "https://a.test/");
    w.tabWindow(2, 20).tabIndex(20, 0).navigation(20, 0, "https://c.test/");
    w.other(21, QByteArray(12, '\1'));  // commands the reader does not know are passed over
    EXPECT_EQ(tabsOf(w), (QStringList{"https://a.test/", "https://b.test/", "https://c.test/"}));
}

TEST(ChromiumSession, CurrentAddressFollowsTheSelectedEntry)
{
    SessionWriter w;
    w.tabWindow(1, 10).navigation(10, 0, "https://one.test/").navigation(10, 1, "https://two.test/");
    EXPECT_EQ(tabsOf(w), QStringList{"https://two.test/"});  // nothing selected yet: the newest entry
    w.selected(10, 0);
    EXPECT_EQ(tabsOf(w), QStringList{"https://one.test/"});  // went back
    // Navigating from there drops the forward entries and adds a new one.
    w.prunedFromBack(10, 1).navigation(10, 1, "https://three.test/").selected(10, 1);
    // The prune kept only entry 0, so the new entry takes index 1 in place of two.test.
    EXPECT_EQ(tabsOf(w), QStringList{"https://three.test/"});
    // Entries removed from the middle shift the later ones down.
    w.navigation(10, 2, "https://four.test/").pruned(10, 0, 2).selected(10, 0);
    // The entries were one, three and four; dropping the first two leaves four.test at index 0,
    // which is then selected.
    EXPECT_EQ(tabsOf(w), QStringList{"https://four.test/"});
    // The same navigation index written again replaces the address (a redirect).
    w.navigation(10, 0, "https://five.test/");
    EXPECT_EQ(tabsOf(w), QStringList{"https://five.test/"});
}

TEST(ChromiumSession, ClosedTabsAndWindowsAreLeftOut)
{
    // Three tabs must vanish for different reasons: 10 is closed itself, 20 goes with its window,
    // and 30 was never put in a window.
    SessionWriter w;
    w.tabWindow(1, 10).navigation(10, 0, "https://meet.google.com/abc");
    w.tabWindow(1, 11).tabIndex(11, 1).navigation(11, 0, "https://kept.test/");
    w.tabWindow(2, 20).navigation(20, 0, "https://zoom.us/j/1");
    w.navigation(30, 0, "https://no-window.test/");
    w.tabClosed(10).windowClosed(2);
    EXPECT_EQ(tabsOf(w), QStringList{"https://kept.test/"});
}

TEST(ChromiumSession, DamagedOrForeignFiles)
{
    SessionWriter good;
    good.tabWindow(1, 10).navigation(10, 0, "https://a.test/");
    // A log cut in the middle of a command keeps everything before it.
    QByteArray cut = good.bytes();
    SessionWriter more = good;
    more.navigation(10, 1, "https://partial.test/");
    // Five bytes are missing from the last command, so its size points past the end and only that
    // command is lost.
    cut = more.bytes().left(more.bytes().size() - 5);
    EXPECT_EQ(ChromiumSession::parse(cut).addresses, QStringList{"https://a.test/"});
    // A navigation whose string claims more bytes than there are is ignored.
    QByteArray lying = SessionWriter().tabWindow(1, 1).bytes();
    // The size 0x0011 is 17, the id and 16 payload bytes, so the command itself is whole. Inside,
    // tab 1 and index 0 are followed by a string length of 0x7fffffff with no bytes after it.
    lying += QByteArray::fromHex("110006" "04000000" "01000000" "00000000" "ffffff7f");
    EXPECT_TRUE(ChromiumSession::parse(lying).addresses.isEmpty());

    EXPECT_TRUE(ChromiumSession::parse("").error.has_value());
    EXPECT_TRUE(ChromiumSession::parse("GIF89a whatever").error.has_value());
    EXPECT_TRUE(ChromiumSession::parse(SessionWriter(2).bytes()).error.has_value());  // encrypted
    // A header without commands is a valid log with no tabs, not an error.
    EXPECT_FALSE(ChromiumSession::parse(SessionWriter(3).bytes()).error.has_value());
}

// Any program of the user can write into the browser's folder: crafted indexes and counts
// neither overflow nor disturb the tabs they do not name.
TEST(ChromiumSession, CraftedIndexesLeaveTheOtherEntriesAlone)
{
    const qint32 low = std::numeric_limits<qint32>::min();
    const qint32 high = std::numeric_limits<qint32>::max();
    const struct {
        // The commands run on a log that already holds a.test in tab 10 and b1.test and b2.test in
        // tab 20, with b2.test selected. The expected tabs are what remains after them. For
        // example, pruning from 1 with the highest count would overflow if the two were added; it
        // must remove b2.test and leave b1.test.
        const char *name;
        std::function<void(SessionWriter &)> commands;
        QStringList tabs;
    } cases[] = {
        {"lowest selected index, then a prune from the front",
         [&](SessionWriter &w) { w.selected(20, low).prunedFromFront(20, 1); }, {"https://a.test/", "https://b2.test/"}},
        {"prune of the highest range", [&](SessionWriter &w) { w.pruned(20, high, high); },
         {"https://a.test/", "https://b2.test/"}},
        {"prune from 1 of the highest count", [&](SessionWriter &w) { w.pruned(20, 1, high); },
         {"https://a.test/", "https://b1.test/"}},
        {"prune from a negative index", [&](SessionWriter &w) { w.pruned(20, -5, 7); },
         {"https://a.test/", "https://b2.test/"}},
        {"everything pruned from the front", [&](SessionWriter &w) { w.prunedFromFront(20, high); }, {"https://a.test/"}},
        {"negative count kept", [&](SessionWriter &w) { w.prunedFromBack(20, low); },
         {"https://a.test/", "https://b2.test/"}},
        {"entries at impossible indexes", [&](SessionWriter &w) {
             w.navigation(20, high, "https://high.test/").navigation(20, low, "https://low.test/").selected(20, high);
         },
         {"https://a.test/", "https://b2.test/"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each case, so one case's commands cannot affect the next.
        SessionWriter w;
        w.tabWindow(1, 10).navigation(10, 0, "https://a.test/");
        w.tabWindow(1, 20).tabIndex(20, 1).navigation(20, 0, "https://b1.test/").navigation(20, 1, "https://b2.test/");
        w.selected(20, 1);
        c.commands(w);
        EXPECT_EQ(tabsOf(w), c.tabs);
    }
}

// Reading stops at the deadline, and then shows nothing: tabs read from part of the log may
// have been closed further on.
TEST(ChromiumSession, APassedDeadlineGivesAnErrorAndNoTabs)
{
    SessionWriter w;
    w.tabWindow(1, 10).navigation(10, 0, "https://meet.google.com/abc");
    // Puts thousands of commands between the tab's opening and its closing, so a reader that
    // stopped part way would still take the tab for open.
    for (int i = 0; i < 5000; ++i)
        w.selected(10, 0);
    w.tabClosed(10);
    // A timer of 0 has already expired when parsing begins.
    const auto late = ChromiumSession::parse(w.bytes(), QDeadlineTimer(0));
    EXPECT_EQ(late.error, QStringLiteral("deadline passed"));
    EXPECT_TRUE(late.addresses.isEmpty());
    // Without a deadline the same bytes parse without error, and the tab is gone because its
    // closing was reached.
    EXPECT_TRUE(tabsOf(w).isEmpty());
}

TEST(ChromiumSession, ReadsTheNewestFileOfEveryProfile)
{
    QTemporaryDir root;
    // Creates missing folders and replaces a file that already exists, which the later steps rely
    // on. A failed open leaves only this lambda; the test goes on.
    const auto write = [&](const QString &rel, const QByteArray &bytes) {
        const QString path = root.filePath(rel);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
    };
    const auto session = [](const char *url) {
        SessionWriter w;
        w.tabWindow(1, 1).navigation(1, 0, url);
        return w.bytes();
    };
    write("chromium/Default/Sessions/Session_13300000000000000", session("https://old.test/"));
    write("chromium/Default/Sessions/Tabs_13300000000000000", session("https://not-a-session.test/"));
    // Keeps the modification times of the two session files apart, so time and name agree on which
    // is newer.
    QThread::msleep(20);
    write("chromium/Default/Sessions/Session_13300000000000001", session("https://new.test/"));
    write("chromium/Profile 1/Sessions/Session_1", session("https://second-profile.test/"));
    // This profile has no Sessions folder; its log lies directly in the profile folder and must be
    // found too.
    write("chromium/Profile 2/Current Session", session("https://legacy.test/"));
    write("BraveSoftware/Brave-Browser/Default/Sessions/Session_1", session("https://brave.test/"));

    ChromiumTabsProbe probe(root.path(), 5000);
    const BrowserTabsResult chrome = probe.tabAddresses(QStringLiteral("com.google.Chrome"));
    EXPECT_FALSE(chrome.error.has_value());
    EXPECT_EQ(chrome.addresses, (QStringList{"https://new.test/", "https://second-profile.test/", "https://legacy.test/"}));
    EXPECT_EQ(probe.tabAddresses(QStringLiteral("com.brave.Browser")).addresses, QStringList{"https://brave.test/"});
    EXPECT_TRUE(probe.tabAddresses(QStringLiteral("com.microsoft.edgemac")).addresses.isEmpty());

    write("microsoft-edge/Default/Sessions/Session_1", "garbage");
    const BrowserTabsResult edge = probe.tabAddresses(QStringLiteral("com.microsoft.edgemac"));
    EXPECT_TRUE(edge.addresses.isEmpty());
    // Stops here if there is no error, because the next line reads its text.
    ASSERT_TRUE(edge.error.has_value());
    EXPECT_TRUE(edge.error->contains(QStringLiteral("not a session file")));

    // A file larger than any browser writes is not read; the other profiles still are.
    QByteArray huge = session("https://huge.test/");
    // The file starts as a valid session and exceeds the limit by the length of that session, so
    // huge.test would show up if it were read after all.
    huge += QByteArray(ChromiumSession::maxFileSize, '\0');
    write("microsoft-edge/Default/Sessions/Session_1", huge);
    write("microsoft-edge/Profile 1/Sessions/Session_1", session("https://small.test/"));
    const BrowserTabsResult big = probe.tabAddresses(QStringLiteral("com.microsoft.edgemac"));
    EXPECT_EQ(big.addresses, QStringList{"https://small.test/"});
    // Empties the only readable profile, so no addresses are left and the reported error must
    // still name the oversized file.
    write("microsoft-edge/Profile 1/Sessions/Session_1", "");
    const BrowserTabsResult none = probe.tabAddresses(QStringLiteral("com.microsoft.edgemac"));
    ASSERT_TRUE(none.error.has_value());
    EXPECT_TRUE(none.error->contains(QStringLiteral("too large")));
}

}  // namespace
