#pragma once

#include "scheduling/PresenceProbes.h"

// The presence probes of a Linux desktop: /proc, Chromium session files,
// pgrep and the sound server.
namespace LinuxPresence {
PresenceProbes probes();
}
