#pragma once

#include "scheduling/PresenceProbes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// Sound lives in a module of its own: Qt Multimedia and libpulse bring some
// twenty libraries (codecs among them) that a start and the windows never
// need. Nothing crosses this boundary but plain classes and callbacks.
namespace SoundModule {
inline constexpr char fileName[] = "libmivora-sound.so";
inline constexpr char entrySymbol[] = "mivoraSoundModule";

// One stream as the sound server reports it.
struct Stream {
    bool capture = false;      // a source-output (recording)
    bool corked = false;
    bool onMonitor = false;    // recording a sink's monitor
    qint64 pid = -1;
    QString binary;
    QString applicationName;
};

// One sound being loaded or played.
class Playback {
public:
    enum class Status { loaded, invalid, ended, failed };
    virtual ~Playback() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

class Api {
public:
    // Whether Qt has an output device to play on (none without a sound server).
    virtual bool hasAudioOutput() = 0;
    // Starts loading the bytes (name: the file they came from, for its format);
    // status is called on the calling thread as the sound loads, ends or fails.
    virtual std::unique_ptr<Playback> load(const QByteArray &bytes, const QUrl &name,
                                           std::function<void(Playback::Status)> status) = 0;
    // Decodes the bytes up to their first block of audio; done(playable) once,
    // on the calling thread, never after context is gone.
    virtual void checkPlayable(const QByteArray &bytes, QObject *context, std::function<void(bool)> done) = 0;
    // The sound server's streams and output within the deadline; none when it
    // could not be asked (the server is never autospawned).
    virtual std::optional<QList<Stream>> serverStreams(int deadlineMs) = 0;
    // sink: empty means the server's default.
    virtual std::optional<AudioOutputState> serverOutput(int deadlineMs, const QByteArray &sink) = 0;

protected:
    ~Api() = default;  // lives as long as the process
};

using Entry = Api *(*)();

// The module's interface, loaded on first call; null (said once in the log)
// when it cannot be loaded.
Api *load();
}  // namespace SoundModule
