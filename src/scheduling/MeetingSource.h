#pragma once

#include "model/Meeting.h"

#include <QList>
#include <QObject>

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

Q_SIGNALS:
    // A different list was published; a refresh that found the same meetings says nothing.
    void meetingsChanged();
};
