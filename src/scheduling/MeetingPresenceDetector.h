#pragma once

#include "model/Meeting.h"
#include "scheduling/MeetingPresence.h"
#include "scheduling/PresenceProbes.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

// Is the user already in a meeting? Every call asks the probes afresh (no
// cache) and logs what it finds, one "[Mivora] presence: " line per event.
class MeetingPresenceDetector : public MeetingPresence {
public:
    explicit MeetingPresenceDetector(PresenceProbes probes = {});

    // Installed by the application with the Linux probes; until then a
    // detector without probes, which never finds anything.
    static MeetingPresenceDetector &shared();
    static void installShared(std::unique_ptr<MeetingPresenceDetector> detector);

    // This meeting's link is open in a tab of a running browser.
    bool isMeetingOpenInBrowser(const Meeting &meeting) override;
    // Some running browser shows a tab that looks like a meeting of a known service.
    bool isAnyMeetingTabOpen() override;
    // The Zoom client's call process runs, or a known meeting client uses audio.
    bool isDesktopMeetingAppInCall() override;
    virtual bool isMicrophoneInUse();
    virtual bool isCameraInUse();
    // Tab, microphone, camera, then meeting client: the first true answer wins.
    bool isInAnyMeeting() override;

    struct TabPattern {
        QString host;          // lower case
        QString pathFragment;  // lower case; empty accepts any path
    };
    struct Browser {
        QString bundleId;
        QString name;
        bool readsTabs;
    };
    static const QStringList &meetingIdPrefixes();
    static const QList<TabPattern> &meetingTabPatterns();
    static const QStringList &meetingAppBundlePrefixes();
    static const QList<Browser> &browsers();
    static inline const QString callProcessName = QStringLiteral("CptHost");

    // A Google search redirect's "q" target, else the link unchanged.
    static std::optional<QUrl> unwrapGoogleRedirect(const std::optional<QUrl> &link);
    // The meeting id in a link's path ("j/123" → "123"), none when the path is empty.
    static std::optional<QString> meetingIdentifier(const QUrl &link);

    QStringList browserTabURLs(const Browser &browser);
    bool isMeetingAppUsingAudio();

private:
    QSet<QString> runningBrowserIds();

    PresenceProbes probes_;
};
