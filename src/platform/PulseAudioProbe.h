#pragma once

#include "scheduling/PresenceProbes.h"
#include "sound/SoundModule.h"

#include <QByteArray>

// The sound server through libpulse (PulseAudio, or PipeWire's pulse server),
// in the sound module, loaded on the first question. Every call opens a short
// connection polled until the answer arrives or the deadline passes: no Qt
// event loop runs, and no server (or no module) means "nothing found" at once
// (the server is never autospawned).
class PulseAudioProbe final : public AudioActivityProbe {
public:
    // sink: the output device to report on; empty means the server's default.
    explicit PulseAudioProbe(int deadlineMs = 300, qint64 ownPid = -1, QByteArray sink = {});

    bool isMicrophoneInUse() override;
    QStringList applicationsUsingAudio() override;
    std::optional<AudioOutputState> defaultOutput() override;

    // One stream as the server reports it; public for the probe tool.
    using Stream = SoundModule::Stream;
    // None when the server could not be asked in time.
    std::optional<QList<Stream>> streams();

private:
    int deadlineMs_;
    qint64 ownPid_;
    QByteArray sink_;
};
