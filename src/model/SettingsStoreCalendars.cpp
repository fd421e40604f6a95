#include "model/SettingsStore.h"

// The calendar list, feed names, dismissed meetings and the legacy keychain item.

void SettingsStore::migrateCalendarURLFromKeychain() {}
void SettingsStore::loadCalendarURLs() {}
void SettingsStore::loadCalendarNames() {}
void SettingsStore::loadDismissedMeetings() {}
