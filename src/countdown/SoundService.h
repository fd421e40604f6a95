#pragma once

#include "model/OptionTypes.h"
#include "scheduling/AlertSoundPlayer.h"
#include "scheduling/PresenceProbes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QWidget;

// The sounds the user can choose from: built-in ones among the application's
// resources (root or "Sounds" folder) and the imported ones.
namespace AlertSounds {
// Built-in identifiers (file names without extension), sorted; computed once.
const QStringList &builtInSounds();
// "off", the built-in sounds, then "custom:<file name>" of every imported sound.
QList<AlertSound> availableSounds();
// The resource file that plays for a built-in identifier, or empty.
QString builtInFile(const QString &name);
// The same rules over any folders (tests): the names found in them, sorted,
// and the file a name plays from (caf, aiff, aif, wav, mp3; folder by folder).
QStringList namesIn(const QStringList &folders);
QString fileIn(const QStringList &folders, const QString &name);
}  // namespace AlertSounds

// The folder of imported sounds and its operations. A "custom:" identifier
// must name a plain file in the folder; anything else is refused.
namespace CustomSounds {
inline constexpr qint64 maximumSize = 10 * 1024 * 1024;

enum class ImportError { tooLarge, unplayable, copyFailed };
QString message(ImportError error, const QString &detail = {});

// $XDG_DATA_HOME/mivora/Sounds, created when asked for.
QString soundsDirectory();
QStringList listCustomSounds();
QStringList importableExtensions();  // the open dialog's filter
// The file an identifier names in the folder, or empty when it is not a
// "custom:" identifier of a plain file name.
QString fileFor(const AlertSound &sound);

struct ImportResult {
    std::optional<AlertSound> sound;  // set on success
    std::optional<ImportError> error;
    QString errorDetail;               // the file system's message of a failed copy
};
// Reads at most the size limit plus one byte, decodes the bytes to prove they
// play, then writes them into the folder under a free name. Decoding runs in
// the background; done is called once, later, on the main thread (never
// when context is gone).
void importSound(const QString &path, QObject *context, std::function<void(ImportResult)> done);
// Ignores identifiers that are not a "custom:" plain file name.
void deleteSound(const AlertSound &sound);
// Non-blocking open dialog, then import; an error shows a warning message box.
// done gets the new identifier or nothing (cancelled or failed).
void chooseAndImportSound(QWidget *parent, std::function<void(std::optional<AlertSound>)> done);
}  // namespace CustomSounds

// Plays one sound at a time, once, silent while the output is muted.
class SoundService final : public QObject, public AlertSoundPlayer {
    Q_OBJECT
public:
    struct Dependencies {
        std::shared_ptr<AudioActivityProbe> audio;  // none: output always counts as audible
        QString soundsDirectory;                    // empty: CustomSounds::soundsDirectory()
    };
    explicit SoundService(Dependencies deps, QObject *parent = nullptr);
    ~SoundService() override;

    // Created on first use with the sound server as its output probe.
    static SoundService &shared();
    static void installShared(std::unique_ptr<SoundService> service);

    void play(const AlertSound &sound) override;
    void stop() override;
    bool isPlaying() const override;

    bool isSystemOutputAudible() const;
    // The identifier of the current sound, or empty.
    QString currentSound() const;

Q_SIGNALS:
    // A sound started playing (after its file loaded) or finished/stopped.
    void playingChanged(bool playing);

private:
    struct Sound;
    void promote(Sound *sound);
    void discard(Sound *sound);

    Dependencies deps_;
    std::unique_ptr<Sound> current_;
    std::unique_ptr<Sound> pending_;
    bool loggedNoOutput_ = false;
};
