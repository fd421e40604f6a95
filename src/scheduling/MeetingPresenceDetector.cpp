/*
 * Decides whether the user is already in a meeting, from browser tabs, running processes, audio
 * streams and the camera. One path looks for a given meeting: its link is unwrapped, reduced to a
 * host and an identifier, and compared with the tabs of running browsers. The other asks for any
 * meeting at all, matching tabs against a table of known services and then trying microphone,
 * camera and meeting clients. Answers are not cached here; each question asks the probes anew. A
 * missing probe or a failed tab read counts as nothing found.
 */
#include "scheduling/MeetingPresenceDetector.h"

#include "model/Log.h"
#include "model/SharedInstance.h"

#include <QUrlQuery>

namespace {

const QString kPrefix = QStringLiteral("[Mivora] presence: ");

void log(const QString &text) { Log::line(kPrefix + text); }

QString withoutWww(const QString &host)
{
    return host.startsWith(QLatin1String("www.")) ? host.mid(4) : host;
}

// The lower-cased host of a tab address, or empty when it does not parse.
QString tabHost(const QUrl &url)
{
    if (!url.isValid())
        return {};
    return url.host().toLower();
}

}  // namespace

MeetingPresenceDetector::MeetingPresenceDetector(PresenceProbes probes) : probes_(std::move(probes)) {}

MeetingPresenceDetector &MeetingPresenceDetector::shared()
{
    auto &slot = sharedInstanceSlot<MeetingPresenceDetector>();
    // Created on first use, unless installShared has already put a detector in the slot.
    if (!slot)
        slot = std::make_unique<MeetingPresenceDetector>();
    return *slot;
}

void MeetingPresenceDetector::installShared(std::unique_ptr<MeetingPresenceDetector> detector)
{
    // Replaces the current detector; installing null makes the next shared() create a fresh one.
    sharedInstanceSlot<MeetingPresenceDetector>() = std::move(detector);
}

const QStringList &MeetingPresenceDetector::meetingIdPrefixes()
{
    // Written without a leading slash because meetingIdentifier trims the path first. The first
    // match wins, so a prefix that begins another must come after it.
    static const QStringList prefixes{QStringLiteral("j/"), QStringLiteral("wc/join/"),
                                      QStringLiteral("l/meetup-join/"), QStringLiteral("calendar/")};
    return prefixes;
}

const QList<MeetingPresenceDetector::TabPattern> &MeetingPresenceDetector::meetingTabPatterns()
{
    // An empty fragment accepts any path on the host, while "/" needs the address to have a path.
    // Fragments must be lower case, since the tab's path is lowered before the search. A host with
    // a leading dot matches sub-domains only; one without it matches the host and its sub-domains.
    static const QList<TabPattern> rows{
        {QStringLiteral("meet.google.com"), {}},
        {QStringLiteral("zoom.us"), QStringLiteral("/j/")},
        {QStringLiteral("zoom.us"), QStringLiteral("/wc/")},
        {QStringLiteral("zoom.us"), QStringLiteral("/s/")},
        {QStringLiteral(".zoom.us"), QStringLiteral("/j/")},
        {QStringLiteral(".zoom.us"), QStringLiteral("/wc/")},
        {QStringLiteral("teams.microsoft.com"), QStringLiteral("/l/meetup-join")},
        {QStringLiteral("teams.live.com"), QStringLiteral("/meet/")},
        {QStringLiteral("teams.microsoft.com"), QStringLiteral("/meetup-join")},
        {QStringLiteral("webex.com"), QStringLiteral("/meet")},
        {QStringLiteral("webex.com"), QStringLiteral("/join")},
        {QStringLiteral("app.slack.com"), QStringLiteral("/huddle/")},
        {QStringLiteral("slack.com"), QStringLiteral("/huddle/")},
        {QStringLiteral("gotomeeting.com"), QStringLiteral("/join")},
        {QStringLiteral("bluejeans.com"), QStringLiteral("/")},
        {QStringLiteral("whereby.com"), QStringLiteral("/")},
        {QStringLiteral("around.co"), QStringLiteral("/")},
    };
    return rows;
}

const QStringList &MeetingPresenceDetector::meetingAppBundlePrefixes()
{
    // Compared as prefixes with both sides lowered, so the mixed case here does no harm.
    static const QStringList prefixes{
        QStringLiteral("us.zoom."),         QStringLiteral("com.microsoft.teams"), QStringLiteral("com.tinyspeck.slackmacgap"),
        QStringLiteral("com.cisco.webex"),  QStringLiteral("Cisco-Systems.Spark"), QStringLiteral("com.hnc.Discord"),
        QStringLiteral("com.apple.FaceTime"), QStringLiteral("com.skype."),        QStringLiteral("com.logmein."),
        QStringLiteral("com.bluejeans."),
    };
    return prefixes;
}

const QList<MeetingPresenceDetector::Browser> &MeetingPresenceDetector::browsers()
{
    // An entry whose last field is false never has its tabs asked for, so it cannot produce a
    // match.
    static const QList<Browser> list{
        {QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), true},
        {QStringLiteral("com.google.Chrome"), QStringLiteral("Google Chrome"), true},
        {QStringLiteral("com.brave.Browser"), QStringLiteral("Brave Browser"), true},
        {QStringLiteral("com.microsoft.edgemac"), QStringLiteral("Microsoft Edge"), true},
        {QStringLiteral("org.mozilla.firefox"), QString(), false},
    };
    return list;
}

std::optional<QUrl> MeetingPresenceDetector::unwrapGoogleRedirect(const std::optional<QUrl> &link)
{
    if (!link)
        return std::nullopt;
    // A redirect with path /url and a q holding an encoded zoom.us/j/123 address yields that
    // address; links with another host or path pass through unchanged.
    if (!link->host().toLower().contains(QLatin1String("google.com")) || !link->path().startsWith(QLatin1String("/url")))
        return link;
    const QUrlQuery query(*link);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        if (item.first != QLatin1String("q"))
            continue;
        // Only the first "q" counts; a value that is no address leaves the link alone.
        if (item.second.isEmpty())
            return link;
        const QUrl target(item.second, QUrl::StrictMode);
        // A value such as zoom.us/j/123 parses as a relative URL without a scheme, so the original
        // link is kept.
        if (!target.isValid() || target.scheme().isEmpty())
            return link;
        return target;
    }
    return link;
}

std::optional<QString> MeetingPresenceDetector::meetingIdentifier(const QUrl &link)
{
    QString path = link.path(QUrl::FullyDecoded);
    qsizetype begin = 0;
    qsizetype end = path.size();
    // Slashes are trimmed at both ends: /j/123/ becomes j/123, and the prefix loop below leaves
    // 123. A path with no known prefix is used whole, as with /abc-defg-hij, which gives
    // abc-defg-hij.
    while (begin < end && path.at(begin) == QLatin1Char('/'))
        ++begin;
    while (end > begin && path.at(end - 1) == QLatin1Char('/'))
        --end;
    path = path.mid(begin, end - begin);
    // A link to the bare host has no identifier; isMeetingOpenInBrowser then matches on the host
    // alone.
    if (path.isEmpty())
        return std::nullopt;
    for (const QString &prefix : meetingIdPrefixes()) {
        if (path.startsWith(prefix)) {
            path = path.mid(prefix.size());
            break;
        }
    }
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QSet<QString> MeetingPresenceDetector::runningBrowserIds()
{
    if (!probes_.applications)
        return {};
    QSet<QString> ids;
    // Identifiers are lowered here, so callers must lower a bundle id before looking it up.
    for (const QString &id : probes_.applications->runningApplicationIds())
        if (!id.isEmpty())
            ids.insert(id.toLower());
    return ids;
}

QStringList MeetingPresenceDetector::browserTabURLs(const Browser &browser)
{
    if (!browser.readsTabs || !probes_.tabs)
        return {};
    BrowserTabsResult result = probes_.tabs->tabAddresses(browser.bundleId);
    // On an error the addresses are dropped too, so a partial list is never used.
    if (result.error) {
        log(QStringLiteral("reading the tabs of ") + browser.name + QStringLiteral(" failed: ") + *result.error);
        return {};
    }
    result.addresses.removeAll(QString());
    return result.addresses;
}

bool MeetingPresenceDetector::isMeetingOpenInBrowser(const Meeting &meeting)
{
    // Unwrapped first, since otherwise the host sought would be the redirect's and not the
    // meeting's.
    const std::optional<QUrl> link = unwrapGoogleRedirect(meeting.meetingURL);
    if (!link) {
        log(QStringLiteral("meeting has no URL — countdown will fire"));
        return false;
    }
    const QString host = link->host().toLower();
    if (host.isEmpty()) {
        log(QStringLiteral("meeting URL has no host — countdown will fire"));
        return false;
    }
    const std::optional<QString> id = meetingIdentifier(*link);
    log(QStringLiteral("looking for host=") + host + QStringLiteral(" id=") + id.value_or(QStringLiteral("<none>")));

    const QString wantedHost = withoutWww(host);
    const QString wantedId = id.value_or(QString()).toLower();
    const QSet<QString> running = runningBrowserIds();
    for (const Browser &browser : browsers()) {
        if (!running.contains(browser.bundleId.toLower()))
            continue;
        log(QStringLiteral("querying ") + browser.bundleId);
        const QStringList tabs = browserTabURLs(browser);
        log(browser.bundleId + QStringLiteral(" returned ") + QString::number(tabs.size()) + QStringLiteral(" tab URL(s)"));
        for (const QString &address : tabs) {
            const QString tabHostName = tabHost(QUrl(address));
            if (tabHostName.isEmpty() || withoutWww(tabHostName) != wantedHost)
                continue;
            // The identifier may stand anywhere in the address, query included, so tabs at
            // /wc/join/123 and /j/123 both match 123. With no identifier the host alone decides.
            if (wantedId.isEmpty() || address.toLower().contains(wantedId)) {
                log(QStringLiteral("match in ") + browser.bundleId + QStringLiteral(" — skipping countdown"));
                return true;
            }
        }
    }
    log(QStringLiteral("no matching tab found — countdown will fire"));
    return false;
}

bool MeetingPresenceDetector::isAnyMeetingTabOpen()
{
    const QSet<QString> running = runningBrowserIds();
    for (const Browser &browser : browsers()) {
        if (!running.contains(browser.bundleId.toLower()))
            continue;
        for (const QString &address : browserTabURLs(browser)) {
            const QUrl url(address);
            const QString host = tabHost(url);
            if (host.isEmpty())
                continue;
            const QString path = url.path().toLower();
            for (const TabPattern &row : meetingTabPatterns()) {
                // The service's host or a sub-domain of it; "notzoom.us" is another site.
                const bool sameSite = host == row.host
                                      || (row.host.startsWith(QLatin1Char('.')) ? host.endsWith(row.host)
                                                                                 : host.endsWith(QLatin1Char('.') + row.host));
                // us02.zoom.us ends with .zoom.us and so passes for the zoom.us row.
                if (!sameSite)
                    continue;
                // Only the path is searched, so a fragment that appears in the query does not
                // count.
                if (row.pathFragment.isEmpty() || path.contains(row.pathFragment)) {
                    log(QStringLiteral("detected active meeting tab in ") + browser.bundleId);
                    return true;
                }
            }
        }
    }
    return false;
}

bool MeetingPresenceDetector::isDesktopMeetingAppInCall()
{
    // A running call process settles the answer and spares the audio query.
    if (probes_.callProcess && probes_.callProcess->isProcessRunning(callProcessName)) {
        log(QStringLiteral("Zoom meeting process running"));
        return true;
    }
    return isMeetingAppUsingAudio();
}

bool MeetingPresenceDetector::isMeetingAppUsingAudio()
{
    if (!probes_.audio)
        return false;
    for (const QString &app : probes_.audio->applicationsUsingAudio()) {
        const QString id = app.toLower();
        for (const QString &prefix : meetingAppBundlePrefixes()) {
            // us.zoom.xos, for example, starts with us.zoom. and counts.
            if (id.startsWith(prefix.toLower())) {
                log(QStringLiteral("meeting app using audio"));
                return true;
            }
        }
    }
    return false;
}

bool MeetingPresenceDetector::isMicrophoneInUse() { return probes_.audio && probes_.audio->isMicrophoneInUse(); }

bool MeetingPresenceDetector::isCameraInUse() { return probes_.camera && probes_.camera->isCameraInUse(); }

bool MeetingPresenceDetector::isInAnyMeeting()
{
    // The first sign found ends the search, so later probes are not asked. Microphone and camera
    // count whatever other application holds them, meeting client or not.
    if (isAnyMeetingTabOpen())
        return true;
    if (isMicrophoneInUse()) {
        log(QStringLiteral("microphone in use"));
        return true;
    }
    if (isCameraInUse()) {
        log(QStringLiteral("camera in use"));
        return true;
    }
    return isDesktopMeetingAppInCall();
}
