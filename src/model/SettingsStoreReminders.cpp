#include "model/SettingsStore.h"

// The reminder list and its stored form.

void SettingsStore::loadReminders() {}
