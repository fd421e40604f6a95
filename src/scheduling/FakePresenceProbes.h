#pragma once

#include "scheduling/PresenceProbes.h"

#include <QHash>

// Probes that answer what a test sets, and count how often they were asked.
struct FakePresenceProbes final : RunningApplicationsProbe, BrowserTabsProbe, CallProcessProbe,
                                  AudioActivityProbe, CameraProbe {
    QSet<QString> running;                       // lower-cased bundle identifiers
    QHash<QString, BrowserTabsResult> tabs;      // by bundle identifier
    QSet<QString> processes;
    bool microphone = false;
    bool camera = false;
    QStringList audioApps;
    std::optional<AudioOutputState> output = AudioOutputState{};
    QStringList tabRequests;
    int processRequests = 0;

    QSet<QString> runningApplicationIds() override { return running; }
    BrowserTabsResult tabAddresses(const QString &bundleId) override
    {
        tabRequests.append(bundleId);
        return tabs.value(bundleId);
    }
    bool isProcessRunning(const QString &name) override
    {
        ++processRequests;
        return processes.contains(name);
    }
    bool isMicrophoneInUse() override { return microphone; }
    QStringList applicationsUsingAudio() override { return audioApps; }
    std::optional<AudioOutputState> defaultOutput() override { return output; }
    bool isCameraInUse() override { return camera; }

    // One detector's worth of probes, all answered by this fake.
    static PresenceProbes all(const std::shared_ptr<FakePresenceProbes> &fake)
    {
        return {fake, fake, fake, fake, fake};
    }
};
