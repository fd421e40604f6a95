#pragma once

#include "menubar/CalendarShortcuts.h"
#include "menubar/PopoverSection.h"

class AddRowButton;
class QMenu;

// "Schedule a meeting": opens the web calendar of the one connected provider,
// offers a menu of them when there are several, and opens the Calendar tab
// of the settings when none is known. Only http and https pages are opened.
class ScheduleMeetingSection final : public PopoverSection {
    Q_OBJECT
public:
    explicit ScheduleMeetingSection(MenuBarView &view);
    void updateSection() override;

    AddRowButton *button() const { return button_; }
    QMenu *menu() const { return menu_; }
    const QList<CalendarShortcut> &shortcuts() const { return shortcuts_; }

private:
    void activate();
    void open(const CalendarShortcut &shortcut);
    void rebuildMenu();

    AddRowButton *button_;
    QMenu *menu_;
    QList<CalendarShortcut> shortcuts_;
    bool menuStale_ = false;
};
