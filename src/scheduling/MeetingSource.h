#pragma once

#include "model/Meeting.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <functional>

// The published meeting list of the calendar feed service, as the scheduler
// needs it. The application adapts the feed service to it.
class MeetingSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MeetingSource() override = default;

    // The meetings of the last completed refresh, sorted by start.
    virtual QList<Meeting> meetings() const = 0;
    // Starts one refresh; done runs when it has completed. Refreshes may overlap.
    virtual void refresh(std::function<void()> done) = 0;
    // Goes on refreshing every interval without waking this thread, for as long
    // as its refreshes bring nothing new, if it can now (false: the caller keeps
    // refreshing). It stops at the first change, or when refresh() or
    // stopOwnRefreshes() is called, having looked again where that was needed,
    // and then says ownRefreshesEnded().
    virtual bool refreshOnItsOwn(std::chrono::milliseconds interval)
    {
        Q_UNUSED(interval);
        return false;
    }
    virtual void stopOwnRefreshes() {}

Q_SIGNALS:
    // A different list was published; a refresh that found the same meetings says nothing.
    void meetingsChanged();
    // The refreshes made on the source's own ended; the caller's cadence takes over again.
    void ownRefreshesEnded();
};
