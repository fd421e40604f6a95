#pragma once

#include <QWidget>

#include <functional>

class MenuBarView;

// The fixed places of the popover's sections, top to bottom. A place with
// no section stays empty and takes no space.
enum class PopoverSlot {
    header,            // logo, title, theme switch
    updateBanner,      // while an update is offered
    sleepBanner,       // while the application is quiet
    dayPager,          // the selected day and its arrows
    upNextCard,        // the next meeting of today; today's page only
    dayMeetingList,    // the selected day's meetings
    scheduleMeeting,   // schedule-a-meeting shortcuts
    remindersTile,     // left of the row of tiles
    sleepTile,         // right of the row of tiles
    otherReminders,    // the reminders after the next one
    newReminderForm,   // the quick form, or its "Add a reminder" button
    actionBar,         // language, refresh, settings, quit
    statusLine,        // what the application is doing now
};

// A section of the popover: a widget built once, placed at its slot by
// MenuBarView, and brought up to date in place. The view calls
// updateSection() at most once per pass of the event loop after anything it
// watches changed (settings, meetings, the scheduler, updates, the view
// state) and only while the popover is shown; a hidden popover does no work
// and catches up when shown. A section shows or hides itself in
// updateSection() when it is present only sometimes.
class PopoverSection : public QWidget {
    Q_OBJECT
public:
    explicit PopoverSection(MenuBarView &view, QWidget *parent = nullptr);

    // Refreshes shown values from the view's services and state. Never
    // rebuilds children: focus, typed text and open menus survive.
    virtual void updateSection() {}
    // The popover opened (before the first updateSection of this showing);
    // a section with a timer starts it here.
    virtual void popoverShown() {}
    // The popover closed; a section stops its timers here.
    virtual void popoverHidden() {}

protected:
    MenuBarView &view() const { return view_; }

private:
    MenuBarView &view_;
};

// A widget built without the view (it watches its own data) hosted at a
// slot: `update` (optional) runs with every update of the popover.
class HostedSection final : public PopoverSection {
    Q_OBJECT
public:
    HostedSection(MenuBarView &view, QWidget *content, std::function<void()> update = {});
    void updateSection() override;
    QWidget *content() const { return content_; }

private:
    QWidget *content_;
    std::function<void()> update_;
};
