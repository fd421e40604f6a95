/*
 * Creates a new set of Linux probes on each call; the initialisers are positional, so their order
 * must match what PresenceProbes expects.
 */
#include "platform/LinuxPresence.h"

#include "platform/ChromiumSessions.h"
#include "platform/PgrepCallProcess.h"
#include "platform/ProcScanner.h"
#include "platform/PulseAudioProbe.h"

PresenceProbes LinuxPresence::probes()
{
    return {std::make_shared<ProcApplicationsProbe>(), std::make_shared<ChromiumTabsProbe>(),
            std::make_shared<PgrepCallProcess>(), std::make_shared<PulseAudioProbe>(),
            std::make_shared<ProcCameraProbe>()};
}
