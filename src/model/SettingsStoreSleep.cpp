#include "model/SettingsStore.h"

// Reading and writing the stored sleep schedule.

SleepSchedule SettingsStore::readSleepSchedule() const
{
    // TODO(sleep schedule): decode "mivora.sleepSchedule"; the default schedule until then.
    return SleepSchedule{};
}

void SettingsStore::writeSleepSchedule() {}
