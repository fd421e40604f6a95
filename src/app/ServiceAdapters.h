/*
 * Hands calls for meetings and refreshes straight on to the calendar service and relays two of its
 * signals back as signals of the source, keeping no meetings of its own. It stores only a
 * reference, so the service must outlive any call made through it.
 */
#pragma once

#include "calendar/CalendarService.h"
#include "scheduling/MeetingSource.h"

// The feed service as the scheduler's meeting source.
class CalendarMeetingSource final : public MeetingSource {
public:
    explicit CalendarMeetingSource(CalendarService &service) : service_(service)
    {
        connect(&service_, &CalendarService::meetingsChanged, this, &MeetingSource::meetingsChanged);
        connect(&service_, &CalendarService::ownRefreshesEnded, this, &MeetingSource::ownRefreshesEnded);
    }
    QList<Meeting> meetings() const override { return service_.meetings(); }
    void refresh(std::function<void()> done) override { service_.refresh(std::move(done)); }
    bool refreshOnItsOwn(std::chrono::milliseconds interval) override { return service_.refreshOnItsOwn(interval); }
    void stopOwnRefreshes() override { service_.stopOwnRefreshes(); }

private:
    CalendarService &service_;
};
