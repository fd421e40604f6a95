#pragma once

#include "model/Meeting.h"

// The presence probes the scheduler asks, each synchronous with its own
// deadline, answering false when it cannot tell. The presence detector
// implements them on the desktop; tests answer directly.
class MeetingPresence {
public:
    virtual ~MeetingPresence() = default;
    virtual bool isMeetingOpenInBrowser(const Meeting &meeting) = 0;
    virtual bool isAnyMeetingTabOpen() = 0;
    virtual bool isDesktopMeetingAppInCall() = 0;
    // Meeting tab, microphone, camera or meeting client in a call.
    virtual bool isInAnyMeeting() = 0;
};
