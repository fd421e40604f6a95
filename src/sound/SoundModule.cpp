/*
 * Implements the sound module's interface with Qt Multimedia and passes questions about the sound
 * server on to PulseServer. A loaded sound owns its bytes, output and player, and turns the
 * player's signals into the four playback statuses. The check for playability runs on a decoder
 * that reports once and then removes itself. The exported function at the end hands out the single
 * module object.
 */
#include "sound/SoundModule.h"

#include "sound/PulseServer.h"

#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>

namespace {

class MediaPlayback final : public SoundModule::Playback {
public:
    MediaPlayback(const QByteArray &bytes, const QUrl &name, std::function<void(Status)> status)
    {
        // The buffer must have its data before it is opened, and be open before the player gets it
        // as its source.
        buffer_.setData(bytes);
        buffer_.open(QIODevice::ReadOnly);
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [status](QMediaPlayer::MediaStatus mediaStatus) {
                             // One load can pass through several of these states, so the receiver
                             // must expect "loaded" more than once. States not listed here are not
                             // reported.
                             switch (mediaStatus) {
                             case QMediaPlayer::LoadedMedia:
                             case QMediaPlayer::BufferingMedia:
                             case QMediaPlayer::BufferedMedia:
                                 status(Status::loaded);
                                 break;
                             case QMediaPlayer::InvalidMedia:
                                 status(Status::invalid);
                                 break;
                             case QMediaPlayer::EndOfMedia:
                                 status(Status::ended);
                                 break;
                             default:
                                 break;
                             }
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [status] { status(Status::failed); });
        // Set last, so that the signals are already connected when loading begins.
        player_.setSourceDevice(&buffer_, name);
    }
    ~MediaPlayback() override
    {
        // Nothing is reported from here on, not even what stopping says.
        player_.disconnect();
        player_.stop();
    }

    void play() override { player_.play(); }
    void stop() override { player_.stop(); }
    bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }

private:
    // Members are destroyed in reverse order: the player goes first, while the buffer and output
    // it uses still exist.
    QBuffer buffer_;
    QAudioOutput output_;
    QMediaPlayer player_;
};

class Module final : public SoundModule::Api {
public:
    bool hasAudioOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    std::unique_ptr<SoundModule::Playback> load(const QByteArray &bytes, const QUrl &name,
                                                std::function<void(SoundModule::Playback::Status)> status) override
    {
        return std::make_unique<MediaPlayback>(bytes, name, std::move(status));
    }

    void checkPlayable(const QByteArray &bytes, QObject *context, std::function<void(bool)> done) override
    {
        // As a child of context the decoder dies with it, taking the buffer, the connections and
        // the timer along; done is then not called.
        auto *decoder = new QAudioDecoder(context);
        auto *buffer = new QBuffer(decoder);
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        // Each handler holds its own copy of conclude, so the flag is shared: the first verdict
        // wins, and a timeout after a success changes nothing.
        auto finished = std::make_shared<bool>(false);
        const auto conclude = [decoder, finished, done](bool playable) {
            if (std::exchange(*finished, true))
                return;
            decoder->disconnect();
            // Deferred, because this can run inside one of the decoder's own signals.
            decoder->deleteLater();
            done(playable);
        };
        // The first block of decoded audio is proof enough; decoding a long file to
        // its end would only take time.
        QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, conclude] {
            if (decoder->read().isValid())
                conclude(true);
        });
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                         [conclude](QAudioDecoder::Error) { conclude(false); });
        // Reaching the end with no verdict yet means that no valid block of audio was read.
        QObject::connect(decoder, &QAudioDecoder::finished, decoder, [conclude] { conclude(false); });
        // A decoder that reports nothing for ten seconds counts as unable to play the bytes.
        QTimer::singleShot(10000, decoder, [conclude] { conclude(false); });
        decoder->setSourceDevice(buffer);
        decoder->start();
    }

    std::optional<QList<SoundModule::Stream>> serverStreams(int deadlineMs) override
    {
        return PulseServer::streams(deadlineMs);
    }

    std::optional<AudioOutputState> serverOutput(int deadlineMs, const QByteArray &sink) override
    {
        return PulseServer::output(deadlineMs, sink);
    }
};

}  // namespace

// C linkage keeps the symbol's name unmangled, so it must stay equal to SoundModule::entrySymbol.
// The object is built on the first call, and later calls return the same pointer, which the caller
// does not own.
extern "C" Q_DECL_EXPORT SoundModule::Api *mivoraSoundModule()
{
    static Module module;
    return &module;
}
