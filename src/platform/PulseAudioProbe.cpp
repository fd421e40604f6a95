/*
 * Answers the presence questions about sound by filtering a fresh list of server streams for each
 * question. Nothing is cached between calls, and a list that could not be had counts as no
 * activity.
 */
#include "platform/PulseAudioProbe.h"

#include "platform/LinuxApplications.h"

#include <unistd.h>

// A negative ownPid stands for the current process, whose own streams are left out of both
// answers.
PulseAudioProbe::PulseAudioProbe(int deadlineMs, qint64 ownPid, QByteArray sink)
    : deadlineMs_(deadlineMs), ownPid_(ownPid < 0 ? qint64(::getpid()) : ownPid), sink_(std::move(sink))
{
}

std::optional<QList<PulseAudioProbe::Stream>> PulseAudioProbe::streams()
{
    SoundModule::Api *sound = SoundModule::load();
    return sound ? sound->serverStreams(deadlineMs_) : std::nullopt;
}

bool PulseAudioProbe::isMicrophoneInUse()
{
    const auto all = streams();
    if (!all)
        return false;
    for (const Stream &s : *all)
        if (s.capture && !s.corked && !s.onMonitor && s.pid != ownPid_)
            return true;
    return false;
}

QStringList PulseAudioProbe::applicationsUsingAudio()
{
    QStringList ids;
    const auto all = streams();
    if (!all)
        return ids;
    for (const Stream &s : *all) {
        // Playback and capture streams both count here; only corked ones and our own are skipped.
        if (s.corked || s.pid == ownPid_)
            continue;
        const QString id = LinuxApplications::idForAudioClient(s.binary, s.applicationName);
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

std::optional<AudioOutputState> PulseAudioProbe::defaultOutput()
{
    SoundModule::Api *sound = SoundModule::load();
    return sound ? sound->serverOutput(deadlineMs_, sink_) : std::nullopt;
}
