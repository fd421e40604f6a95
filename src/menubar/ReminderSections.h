#pragma once

class MenuBarView;

// Places the reminders tile, the list of the other reminders and the
// new-reminder form at their slots and ties them to the popover's state:
// the tile opens the Reminder tab, or the form when there is no reminder.
void addReminderSections(MenuBarView &view);
