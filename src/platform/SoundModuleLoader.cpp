#include "sound/SoundModule.h"

#include "model/Log.h"
#include "model/OwnModules.h"

SoundModule::Api *SoundModule::load()
{
    // Loaded once, from whichever thread asks first (the presence probes ask from the pool).
    static Api *const api = [] {
        QString error;
        const auto entry = reinterpret_cast<Entry>(OwnModules::resolve(fileName, entrySymbol, &error));
        if (!entry) {
            Log::line(QStringLiteral("[Mivora] sound: the sound module could not be loaded, so no sound plays "
                                     "and the sound server is not asked: %1").arg(error));
            return static_cast<Api *>(nullptr);
        }
        return entry();
    }();
    return api;
}
