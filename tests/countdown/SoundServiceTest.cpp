/*
 * Checks which alert sounds are offered, how files are imported, and when a sound really plays.
 * The import tests share one on-disk sounds folder, so those that compare whole listings empty it
 * first; imports answer through a callback, which a helper waits for by running the event loop.
 * Playback runs against a real sound server through a sink created for each test, and is judged by
 * the service's own state, the server's stream list and captured log lines. The case without a
 * server runs in a child process with its own environment.
 */
#include "countdown/SoundService.h"
#include "model/Log.h"
#include "platform/PulseAudioProbe.h"
#include "sound/SoundModule.h"
#include "support/OwnModuleLoaded.h"
#include "support/OwnScreen.h"
#include "support/SoundServer.h"
#include "support/SoundFiles.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Takes over the log sink for its lifetime and puts the previous one back on destruction. The
// installed lambda holds this object's address, so the object must not be copied or moved while it
// is installed.
struct LogCapture {
    QStringList lines;
    Log::Sink previous;
    LogCapture() { previous = Log::setSink([this](const QString &l) { lines.append(l); }); }
    ~LogCapture() { Log::setSink(previous); }
};

// The flag tells an import that was refused, which has an answer without a sound, from one whose
// callback never came.
struct Imported {
    bool done = false;
    CustomSounds::ImportResult result;
};

// Turns the asynchronous import into a plain call by running the event loop until the callback
// sets the flag. The callback writes to locals by reference, so it must not run after this
// returns. On a timeout of 30 s the expectation fails but the test goes on with a default result,
// so callers check the sound before using it.
Imported importNow(const QString &path)
{
    Imported imported;
    QObject context;
    CustomSounds::importSound(path, &context, [&](CustomSounds::ImportResult r) {
        imported.result = r;
        imported.done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return imported.done; }, 30000)) << path.toStdString();
    return imported;
}

// Empties the folder that imports are copied to, since files left by an earlier test would change
// free names and listings. A folder that does not exist yet lists no entries, so nothing happens.
void clearImports()
{
    QDir dir(CustomSounds::soundsDirectory());
    for (const QString &f : dir.entryList(QDir::Files))
        dir.remove(f);
}

TEST(AlertSounds, ListsEachNameOnceAndPlaysTheFirstCandidate)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    const QString sounds = dir.filePath(QStringLiteral("root/Sounds"));
    writeFile(root + QStringLiteral("/Chime.wav"), "x");
    writeFile(sounds + QStringLiteral("/Chime.caf"), "x");
    writeFile(sounds + QStringLiteral("/beta.aiff"), "x");
    writeFile(sounds + QStringLiteral("/Alpha.mp3"), "x");
    writeFile(sounds + QStringLiteral("/notes.txt"), "x");
    writeFile(sounds + QStringLiteral("/Loud.m4a"), "x");  // imports only
    const QStringList folders{root, sounds};
    // Chime exists as .wav and .caf but is listed once, and the order ignores case: a plain byte
    // sort would put beta after Chime.
    EXPECT_EQ(AlertSounds::namesIn(folders), (QStringList{"Alpha", "beta", "Chime"}));
    // The extension counts before the folder: the .caf in the second folder beats the .wav in the
    // first.
    EXPECT_EQ(AlertSounds::fileIn(folders, QStringLiteral("Chime")), sounds + QStringLiteral("/Chime.caf"));
    // With the same extension in both folders, the earlier folder wins.
    writeFile(root + QStringLiteral("/Chime.caf"), "x");
    EXPECT_EQ(AlertSounds::fileIn(folders, QStringLiteral("Chime")), root + QStringLiteral("/Chime.caf"));
    EXPECT_TRUE(AlertSounds::fileIn(folders, QStringLiteral("notes")).isEmpty());
    EXPECT_TRUE(AlertSounds::namesIn({dir.filePath(QStringLiteral("none"))}).isEmpty());
}

TEST(AlertSounds, BuiltInChimesComeFromTheResources)
{
    EXPECT_EQ(AlertSounds::builtInSounds(), (QStringList{"Bell", "Chime", "Glass"}));
    const QString file = AlertSounds::builtInFile(QStringLiteral("Chime"));
    EXPECT_EQ(file, QStringLiteral(":/Sounds/Chime.wav"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(12).startsWith("RIFF"));
    EXPECT_LT(f.size(), 200 * 1024);  // small enough to ship in the binary

    // Imported sounds are part of the available list, so leftovers would break the exact
    // comparison below.
    clearImports();
    QList<AlertSound> expected{AlertSound::off(), {"Bell"}, {"Chime"}, {"Glass"}};
    EXPECT_EQ(AlertSounds::availableSounds(), expected);
}

TEST(CustomSounds, ImportKeepsEveryFileUnderAFreeName)
{
    clearImports();
    QTemporaryDir dir;
    const QString bell = writeFile(dir.filePath(QStringLiteral("Bell.wav")), toneWav(0.3));
    // The same source file is imported twice: the second copy gets a number in its name instead of
    // replacing the first or being merged with it.
    Imported first = importNow(bell);
    Imported second = importNow(bell);
    ASSERT_TRUE(first.result.sound && second.result.sound);
    EXPECT_EQ(first.result.sound->id, QStringLiteral("custom:Bell.wav"));
    EXPECT_EQ(second.result.sound->id, QStringLiteral("custom:Bell 2.wav"));
    // The stored file is a byte-for-byte copy; importing does not convert it.
    QFile copy(CustomSounds::fileFor(*second.result.sound));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), toneWav(0.3));

    // Stored under another extension, but only the listed ones are offered.
    const QString ogg = writeFile(dir.filePath(QStringLiteral("Other.OGG")), toneWav(0.2));
    EXPECT_EQ(importNow(ogg).result.sound->id, QStringLiteral("custom:Other.OGG"));
    EXPECT_EQ(CustomSounds::listCustomSounds(), (QStringList{"Bell 2.wav", "Bell.wav"}));
    const QList<AlertSound> available = AlertSounds::availableSounds();
    // Imports come last in the list, so its final two entries must be the two listed files;
    // Other.OGG is absent here too.
    EXPECT_EQ(available.mid(available.size() - 2), (QList<AlertSound>{{"custom:Bell 2.wav"}, {"custom:Bell.wav"}}));

    CustomSounds::deleteSound({QStringLiteral("custom:Bell.wav")});
    CustomSounds::deleteSound({QStringLiteral("custom:Bell.wav")});  // already gone: ignored
    EXPECT_EQ(CustomSounds::listCustomSounds(), QStringList{"Bell 2.wav"});
}

// Asking again while the file dialog is open (a second click reaching the
// button through the accessibility bus) brings that one forward, no second.
TEST(CustomSounds, AskingAgainWhileTheDialogIsOpenOpensNoSecond)
{
    MIVORA_ON_OWN_SCREEN_ONLY();  // the dialogs take the focus from other tests' windows
    // Counts only visible dialogs, because a rejected one can remain among the top-level widgets
    // until it is deleted.
    const auto openDialogs = [] {
        QList<QFileDialog *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                found.append(d);
        return found;
    };
    int firstAnswers = 0, secondAnswers = 0;
    // The counter goes up only for an empty answer, so it counts dialogs that ended without a
    // sound.
    CustomSounds::chooseAndImportSound(nullptr, [&](std::optional<AlertSound> s) { firstAnswers += !s; });
    ASSERT_EQ(openDialogs().size(), 1);
    CustomSounds::chooseAndImportSound(nullptr, [&](std::optional<AlertSound> s) { secondAnswers += !s; });
    EXPECT_EQ(openDialogs().size(), 1);
    EXPECT_EQ(secondAnswers, 1);  // nothing for the second ask, at once
    EXPECT_EQ(firstAnswers, 0);

    // Once closed, the next ask opens a new one, even before the old is deleted.
    openDialogs().first()->reject();
    // No event loop runs between the reject and this check, so the answer has to arrive within the
    // reject itself.
    EXPECT_EQ(firstAnswers, 1);
    int thirdAnswers = 0;
    CustomSounds::chooseAndImportSound(nullptr, [&](std::optional<AlertSound> s) { thirdAnswers += !s; });
    ASSERT_EQ(openDialogs().size(), 1);
    EXPECT_EQ(thirdAnswers, 0);
    openDialogs().first()->reject();
    EXPECT_EQ(thirdAnswers, 1);
}

TEST(CustomSounds, RefusesLargeAndUnplayableFiles)
{
    clearImports();
    QTemporaryDir dir;
    const qint64 limit = CustomSounds::maximumSize;
    // A file of exactly the maximum size is accepted: the limit is inclusive, and the first
    // refused file below is just two bytes longer.
    Imported exact = importNow(writeFile(dir.filePath(QStringLiteral("Exact.wav")), toneWav(0, limit)));
    ASSERT_TRUE(exact.result.sound.has_value());
    EXPECT_EQ(QFileInfo(CustomSounds::fileFor(*exact.result.sound)).size(), limit);

    // Each row pairs a path with the error it must give. Cut.wav keeps 30 bytes, which ends inside
    // the 44-byte header of a plain WAV, so it has the right start but no audio.
    const struct {
        QString path;
        CustomSounds::ImportError error;
    } refused[] = {
        {writeFile(dir.filePath(QStringLiteral("Over.wav")), toneWav(0, limit + 2)), CustomSounds::ImportError::tooLarge},
        {QStringLiteral("/dev/zero"), CustomSounds::ImportError::tooLarge},  // endless: never read past the limit
        {writeFile(dir.filePath(QStringLiteral("Notes.mp3")), "these are not the sounds you are looking for\n"),
         CustomSounds::ImportError::unplayable},
        {writeFile(dir.filePath(QStringLiteral("Empty.wav")), ""), CustomSounds::ImportError::unplayable},
        {writeFile(dir.filePath(QStringLiteral("Cut.wav")), toneWav(0.5).left(30)), CustomSounds::ImportError::unplayable},
        {dir.filePath(QStringLiteral("Missing.wav")), CustomSounds::ImportError::unplayable},
    };
    for (const auto &c : refused) {
        Imported r = importNow(c.path);
        EXPECT_FALSE(r.result.sound.has_value()) << c.path.toStdString();
        EXPECT_EQ(r.result.error, c.error) << c.path.toStdString();
    }
    // A FIFO without a writer must not hang the import.
    const QString fifo = dir.filePath(QStringLiteral("Pipe.wav"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(importNow(fifo).result.error, CustomSounds::ImportError::unplayable);

    // The refused files must leave nothing behind in the listing, not even a partial copy.
    EXPECT_EQ(CustomSounds::listCustomSounds(), QStringList{"Exact.wav"});
    EXPECT_EQ(CustomSounds::message(CustomSounds::ImportError::tooLarge), QStringLiteral("That file is larger than 10 MB."));
    EXPECT_EQ(CustomSounds::message(CustomSounds::ImportError::unplayable),
              QStringLiteral("Mivora can't play that file. Try an MP3, M4A or WAV."));
}

TEST(CustomSounds, IdentifiersNeverLeaveTheSoundsFolder)
{
    QTemporaryDir dir;
    // Placed right beside the sounds folder, so that an identifier with one step up would name a
    // file that really exists.
    const QString outside = writeFile(CustomSounds::soundsDirectory() + QStringLiteral("/../outside.wav"), toneWav(0.1));
    // The path through "a" comes to the same file once "a/.." cancels out, so looking only at the
    // start of the name would miss it. The last entry has no "custom:" prefix and so is no import
    // at all.
    for (const char *id : {"custom:../outside.wav", "custom:..", "custom:.", "custom:", "custom:/etc/passwd",
                           "custom:a/../../outside.wav", "Chime"}) {
        EXPECT_TRUE(CustomSounds::fileFor({QString::fromUtf8(id)}).isEmpty()) << id;
        // Deleting is tried with each identifier as well; the check after the loop shows that the
        // outside file survived.
        CustomSounds::deleteSound({QString::fromUtf8(id)});
    }
    EXPECT_TRUE(QFile::exists(outside));

    SoundService service({});
    service.play({QStringLiteral("custom:../outside.wav")});
    service.play({QStringLiteral("Not a sound")});
    // Loading may finish later through the event loop, so a moment passes before concluding that
    // nothing started.
    QTest::qWait(100);
    EXPECT_FALSE(service.isPlaying());
    EXPECT_TRUE(service.currentSound().isEmpty());
}

// Playback on the test sound server. Mute and volume are read from a sink of
// this test's own, so tests running beside it are not affected.
struct PlaybackTest : ::testing::Test {
    void SetUp() override
    {
        // A skip here leaves the test body out, but TearDown still runs, with the service pointer
        // null; resetting that is harmless.
        if (!SoundServer::reachable())
            GTEST_SKIP() << "no sound server";
        // The sink has to exist before the service, because the probe is given its name.
        sink = std::make_unique<SoundServer::PrivateSink>();
        ASSERT_TRUE(sink->valid());
        service = std::make_unique<SoundService>(
            SoundService::Dependencies{std::make_shared<PulseAudioProbe>(3000, -1, sink->name().toUtf8()), {}});
    }
    // The service goes first, while its sink still exists; the wait runs the event loop so that
    // deferred cleanup can finish.
    void TearDown() override
    {
        // Let the players' pipelines wind down before the next test or exit.
        service.reset();
        QTest::qWait(300);
    }
    // Playback streams of this process on the server.
    static int ourStreams()
    {
        const QString list = SoundServer::pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
        return int(list.count(QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid())));
    }
    // Both conditions are needed: while one sound replaces another, the service may already be
    // playing, but still the old one.
    bool startsPlaying(const QString &id)
    {
        return QTest::qWaitFor([&] { return service->isPlaying() && service->currentSound() == id; }, 10000);
    }
    std::unique_ptr<SoundServer::PrivateSink> sink;
    std::unique_ptr<SoundService> service;
    // Built with the fixture, before SetUp, so it also catches anything logged while the service
    // is created.
    LogCapture log;
};

TEST_F(PlaybackTest, PlaysOnceAndStops)
{
    service->play({QStringLiteral("Glass")});
    ASSERT_TRUE(startsPlaying(QStringLiteral("Glass")));
    EXPECT_TRUE(QTest::qWaitFor([] { return ourStreams() > 0; }, 5000));
    // Not looped: it ends by itself and stays the current sound.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service->isPlaying(); }, 10000));
    // A natural end keeps the current sound, while stop() below clears it.
    EXPECT_EQ(service->currentSound(), QStringLiteral("Glass"));

    service->play({QStringLiteral("Bell")});
    ASSERT_TRUE(startsPlaying(QStringLiteral("Bell")));
    service->stop();
    EXPECT_FALSE(service->isPlaying());
    EXPECT_TRUE(service->currentSound().isEmpty());
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(PlaybackTest, NewSoundReplacesTheOldOnlyWhenItLoads)
{
    clearImports();
    QTemporaryDir dir;
    // Long enough to be still playing after the 500 ms wait below, so a stop there can only come
    // from the broken file.
    const QString path = writeFile(dir.filePath(QStringLiteral("Long.wav")), toneWav(4));
    Imported imported = importNow(path);
    ASSERT_TRUE(imported.result.sound);
    service->play(*imported.result.sound);
    ASSERT_TRUE(startsPlaying(QStringLiteral("custom:Long.wav")));

    // A file that cannot be decoded leaves the first playing.
    writeFile(CustomSounds::soundsDirectory() + QStringLiteral("/Broken.wav"), "RIFF not really");
    service->play({QStringLiteral("custom:Broken.wav")});
    QTest::qWait(500);
    EXPECT_TRUE(service->isPlaying());
    EXPECT_EQ(service->currentSound(), QStringLiteral("custom:Long.wav"));

    service->play({QStringLiteral("Chime")});
    ASSERT_TRUE(startsPlaying(QStringLiteral("Chime")));
    // Exactly one stream means the old player's has gone. The server drops it with some delay,
    // hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([] { return ourStreams() == 1; }, 5000));
    service->stop();
}

TEST_F(PlaybackTest, MutedOrSilentOutputPlaysNothing)
{
    // Choosing no sound is not the same as a muted output: it must not log the muted message.
    service->play(AlertSound::off());
    EXPECT_TRUE(log.lines.isEmpty());

    const QString muted = QStringLiteral("[Mivora] sound: system output muted — staying silent");
    ASSERT_TRUE(sink->setMute(true));
    EXPECT_FALSE(service->isSystemOutputAudible());
    service->play({QStringLiteral("Chime")});
    // Compared without waiting, so the output is checked and the line logged inside play() itself.
    EXPECT_EQ(log.lines, QStringList{muted});

    ASSERT_TRUE(sink->setMute(false));
    ASSERT_TRUE(sink->setVolume(QStringLiteral("0")));
    service->play({QStringLiteral("Chime")});
    // Volume zero counts as muted and gives the same line, and the line is repeated for each
    // refused play, unlike the message for a missing server.
    EXPECT_EQ(log.lines, (QStringList{muted, muted}));
    QTest::qWait(300);
    EXPECT_FALSE(service->isPlaying());
    EXPECT_EQ(ourStreams(), 0);

    // The lowest step above zero already counts as audible.
    ASSERT_TRUE(sink->setVolume(QStringLiteral("1%")));
    EXPECT_TRUE(service->isSystemOutputAudible());
}

// Runs in a process of its own because loaded modules stay visible process-wide: earlier playback
// tests would have brought the sound module in already. The exit code carries the verdict, 0 for
// silent as expected.
MIVORA_TEST_CHILD(playWithoutServer)
{
    QStringList lines;
    Log::setSink([&](const QString &l) { lines.append(l); });
    SoundService service({std::make_shared<PulseAudioProbe>(), {}});
    // Qt Multimedia and libpulse come in with the first sound, not before.
    const bool loadedBefore = ownModuleLoaded(SoundModule::fileName);
    service.play({QStringLiteral("Chime")});
    service.play({QStringLiteral("Bell")});
    QTest::qWait(200);
    // Two plays must give exactly one log line, and the module must have been loaded between the
    // two looks at it.
    const bool silent = !loadedBefore && ownModuleLoaded(SoundModule::fileName) && !service.isPlaying()
                        && lines == QStringList{QStringLiteral("[Mivora] sound: no audio output — staying silent")};
    if (!silent)
        std::fprintf(stderr, "playing=%d log=%s\n", int(service.isPlaying()), qPrintable(lines.join(QLatin1Char('|'))));
    return silent ? 0 : 1;
}

TEST(SoundService, WithoutASoundServerStaysSilentAndSaysSoOnce)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points libpulse at a socket that does not exist, so connecting fails even on a machine with
    // a running server. Only the child's environment changes.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/mivora-no-server"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(TestEnv::childProgram(), TestEnv::childArguments(QStringLiteral("playWithoutServer")));
    ASSERT_TRUE(child.waitForFinished(60000));
    // The child's error output, with its playing state and log lines, is shown when the code is
    // not 0.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

}  // namespace
