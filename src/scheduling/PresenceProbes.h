#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What the presence detector asks of the desktop. Each probe answers within
// its own deadline and says "nothing found" whenever it cannot tell.

// Running applications, named by their lower-cased bundle identifiers
// ("com.google.chrome", "us.zoom.xos"), whatever executable stands behind them.
class RunningApplicationsProbe {
public:
    virtual ~RunningApplicationsProbe() = default;
    virtual QSet<QString> runningApplicationIds() = 0;
};

struct BrowserTabsResult {
    QStringList addresses;          // current address of every open tab, in the browser's order
    std::optional<QString> error;   // set when the browser's tabs could not be read
};

// Open tabs of one running browser, given by its bundle identifier as the
// detector's browser table writes it ("com.google.Chrome").
class BrowserTabsProbe {
public:
    virtual ~BrowserTabsProbe() = default;
    virtual BrowserTabsResult tabAddresses(const QString &bundleId) = 0;
};

// The meeting client's call process (exact process name), e.g. "CptHost".
class CallProcessProbe {
public:
    virtual ~CallProcessProbe() = default;
    virtual bool isProcessRunning(const QString &exactName) = 0;
};

struct AudioOutputState {
    bool muted = false;
    std::optional<double> volume;  // 0..1 of the loudest channel; none when unknown
};

// The sound server: capture streams, per-application streams, the default output.
// Streams of this process never count.
class AudioActivityProbe {
public:
    virtual ~AudioActivityProbe() = default;
    // A recording stream on a real (non-monitor) input.
    virtual bool isMicrophoneInUse() = 0;
    // Bundle identifiers (as the running-applications table names them) of the
    // applications that hold an uncorked playback or recording stream.
    virtual QStringList applicationsUsingAudio() = 0;
    // The default output device; none when there is no server or no device.
    virtual std::optional<AudioOutputState> defaultOutput() = 0;
};

// A video capture device held open by another process.
class CameraProbe {
public:
    virtual ~CameraProbe() = default;
    virtual bool isCameraInUse() = 0;
};

// The probes the detector uses; a missing one answers "nothing found".
struct PresenceProbes {
    std::shared_ptr<RunningApplicationsProbe> applications;
    std::shared_ptr<BrowserTabsProbe> tabs;
    std::shared_ptr<CallProcessProbe> callProcess;
    std::shared_ptr<AudioActivityProbe> audio;
    std::shared_ptr<CameraProbe> camera;
};
