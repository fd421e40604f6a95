#pragma once

#include "design/Binding.h"

class MeetingScheduler;
class SettingsStore;

// The state behind every "Sleep mode now" switch (the status card's and the
// popover tile's), each call taking its own current moment from the store's clock.

// Sleep mode is in force now: the manual pause, or a window of the enabled,
// unsilenced schedule.
bool isSleepModeOnNow(const SettingsStore &store);
// On sets the manual pause; off also silences a scheduled window in force
// until it ends, so sleep mode ends at once.
void setSleepModeNow(SettingsStore &store, bool on);

// A switch's binding: reads the quiet state at the moment it is asked (so a
// click writes the opposite of what is true now, never of a stale picture),
// and is observed through the pause flag, the stored schedule and the
// scheduler's quiet state, which flips when a scheduled window begins or
// ends. The scheduler may be absent.
Binding<bool> sleepModeNowBinding(SettingsStore &store, MeetingScheduler *scheduler);

// Calls onChange whenever the quiet state or the stored schedule may have
// changed, for as long as context lives.
void watchSleepState(SettingsStore &store, MeetingScheduler *scheduler, QObject *context,
                     std::function<void()> onChange);
// The same, with every change of one pass of the event loop (the pause
// flag, then the schedule, then the scheduler) making one call, queued.
void watchSleepStateCoalesced(SettingsStore &store, MeetingScheduler *scheduler, QObject *context,
                              std::function<void()> update);
