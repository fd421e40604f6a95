/*
 * Checks how the detector decides, from browser tabs, audio, camera and processes, whether the
 * user is already in a meeting. A test fills the shared fake probes, asks the detector, and
 * compares both the answer and the log lines, which reveal the path taken. The probes' request
 * counters show what was not asked, since the search should end at the first evidence. The last
 * tests call the static link helpers directly, on which the matching of a meeting to a tab rests.
 */
#include "model/Log.h"
#include "scheduling/FakePresenceProbes.h"
#include "scheduling/MeetingPresenceDetector.h"

#include <gtest/gtest.h>

namespace {

// Tabs are stored and logged under these spellings, while the fake's set of running browsers holds
// them in lower case.
const QString chrome = QStringLiteral("com.google.Chrome");
const QString brave = QStringLiteral("com.brave.Browser");
const QString firefox = QStringLiteral("org.mozilla.firefox");

// Collects log lines for as long as it lives and then puts the previous sink back. The sink holds
// a pointer to this object, so it must not be copied or moved, and the sink must be restored
// before lines is destroyed.
struct LogCapture {
    QStringList lines;
    Log::Sink previous;
    LogCapture()
    {
        previous = Log::setSink([this](const QString &l) { lines.append(l); });
    }
    ~LogCapture() { Log::setSink(previous); }
};

// Member order matters: the detector is built from fake, so fake comes first. The detector shares
// it, so what a test changes later is seen at the next question. GoogleTest makes a new fixture
// for each test, and nothing carries over.
struct DetectorTest : ::testing::Test {
    std::shared_ptr<FakePresenceProbes> fake = std::make_shared<FakePresenceProbes>();
    MeetingPresenceDetector detector{FakePresenceProbes::all(fake)};
    LogCapture log;

    // Marks the browser as running and replaces its addresses; an empty list means running with no
    // tabs.
    void openTabs(const QString &browser, const QStringList &urls)
    {
        fake->running.insert(browser.toLower());
        fake->tabs[browser].addresses = urls;
    }
    static Meeting meetingAt(const QString &url)
    {
        Meeting m;
        m.id = QStringLiteral("m");
        // A null string leaves the meeting without a link, which is a different case from a link
        // without a host.
        if (!url.isNull())
            m.meetingURL = QUrl(url);
        return m;
    }
};

// With no link, or with a mailto link that has no host, there is nothing to compare. The answer is
// no, each with its own log line, and no browser is asked for its tabs.
TEST_F(DetectorTest, MeetingWithoutLinkOrHostFiresWithItsReason)
{
    EXPECT_FALSE(detector.isMeetingOpenInBrowser(meetingAt(QString())));
    EXPECT_FALSE(detector.isMeetingOpenInBrowser(meetingAt(QStringLiteral("mailto:someone@example.com"))));
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("[Mivora] presence: meeting has no URL — countdown will fire"),
                                      QStringLiteral("[Mivora] presence: meeting URL has no host — countdown will fire")}));
    EXPECT_TRUE(fake->tabRequests.isEmpty());
}

TEST_F(DetectorTest, MatchesThisMeetingsTab)
{
    struct Case {
        const char *link;
        const char *tab;
        bool open;
    };
    const Case cases[] = {
        {"https://zoom.us/j/123456789?pwd=x", "https://zoom.us/j/123456789", true},
        {"https://www.zoom.us/j/123456789", "https://zoom.us/J/123456789", true},  // id in any letter case
        {"https://zoom.us/j/123456789", "https://www.zoom.us/wc/123456789/join", true},
        {"https://zoom.us/j/123456789", "https://zoom.us/j/987654321", false},
        {"https://zoom.us/j/123456789", "https://acme.zoom.us/j/123456789", false},  // host must be equal
        {"https://meet.google.com/abc-defg-hij", "https://meet.google.com/abc-defg-hij?authuser=1", true},
        {"https://meet.google.com/", "https://meet.google.com/xyz-abcd-efg", true},  // no id: any tab on the host
        {"https://meet.google.com", "https://meet.google.com/landing", true},
        {"https://www.google.com/url?q=https://meet.google.com/abc-defg-hij&sa=D", "https://meet.google.com/abc-defg-hij", true},
        {"https://www.google.com/url?sa=D&q=https://meet.google.com/abc-defg-hij", "https://www.google.com/url?x=abc-defg-hij", false},
        {"https://www.google.com/url?sa=D", "https://www.google.com/url?sa=D", true},  // no q: its own host
        {"https://example.webex.com/meet/Jane%20Doe", "https://example.webex.com/meet/jane doe", true},  // decoded id
        {"https://teams.microsoft.com/l/meetup-join/19%3ameeting_X", "https://teams.microsoft.com/l/meetup-join/19:meeting_x/0", true},
        {"https://zoom.us/j/1", "not a url at all", false},
    };
    for (const Case &c : cases) {
        fake->tabs.clear();
        // An unrelated tab comes first, so a match is found only if the search goes on past it.
        openTabs(chrome, {QStringLiteral("https://example.org/"), QString::fromUtf8(c.tab)});
        EXPECT_EQ(detector.isMeetingOpenInBrowser(meetingAt(QString::fromUtf8(c.link))), c.open) << c.link << " vs " << c.tab;
    }
}

// Three browsers run, but the log names just one: the search ends at the match in brave, whose
// second tab is the right one. The order in which the test adds them does not decide who is asked
// first.
TEST_F(DetectorTest, LogsTheSearchBrowserByBrowser)
{
    openTabs(firefox, {});
    openTabs(brave, {QStringLiteral("https://zoom.us/j/42"), QStringLiteral("https://zoom.us/j/123")});
    fake->running.insert(QStringLiteral("com.microsoft.edgemac"));  // running, nothing open
    EXPECT_TRUE(detector.isMeetingOpenInBrowser(meetingAt(QStringLiteral("https://zoom.us/j/123"))));
    EXPECT_EQ(log.lines, (QStringList{
                             QStringLiteral("[Mivora] presence: looking for host=zoom.us id=123"),
                             QStringLiteral("[Mivora] presence: querying com.brave.Browser"),
                             QStringLiteral("[Mivora] presence: com.brave.Browser returned 2 tab URL(s)"),
                             QStringLiteral("[Mivora] presence: match in com.brave.Browser — skipping countdown"),
                         }));
    EXPECT_EQ(fake->tabRequests, QStringList{brave});
}

// The fake does hold a matching tab for firefox, yet the detector reports zero tabs without asking
// the probe, so both questions are answered with no.
TEST_F(DetectorTest, OnlyFirefoxRunningReturnsNoTabsAndIsNeverAsked)
{
    openTabs(firefox, {QStringLiteral("https://meet.google.com/abc")});
    EXPECT_FALSE(detector.isMeetingOpenInBrowser(meetingAt(QStringLiteral("https://meet.google.com/"))));
    EXPECT_EQ(log.lines, (QStringList{
                             QStringLiteral("[Mivora] presence: looking for host=meet.google.com id=<none>"),
                             QStringLiteral("[Mivora] presence: querying org.mozilla.firefox"),
                             QStringLiteral("[Mivora] presence: org.mozilla.firefox returned 0 tab URL(s)"),
                             QStringLiteral("[Mivora] presence: no matching tab found — countdown will fire"),
                         }));
    EXPECT_TRUE(fake->tabRequests.isEmpty());
    EXPECT_FALSE(detector.isAnyMeetingTabOpen());
}

TEST_F(DetectorTest, UnreadableTabsAreLoggedAndCountAsNone)
{
    fake->running.insert(chrome.toLower());
    // The result carries a meeting address as well as an error. The error wins: the address is not
    // counted, and the log gives the browser's readable name instead of its identifier.
    fake->tabs[chrome] = {{QStringLiteral("https://meet.google.com/abc")}, QStringLiteral("bad file")};
    EXPECT_FALSE(detector.isAnyMeetingTabOpen());
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[Mivora] presence: reading the tabs of Google Chrome failed: bad file")});
}

TEST_F(DetectorTest, RecognisesMeetingTabsOfKnownServices)
{
    // The host is checked first, then the path. Unlike the search for one particular meeting,
    // sub-domains count here, but the known domain must follow a dot: "acme." before it is
    // accepted, "not" before it is not. On the same host, /j/1 is a meeting and /pricing is none.
    struct Case {
        const char *tab;
        bool meeting;
    };
    const Case cases[] = {
        {"https://meet.google.com/", true},
        {"https://meet.google.com", true},  // the Meet host needs no path
        {"https://zoom.us/j/1", true},
        {"https://zoom.us/wc/1/join", true},
        {"https://zoom.us/s/1", true},
        {"https://zoom.us/pricing", false},
        {"https://acme.zoom.us/J/1", true},
        {"https://notzoom.us/j/1", false},  // a look-alike domain is no sub-domain
        {"https://teams.microsoft.com/l/meetup-join/x", true},
        {"https://teams.microsoft.com/_#/conversations", false},
        {"https://teams.live.com/meet/123", true},
        {"https://acme.webex.com/meet/jane", true},
        {"https://app.slack.com/huddle/T1/C1", true},
        {"https://app.slack.com/client/T1/C1", false},
        {"https://app.gotomeeting.com/join/123", true},
        {"https://whereby.com/room", true},
        {"https://whereby.com", false},  // an empty path has no "/"
        {"https://around.co/r/x", true},
        {"https://bluejeans.com/123", true},
        {"https://example.org/j/1", false},
        {"file:///j/1", false},
    };
    for (const Case &c : cases) {
        fake->tabs.clear();
        openTabs(chrome, {QString::fromUtf8(c.tab)});
        // One capture serves the whole loop, so lines of earlier cases would spoil the exact
        // comparison below.
        log.lines.clear();
        EXPECT_EQ(detector.isAnyMeetingTabOpen(), c.meeting) << c.tab;
        // A tab that is no meeting leaves no log line at all.
        EXPECT_EQ(log.lines, c.meeting ? QStringList{QStringLiteral("[Mivora] presence: detected active meeting tab in com.google.Chrome")}
                                       : QStringList{})
            << c.tab;
    }
}

TEST_F(DetectorTest, MeetingClientInACall)
{
    EXPECT_FALSE(detector.isDesktopMeetingAppInCall());
    EXPECT_TRUE(log.lines.isEmpty());

    // Browsers using audio do not count as meeting clients; their meetings are left to the tab
    // search.
    fake->audioApps = {QStringLiteral("org.mozilla.firefox"), QStringLiteral("com.google.Chrome")};
    EXPECT_FALSE(detector.isDesktopMeetingAppInCall());

    fake->audioApps = {QStringLiteral("org.mozilla.firefox"), QStringLiteral("com.hnc.discord")};  // any letter case
    EXPECT_TRUE(detector.isDesktopMeetingAppInCall());
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[Mivora] presence: meeting app using audio")});

    log.lines.clear();
    // The audio client is still set, yet only the process line appears: the process is looked for
    // first and settles the answer.
    fake->processes.insert(QStringLiteral("CptHost"));
    EXPECT_TRUE(detector.isDesktopMeetingAppInCall());
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[Mivora] presence: Zoom meeting process running")});
}

// Evidence is added from the last place looked at to the first, so each step shows one more place
// being passed over. The order that emerges is tabs, microphone, camera, then the meeting clients.
TEST_F(DetectorTest, InAnyMeetingStopsAtTheFirstEvidence)
{
    EXPECT_FALSE(detector.isInAnyMeeting());
    // With nothing found anywhere, the search runs to its end and asks for processes once.
    EXPECT_EQ(fake->processRequests, 1);

    fake->processes.insert(QStringLiteral("CptHost"));
    fake->camera = true;
    EXPECT_TRUE(detector.isInAnyMeeting());
    EXPECT_EQ(log.lines.last(), QStringLiteral("[Mivora] presence: camera in use"));
    // Still one: the camera answered before the processes were asked for again, although a meeting
    // process is now running.
    EXPECT_EQ(fake->processRequests, 1);

    fake->microphone = true;
    EXPECT_TRUE(detector.isInAnyMeeting());
    EXPECT_EQ(log.lines.last(), QStringLiteral("[Mivora] presence: microphone in use"));

    openTabs(chrome, {QStringLiteral("https://meet.google.com/x")});
    // Cleared so that the whole log can be compared: the tab line stands alone, with nothing about
    // the microphone or camera that are also in use.
    log.lines.clear();
    EXPECT_TRUE(detector.isInAnyMeeting());
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("[Mivora] presence: detected active meeting tab in com.google.Chrome")});
}

TEST(MeetingPresenceDetector, WithoutProbesFindsNothing)
{
    // A detector made without probes must still answer, and the answer is no even for a meeting
    // with a usable link.
    MeetingPresenceDetector detector;
    Meeting m;
    m.meetingURL = QUrl(QStringLiteral("https://zoom.us/j/1"));
    LogCapture log;
    EXPECT_FALSE(detector.isMeetingOpenInBrowser(m));
    EXPECT_FALSE(detector.isInAnyMeeting());
}

TEST(MeetingPresenceDetector, MeetingIdentifierOfALink)
{
    // The path is decoded, slashes at both ends are removed, then a known prefix. So /wc/join/55/
    // becomes wc/join/55 and then 55, while /j/ shrinks to j, which no longer matches the prefix
    // j/. A null pointer stands for a link without an identifier.
    const std::pair<const char *, const char *> cases[] = {
        {"https://zoom.us/j/123456789", "123456789"},
        {"https://zoom.us/wc/join/55/", "55"},
        {"https://teams.microsoft.com/l/meetup-join/abc/0", "abc/0"},
        {"https://calendar.app/calendar/x", "x"},
        {"https://meet.google.com//abc-defg-hij//", "abc-defg-hij"},
        {"https://example.com/J/1", "J/1"},  // prefixes are case-sensitive
        {"https://zoom.us/j/", "j"},  // slashes go first, so no prefix is left to remove
        {"https://zoom.us/", nullptr},
        {"https://zoom.us", nullptr},
        {"https://x.test/a%2Fb%20c", "a/b c"},
    };
    for (const auto &[link, id] : cases) {
        const auto got = MeetingPresenceDetector::meetingIdentifier(QUrl(QString::fromUtf8(link)));
        if (id)
            EXPECT_EQ(got, QString::fromUtf8(id)) << link;
        else
            EXPECT_FALSE(got.has_value()) << link;
    }
}

TEST(MeetingPresenceDetector, UnwrapsOnlyGoogleSearchRedirects)
{
    // Unwrapping needs the search host, the path /url and a q that is itself a link; otherwise the
    // link comes back unchanged. An encoded target is decoded, and of two q parameters the first
    // is taken.
    const std::pair<const char *, const char *> cases[] = {
        {"https://www.google.com/url?q=https://zoom.us/j/1&sa=D", "https://zoom.us/j/1"},
        {"https://www.google.com/url?q=https%3A%2F%2Fzoom.us%2Fj%2F2", "https://zoom.us/j/2"},
        {"https://www.google.com/url?q=https://a.test/1&q=https://b.test/2", "https://a.test/1"},
        {"https://www.google.com/url?q=", "https://www.google.com/url?q="},
        {"https://www.google.com/url?q=not%20a%20link", "https://www.google.com/url?q=not%20a%20link"},
        {"https://www.google.com/search?q=https://zoom.us/j/1", "https://www.google.com/search?q=https://zoom.us/j/1"},
        {"https://example.com/url?q=https://zoom.us/j/1", "https://example.com/url?q=https://zoom.us/j/1"},
    };
    for (const auto &[link, target] : cases)
        EXPECT_EQ(MeetingPresenceDetector::unwrapGoogleRedirect(QUrl(QString::fromUtf8(link))), QUrl(QString::fromUtf8(target))) << link;
    // No link in, no link out, so a meeting's optional link can be passed without a check.
    EXPECT_FALSE(MeetingPresenceDetector::unwrapGoogleRedirect(std::nullopt).has_value());
}

}  // namespace
