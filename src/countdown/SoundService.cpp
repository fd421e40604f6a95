/*
 * Lists, imports and plays alert sounds, which are known by a string: a plain name for a built-in
 * resource, or a prefix and a file name for one in the user's sounds folder. An import reads a
 * bounded number of bytes, has the decoder check them and then stores those same bytes. Playback
 * loads a sound as pending_ and makes it current_ once it reports loaded, so the old one plays on
 * until then. Sounds that are replaced or stopped are deleted later from the event loop, because
 * their reports may still be under way.
 */
#include "countdown/SoundService.h"

#include "model/AppIdentity.h"
#include "model/Log.h"
#include "model/SharedInstance.h"
#include "model/Text.h"
#include "platform/PulseAudioProbe.h"
#include "sound/SoundModule.h"

#include <QAbstractButton>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Resources of a static library must be registered by hand (at global scope).
static void registerResources()
{
    // Runs once however often it is called, so the lookups below can call it before touching a
    // resource path.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace {

const QStringList kBuiltInFolders{QStringLiteral(":"), QStringLiteral(":/Sounds")};
const QStringList kListOrder{QStringLiteral("wav"), QStringLiteral("caf"), QStringLiteral("aiff"),
                             QStringLiteral("aif"), QStringLiteral("mp3")};
// Decides which file plays when a name exists in several formats: the earliest extension wins.
const QStringList kPlayOrder{QStringLiteral("caf"), QStringLiteral("aiff"), QStringLiteral("aif"),
                             QStringLiteral("wav"), QStringLiteral("mp3")};
const QStringList kImportable{QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("wav"),
                              QStringLiteral("aiff"), QStringLiteral("aif"), QStringLiteral("caf")};
// Keeps the two kinds of identifier apart, so an imported file may share its name with a built-in
// sound.
const QString kCustomPrefix = QStringLiteral("custom:");

// Sorts by the rules of the user's language, ignoring case.
void sortNames(QStringList &names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
}

// Reads at most limit + 1 bytes without waiting: a FIFO with no writer or a
// device never holds us up, and an endless one shows up as too large.
std::optional<QByteArray> readBounded(const QString &path, qint64 limit)
{
    // O_NONBLOCK keeps both open and read from waiting on a FIFO, and O_CLOEXEC keeps the
    // descriptor out of programs started meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    char chunk[65536];
    // Goes on while no more than limit bytes are held, so the result can pass limit by up to one
    // chunk. Callers compare the size with limit to tell that a file is too large.
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        // The end of the file and a read error both stop here, and what was read so far is
        // returned. Null is therefore kept for a file that cannot be opened.
        if (n <= 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace

// ---- Built-in and imported sounds ------------------------------------------

QStringList AlertSounds::namesIn(const QStringList &folders)
{
    registerResources();
    QStringList names;
    for (const QString &ext : kListOrder) {
        for (const QString &folder : folders) {
            const QStringList files = QDir(folder).entryList({QStringLiteral("*.") + ext}, QDir::Files);
            for (const QString &file : files) {
                // Cuts the extension and its dot: "bell.wav" with "wav" keeps 8 - 3 - 1 = 4
                // characters. A name found in several formats or folders is listed once.
                const QString name = file.left(file.size() - ext.size() - 1);
                if (!name.isEmpty() && !names.contains(name))
                    names.append(name);
            }
        }
    }
    sortNames(names);
    return names;
}

QString AlertSounds::fileIn(const QStringList &folders, const QString &name)
{
    registerResources();
    // A slash could lead out of the given folders, so such a name finds nothing.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    // The extension counts before the folder: a caf in the second folder is chosen over an aiff in
    // the first.
    for (const QString &ext : kPlayOrder) {
        for (const QString &folder : folders) {
            const QString path = folder + QLatin1Char('/') + name + QLatin1Char('.') + ext;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

const QStringList &AlertSounds::builtInSounds()
{
    // Resources do not change while the program runs, so they are listed once.
    static const QStringList names = namesIn(kBuiltInFolders);
    return names;
}

QString AlertSounds::builtInFile(const QString &name) { return fileIn(kBuiltInFolders, name); }

// Off comes first, then the built-in names, then the imported ones. The sounds folder is read
// again on each call, so new imports show up.
QList<AlertSound> AlertSounds::availableSounds()
{
    QList<AlertSound> sounds{AlertSound::off()};
    for (const QString &name : builtInSounds())
        sounds.append({name});
    for (const QString &name : CustomSounds::listCustomSounds())
        sounds.append({kCustomPrefix + name});
    return sounds;
}

// Detail is used for copyFailed, where the system's own error text says more than a fixed
// sentence; the other two errors ignore it.
QString CustomSounds::message(ImportError error, const QString &detail)
{
    switch (error) {
    case ImportError::tooLarge:
        return Mivora::tr("That file is larger than 10 MB.");
    case ImportError::unplayable:
        return Mivora::tr("Mivora can't play that file. Try an MP3, M4A or WAV.");
    case ImportError::copyFailed:
        break;
    }
    return detail;
}

// Creates the folder if needed, so even listing or looking up a sound brings it into being.
QString CustomSounds::soundsDirectory()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
                        + QLatin1String(AppIdentity::folderName) + QStringLiteral("/Sounds");
    QDir().mkpath(dir);
    return dir;
}

QStringList CustomSounds::importableExtensions() { return kImportable; }

// Names keep their extension here, unlike the built-in ones, because fileFor appends them to the
// folder as they are.
QStringList CustomSounds::listCustomSounds()
{
    QStringList names;
    const QStringList files = QDir(soundsDirectory()).entryList(QDir::Files);
    for (const QString &file : files)
        if (kImportable.contains(QFileInfo(file).suffix().toLower()))
            names.append(file);
    sortNames(names);
    return names;
}

namespace {
// The plain file name of a "custom:" identifier, or empty: a preference value
// must never name a file outside the sounds folder.
QString customName(const AlertSound &sound)
{
    if (!sound.id.startsWith(kCustomPrefix))
        return {};
    const QString name = sound.id.mid(kCustomPrefix.size());
    // Rejects names that would mean a folder or lead out of this one. A zero character would end
    // the path early in a system call.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return {};
    return name;
}
}  // namespace

// Empty for a built-in sound or a rejected name. Whether the file exists is not checked.
QString CustomSounds::fileFor(const AlertSound &sound)
{
    const QString name = customName(sound);
    return name.isEmpty() ? QString() : soundsDirectory() + QLatin1Char('/') + name;
}

// A built-in sound has no path here, so asking to delete one does nothing.
void CustomSounds::deleteSound(const AlertSound &sound)
{
    const QString path = fileFor(sound);
    if (!path.isEmpty())
        QFile::remove(path);
}

namespace {

// Writes the checked bytes under the file's own name, or "Name 2.ext", "Name 3.ext", …
// never replacing a file already there.
CustomSounds::ImportResult storeImport(const QString &sourcePath, const QByteArray &bytes)
{
    CustomSounds::ImportResult result;
    const QString dir = CustomSounds::soundsDirectory();
    const QFileInfo info(sourcePath);
    // Splits at the last dot, so "a.b.mp3" becomes "a.b 2.mp3" when its own name is taken.
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    for (int number = 1; number < 10000; ++number) {
        QString name = info.fileName();
        if (number > 1)
            name = base + QLatin1Char(' ') + QString::number(number) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        QFile out(dir + QLatin1Char('/') + name);
        if (out.exists())
            continue;
        // NewOnly makes the open fail if the file appeared after the check above; then the next
        // number is tried. Other failures, such as a folder without write permission, end the
        // import.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (out.exists())
                continue;
            result.error = CustomSounds::ImportError::copyFailed;
            result.errorDetail = out.errorString();
            return result;
        }
        // Flushing makes a full disk show up here instead of at closing. The partial file is
        // removed, so it is not listed as a sound.
        if (out.write(bytes) != bytes.size() || !out.flush()) {
            result.error = CustomSounds::ImportError::copyFailed;
            result.errorDetail = out.errorString();
            out.close();
            out.remove();
            return result;
        }
        result.sound = AlertSound{kCustomPrefix + name};
        return result;
    }
    result.error = CustomSounds::ImportError::copyFailed;
    result.errorDetail = Mivora::tr("no free file name");
    return result;
}

}  // namespace

// Reads the file at once and reports through done, with either a sound or an error. The early
// errors arrive from the event loop, after this call has returned, and are dropped if context is
// gone by then.
void CustomSounds::importSound(const QString &path, QObject *context, std::function<void(ImportResult)> done)
{
    const auto finish = [context = QPointer<QObject>(context), done](ImportResult result) {
        QTimer::singleShot(0, context, [context, done, result] {
            if (context)
                done(result);
        });
    };
    const std::optional<QByteArray> bytes = readBounded(path, maximumSize);
    // Size is judged before the decoder is asked, so an oversized file gets its own message.
    if (bytes && bytes->size() > maximumSize) {
        finish({std::nullopt, ImportError::tooLarge, {}});
        return;
    }
    // An unreadable file and an empty one are both reported as unplayable.
    if (!bytes || bytes->isEmpty()) {
        finish({std::nullopt, ImportError::unplayable, {}});
        return;
    }

    // Playable means the decoder turns the bytes into audio.
    SoundModule::Api *sound = SoundModule::load();
    if (!sound) {
        finish({std::nullopt, ImportError::unplayable, {}});
        return;
    }
    // The callback keeps the bytes that were checked and stores those, so a change to the source
    // file meanwhile has no effect.
    sound->checkPlayable(*bytes, context, [path, data = *bytes, done](bool playable) {
        done(playable ? storeImport(path, data) : ImportResult{std::nullopt, ImportError::unplayable, {}});
    });
}

// Calls done with the new sound, or with nothing if the user cancels, the import fails or a dialog
// is already open. It returns while the dialog is still up.
void CustomSounds::chooseAndImportSound(QWidget *parent, std::function<void(std::optional<AlertSound>)> done)
{
    // One dialog at a time: asking again brings the open one forward.
    static QPointer<QFileDialog> open;
    // The pointer clears itself when the dialog is deleted. The visibility test covers the time
    // between closing and deletion, when a new dialog is wanted.
    if (open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        done(std::nullopt);
        return;
    }
    auto *dialog = new QFileDialog(parent, Mivora::tr("Choose a sound file"));
    open = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QStringList patterns;
    for (const QString &ext : kImportable)
        patterns.append(QStringLiteral("*.") + ext);
    dialog->setNameFilter(Mivora::tr("Sounds") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [done] { done(std::nullopt); });
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [parent = QPointer<QWidget>(parent), done](const QString &file) {
        // The dialog deletes itself on closing, perhaps before the check has ended, so the import
        // gets a context of its own, freed in the callback.
        auto *context = new QObject;
        importSound(file, context, [parent, done, context](ImportResult result) {
            // Deleted later, because this callback may be running on behalf of that very object.
            context->deleteLater();
            if (result.sound) {
                done(result.sound);
                return;
            }
            auto *box = new QMessageBox(QMessageBox::Warning, QString(),
                                        message(*result.error, result.errorDetail), QMessageBox::Ok, parent);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->button(QMessageBox::Ok)->setText(Mivora::tr("OK"));
            // Opens without blocking, so done runs right away and does not wait for the message to
            // be dismissed.
            box->open();
            done(std::nullopt);
        });
    });
    dialog->open();
    dialog->raise();
    dialog->activateWindow();
}

// ---- Playback -----------------------------------------------------------------

struct SoundService::Sound {
    // The identifier play was given, reported by currentSound.
    QString id;
    std::unique_ptr<SoundModule::Playback> playback;  // reports nothing once gone
    // Set by promote, so that playback is started once.
    bool started = false;
};

SoundService::SoundService(Dependencies deps, QObject *parent) : QObject(parent), deps_(std::move(deps)) {}

// Silences both sounds before they are destroyed. Retired ones are already stopped and go by their
// own timers.
SoundService::~SoundService()
{
    if (pending_)
        pending_->playback->stop();
    if (current_)
        current_->playback->stop();
}

// Made on first use. The empty folder in its dependencies means the usual sounds folder.
SoundService &SoundService::shared()
{
    auto &slot = sharedInstanceSlot<SoundService>();
    if (!slot)
        slot = std::make_unique<SoundService>(Dependencies{std::make_shared<PulseAudioProbe>(), {}});
    return *slot;
}

// Destroys the former shared service, so references taken from shared() earlier must not be used
// afterwards. After a null, shared() makes a new one.
void SoundService::installShared(std::unique_ptr<SoundService> service)
{
    sharedInstanceSlot<SoundService>() = std::move(service);
}

bool SoundService::isSystemOutputAudible() const
{
    if (!deps_.audio)
        return true;
    const std::optional<AudioOutputState> state = deps_.audio->defaultOutput();
    // An unknown state counts as audible, so an alert is not lost because the output could not be
    // asked. Without a known volume the mute flag alone decides.
    if (!state)
        return true;
    if (state->muted)
        return false;
    // A volume of 0.001 or less counts as silent.
    return !(state->volume && *state->volume <= 0.001);
}

// Checks that the sound can be heard and found, reads its data, then starts loading it; it sounds
// once promote runs. The early exits leave a sound that is already playing alone.
void SoundService::play(const AlertSound &sound)
{
    if (sound.isOff())
        return;
    if (!isSystemOutputAudible()) {
        Log::line(QStringLiteral("[Mivora] sound: system output muted — staying silent"));
        return;
    }
    QString path;
    if (sound.id.startsWith(kCustomPrefix)) {
        const QString name = customName(sound);
        if (!name.isEmpty()) {
            // A folder given in the dependencies takes the place of the user's own.
            const QString dir = deps_.soundsDirectory.isEmpty() ? CustomSounds::soundsDirectory() : deps_.soundsDirectory;
            path = dir + QLatin1Char('/') + name;
        }
    } else {
        path = AlertSounds::builtInFile(sound.id);
    }
    // Covers a rejected name and a chosen file that has since been removed.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    SoundModule::Api *module = SoundModule::load();
    if (!module)
        return;
    // The flag lets the reason be logged once per service, not at each alert.
    if (!module->hasAudioOutput()) {
        // No sound server or no device: QtMultimedia would pretend to play.
        if (!std::exchange(loggedNoOutput_, true))
            Log::line(QStringLiteral("[Mivora] sound: no audio output — staying silent"));
        return;
    }
    // The data is read now, so a file replaced or removed later cannot change what plays.
    // Resources are read through Qt; files without waiting on a FIFO put in the folder.
    QByteArray bytes;
    // A path starting with a colon is a Qt resource, which the system's open call cannot see.
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    } else {
        bytes = readBounded(path, CustomSounds::maximumSize).value_or(QByteArray());
    }
    // An unreadable file has become empty bytes above, so it ends here as well.
    if (bytes.isEmpty() || bytes.size() > CustomSounds::maximumSize)
        return;

    // The new sound replaces the current one only once it has loaded; one
    // that cannot be decoded leaves the current sound playing.
    if (pending_)
        discard(pending_.get());
    pending_ = std::make_unique<Sound>();
    // The callback compares this pointer with pending_ and current_ to learn whether its sound
    // still counts.
    Sound *s = pending_.get();
    s->id = sound.id;
    // A sound retired late may still report after this service is gone.
    s->playback = module->load(bytes, QUrl::fromLocalFile(path), [self = QPointer<SoundService>(this), this, s](
                                                                      SoundModule::Playback::Status status) {
        if (!self)
            return;
        switch (status) {
        // A load that finishes after another play or a stop is ignored, as its sound is no longer
        // pending.
        case SoundModule::Playback::Status::loaded:
            if (pending_.get() == s)
                promote(s);
            break;
        case SoundModule::Playback::Status::invalid:
            if (pending_.get() == s)
                discard(s);
            break;
        // The finished sound stays in current_, so currentSound still names it until it is
        // replaced or stopped.
        case SoundModule::Playback::Status::ended:
            if (current_.get() == s)
                Q_EMIT playingChanged(false);
            break;
        // Before its start a failure just drops the sound, since nothing was announced; afterwards
        // listeners are told that playing has ended.
        case SoundModule::Playback::Status::failed:
            if (pending_.get() == s)
                discard(s);
            else if (current_.get() == s)
                Q_EMIT playingChanged(false);
            break;
        }
    });
}

namespace {
// A sound that no longer counts: what it still reports is ignored (it is
// neither pending nor current), and it goes once reports already queued
// have drained.
template <typename Sound>
void retire(std::unique_ptr<Sound> sound)
{
    sound->playback->stop();
    // Deleting right here could destroy a playback in the middle of its own report, as discard
    // runs from that callback. The timer has no context object, so it also fires after the service
    // is gone.
    QTimer::singleShot(0, [doomed = sound.release()] { delete doomed; });
}
}  // namespace

void SoundService::promote(Sound *s)
{
    // The old sound is stopped before the new one starts, so the two do not overlap.
    if (current_)
        retire(std::move(current_));
    // The move leaves pending_ empty, so a later report from s matches current_ instead.
    current_ = std::move(pending_);
    if (!s->started) {
        s->started = true;
        s->playback->play();
    }
    // Sent last, so listeners that ask for currentSound get the new one. Replacing a sound sends
    // true again without a false between.
    Q_EMIT playingChanged(true);
}

void SoundService::discard(Sound *s)
{
    // Does nothing unless s is the sound being loaded, so the current one cannot be dropped this
    // way. No signal is sent, because a pending sound was not announced.
    if (pending_.get() != s)
        return;
    retire(std::move(pending_));
}

void SoundService::stop()
{
    // A sound still loading is dropped too, or it would start after the stop.
    if (pending_)
        discard(pending_.get());
    // Without a current sound there is no change to announce.
    if (!current_)
        return;
    // Cleared before the signal, so listeners already find nothing playing.
    retire(std::move(current_));
    Q_EMIT playingChanged(false);
}

bool SoundService::isPlaying() const
{
    // Asks the playback itself, since current_ stays set after a sound has ended.
    return current_ && current_->playback->isPlaying();
}

// Names the last promoted sound even after it has ended, and is empty after stop or before the
// first one. A sound still loading is not named.
QString SoundService::currentSound() const { return current_ ? current_->id : QString(); }
