#pragma once

#include "LocalTime.h"
#include "model/SettingsStore.h"

#include <QVariantMap>

// A settings store on in-memory preferences holding the given values, with a
// fake clock at now in the given zone.
struct ClockedStore {
    ClockedStore(const QTimeZone &zone, const QDateTime &now, const QVariantMap &stored = {})
        : zone(zone), clock(now, zone), prefs(std::make_shared<Preferences>())
    {
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        for (auto it = stored.begin(); it != stored.end(); ++it)
            prefs->setValue(it.key(), it.value());
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        store = std::make_unique<SettingsStore>(std::move(deps));
    }

    QTimeZone zone;
    FakeClock clock;
    std::shared_ptr<Preferences> prefs;
    std::unique_ptr<SettingsStore> store;
};
