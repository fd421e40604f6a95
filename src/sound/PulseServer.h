#pragma once

#include "sound/SoundModule.h"

// The sound server through libpulse (PulseAudio, or PipeWire's pulse server).
// Every call opens a short connection on its own pulse main loop, polled here
// until the answer arrives or the deadline passes: no Qt event loop runs, and
// no server means "none" at once (the server is never autospawned).
namespace PulseServer {
std::optional<QList<SoundModule::Stream>> streams(int deadlineMs);
std::optional<AudioOutputState> output(int deadlineMs, const QByteArray &sink);
}  // namespace PulseServer
