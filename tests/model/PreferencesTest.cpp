/*
 * Runs the preferences store against real files in temporary folders. The usual path is to change
 * values through one Preferences object and open a second one on the same path, which can know
 * only what reached the file. Two child programs cover writing from another process and being
 * killed while writing. The tests of write order and write count read g_syncCalls, a global list
 * that RecordSyncs fills, so they have to create the recorder, or clear the list, after the writes
 * they do not want to count. Log output is caught by swapping the sink.
 */
#include "model/Log.h"
#include "model/Preferences.h"
#include "support/TestEnv.h"
#include "SyncRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Only the temporary folder itself exists; conf and mivora do not, so the first write has to
// create them.
QString freshPath(QTemporaryDir &dir) { return dir.path() + QStringLiteral("/conf/mivora/preferences.json"); }

void storeEveryType(Preferences &p)
{
    p.setValue(QStringLiteral("b"), true);
    p.setValue(QStringLiteral("i"), 42);
    // This is 2^53 + 1, the first whole number a double cannot hold: going through one would bring
    // back 9007199254740992.
    p.setValue(QStringLiteral("big"), qint64(9007199254740993LL));
    p.setValue(QStringLiteral("d"), 0.1);
    // A whole number stored as a double has to come back as a double, and its digits alone could
    // not tell it from an integer.
    p.setValue(QStringLiteral("whole"), 3.0);
    p.setValue(QStringLiteral("s"), QStringLiteral("héllo \"x\""));
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // literal at length 0.
    p.setValue(QStringLiteral("data"), QByteArray("\x00\x01\xff", 3));
    p.setValue(QStringLiteral("date"), QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
    p.setValue(QStringLiteral("arr"), QVariantList{1, 2, 3});
    p.setValue(QStringLiteral("dict"), QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}});
}

void expectEveryType(const Preferences &p)
{
    EXPECT_EQ(p.value(QStringLiteral("b")).typeId(), QMetaType::Bool);
    // Put in as an int, it comes back as a 64-bit LongLong, so callers must not test for the Int
    // type.
    EXPECT_EQ(p.value(QStringLiteral("i")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(p.value(QStringLiteral("i")).toLongLong(), 42);
    EXPECT_EQ(p.value(QStringLiteral("big")).toLongLong(), 9007199254740993LL);
    EXPECT_EQ(p.value(QStringLiteral("d")).typeId(), QMetaType::Double);
    EXPECT_EQ(p.value(QStringLiteral("d")).toDouble(), 0.1);
    EXPECT_EQ(p.value(QStringLiteral("whole")).typeId(), QMetaType::Double);
    EXPECT_EQ(p.value(QStringLiteral("s")).toString(), QStringLiteral("héllo \"x\""));
    EXPECT_EQ(p.value(QStringLiteral("data")).toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(p.value(QStringLiteral("date")).toDateTime(), QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC));
    EXPECT_EQ(p.integerArray(QStringLiteral("arr")), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(p.value(QStringLiteral("dict")).toMap().value(QStringLiteral("k")).toString(), QStringLiteral("v"));
}
}  // namespace

TEST(Preferences, TypesSurviveReloadAndFileIsPrivate)
{
    QTemporaryDir dir;
    const QString path = freshPath(dir);
    {
        Preferences p(path);
        storeEveryType(p);
        EXPECT_TRUE(p.lastWriteSucceeded());
    }
    // Qt reports the owner's bits twice, as Owner and as User for the current user, so a file open
    // to its owner alone shows four flags.
    EXPECT_EQ(QFileInfo(path).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const auto dirPerms = QFileInfo(QFileInfo(path).absolutePath()).permissions();
    EXPECT_FALSE(dirPerms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    Preferences reloaded(path);
    expectEveryType(reloaded);
    // A removal is saved as well: the fresh object on the same path no longer finds the key.
    reloaded.remove(QStringLiteral("b"));
    EXPECT_FALSE(Preferences(path).contains(QStringLiteral("b")));
}

TEST(Preferences, ReadingRules)
{
    Preferences p;
    p.setValue(QStringLiteral("true"), true);
    p.setValue(QStringLiteral("one"), 1);
    p.setValue(QStringLiteral("zero"), 0);
    p.setValue(QStringLiteral("half"), 2.7);
    p.setValue(QStringLiteral("textYes"), QStringLiteral("YES"));
    p.setValue(QStringLiteral("text12"), QStringLiteral("12abc"));
    p.setValue(QStringLiteral("textNo"), QStringLiteral("no"));
    p.setValue(QStringLiteral("mixed"), QVariantList{1, QStringLiteral("2")});

    // Each row holds one key and what five readers make of it. boolConversion and integerReading
    // convert what they find and give false or 0 when nothing fits: 2.7 reads as 2, "12abc" as 12.
    // The three optional readers refuse other types: boolValue wants a stored bool, integerValue
    // an integer and numberValue a number, so 1 gives 1.0 but true gives nothing.
    struct Case {
        const char *key;
        bool conversion;
        std::optional<bool> asBool;
        qint64 integer;
        std::optional<qint64> strictInt;
        std::optional<double> number;
    } cases[] = {
        {"true", true, true, 1, std::nullopt, std::nullopt},
        {"one", true, std::nullopt, 1, 1, 1.0},
        {"zero", false, std::nullopt, 0, 0, 0.0},
        {"half", true, std::nullopt, 2, std::nullopt, 2.7},
        {"textYes", true, std::nullopt, 0, std::nullopt, std::nullopt},
        {"text12", true, std::nullopt, 12, std::nullopt, std::nullopt},
        {"textNo", false, std::nullopt, 0, std::nullopt, std::nullopt},
        {"missing", false, std::nullopt, 0, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const QString k = QString::fromLatin1(c.key);
        EXPECT_EQ(p.boolConversion(k), c.conversion) << c.key;
        EXPECT_EQ(p.boolValue(k), c.asBool) << c.key;
        EXPECT_EQ(p.integerReading(k), c.integer) << c.key;
        EXPECT_EQ(p.integerValue(k), c.strictInt) << c.key;
        EXPECT_EQ(p.numberValue(k), c.number) << c.key;
    }
    // One element of another type spoils the whole list; [1, "2"] is not cut down to [1]. A lone
    // number is not taken as a list of one either.
    EXPECT_EQ(p.integerArray(QStringLiteral("mixed")), std::nullopt);
    EXPECT_EQ(p.integerArray(QStringLiteral("one")), std::nullopt);
}

TEST(Preferences, UnreadableFileIsMovedAsideNeverOverwritten)
{
    QStringList lines;
    const auto previous = Log::setSink([&](const QString &l) { lines << l; });
    // The five fail in different ways: cut off inside the object, no object at the top, text where
    // an int belongs, not JSON at all, and too big.
    const QByteArray broken[] = {QByteArray("{\"format\":\"mivora-preferences\",\"values\":{\"k\":"),
                                 QByteArray("[1,2,3]"),
                                 QByteArray(R"({"format":"mivora-preferences","values":{"k":{"int":"abc"}}})"),
                                 QByteArray("\xff\xfe garbage"),
                                 // Valid, but larger than any preferences file of ours: not even parsed.
                                 QByteArray(R"({"format":"mivora-preferences","values":{"k":{"string":")") +
                                     QByteArray(Preferences::maxFileSize, 'x') + QByteArray(R"("}}})")};
    for (const QByteArray &content : broken) {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/preferences.json");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        lines.clear();
        Preferences p(path);
        EXPECT_TRUE(p.keys().isEmpty());
        // This first save after the failed load is the critical moment: the old content has to be
        // out of the way by now, or it would be replaced.
        p.setValue(QStringLiteral("new"), 1);
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("preferences.json.unreadable-*")});
        ASSERT_EQ(aside.size(), 1) << content.left(80).toStdString();
        // The user is told where their file went, and that changes are saved again.
        ASSERT_TRUE(p.loadProblem());
        EXPECT_EQ(p.loadProblem()->keptAt, dir.path() + QLatin1Char('/') + aside.first());
        EXPECT_TRUE(p.loadProblem()->saving);
        // The new file under the old name loads normally, so the problem stays with the object
        // that met it.
        EXPECT_FALSE(Preferences(path).loadProblem());
        QFile kept(dir.path() + QLatin1Char('/') + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        // The loads of the new file above are in this count too, so they must have logged nothing.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("[Mivora] preferences: unreadable")));
        EXPECT_EQ(Preferences(path).value(QStringLiteral("new")).toLongLong(), 1);
    }
    Log::setSink(previous);
}

MIVORA_TEST_CHILD(writePreference)
{
    Preferences p(args.value(0));
    p.setValue(args.value(1), args.value(2).toLongLong());
    return p.lastWriteSucceeded() ? 0 : 1;
}

// Does not return; the parent ends it with a signal. After the first pass only the counter
// changes, so each pass writes the file once, and the 20,000 bytes of padding make that write
// longer and easier to interrupt.
MIVORA_TEST_CHILD(writeForever)
{
    Preferences p(args.value(0));
    QByteArray padding(20000, 'x');
    for (qint64 i = 0;; ++i) {
        p.setValue(QStringLiteral("counter"), i);
        p.setValue(QStringLiteral("padding"), padding);
    }
    return 0;
}

TEST(Preferences, ValueSurvivesANewProcess)
{
    QTemporaryDir dir;
    const QString path = freshPath(dir);
    QProcess child;
    child.start(TestEnv::childProgram(),
                TestEnv::childArguments(QStringLiteral("writePreference"),
                                        {path, QStringLiteral("mivora.countdownSeconds"), QStringLiteral("77")}));
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0);
    const Preferences p(path);
    EXPECT_EQ(p.value(QStringLiteral("mivora.countdownSeconds")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(p.integerReading(QStringLiteral("mivora.countdownSeconds")), 77);
}

TEST(Preferences, WriterKilledMidWriteLeavesAWholeFile)
{
    QTemporaryDir dir;
    const QString path = freshPath(dir);
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        child.start(TestEnv::childProgram(), TestEnv::childArguments(QStringLiteral("writeForever"), {path}));
        ASSERT_TRUE(child.waitForStarted());
        // Wait until the writer is busy, then kill it at an arbitrary point.
        for (int i = 0; i < 400 && !QFile::exists(path); ++i)
            QThread::msleep(10);
        // The delay grows by 17 ms per round, from 30 to 98, so the kills land at different
        // points.
        QThread::msleep(30 + round * 17);
        ::kill(pid_t(child.processId()), SIGKILL);
        // The lock of a killed process goes with it, so once it has ended its temporary counts as
        // abandoned.
        child.waitForFinished();
        QStringList lines;
        // The sink is needed only while the constructor loads and cleans up. An interrupted write
        // may be logged; a message about an unreadable file would fail the loop below.
        const auto previous = Log::setSink([&](const QString &l) { lines << l; });
        const Preferences p(path);
        Log::setSink(previous);
        for (const QString &l : lines)
            EXPECT_TRUE(l.contains(QStringLiteral("left by an interrupted write"))) << l.toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("counter")));
        // Nothing of the killed write is left behind once the next process has started.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("preferences.json")});
        // The counter is stored before the padding, so a kill between the first two writes leaves
        // a whole file without padding. If the padding is there, it has to have its full length.
        if (p.contains(QStringLiteral("padding"))) {
            EXPECT_EQ(p.dataValue(QStringLiteral("padding")).value_or(QByteArray()).size(), 20000);
        }
    }
}

// A power cut right after a write must find the old file or the new one: the new content reaches
// the disk before the rename, and the rename itself with the folder right after.
TEST(Preferences, NewContentIsOnTheDiskBeforeItReplacesTheOld)
{
    QTemporaryDir dir;
    const QString path = freshPath(dir);
    Preferences p(path);
    p.setValue(QStringLiteral("a"), 1);
    const QByteArray before = contentOf(path);

    // Created after the first save, so the two calls counted below come from the change from 1 to
    // 2: first the file, then its folder.
    RecordSyncs syncs(path);
    p.setValue(QStringLiteral("a"), 2);
    const QByteArray after = contentOf(path);
    // If both were equal, the checks on finalFileThen could not tell the time before the rename
    // from the time after.
    ASSERT_NE(before, after);
    ASSERT_EQ(g_syncCalls.size(), 2);
    const SyncCall &file = g_syncCalls[0];
    EXPECT_FALSE(file.isFolder);
    // A rename keeps the inode number, so equal numbers prove that no unflushed copy was put in
    // place.
    EXPECT_EQ(file.inode, inodeOf(path));  // the very file that then took the name
    EXPECT_EQ(file.flushedContent, after);
    EXPECT_EQ(file.finalFileThen, before);  // not renamed yet
    const SyncCall &folder = g_syncCalls[1];
    EXPECT_TRUE(folder.isFolder);
    EXPECT_EQ(folder.inode, inodeOf(QFileInfo(path).absolutePath()));
    EXPECT_EQ(folder.finalFileThen, after);  // after the rename
}

TEST(Preferences, ABatchWritesTheFileOnceAtItsEnd)
{
    QTemporaryDir dir;
    const QString path = freshPath(dir);
    Preferences p(path);
    p.setValue(QStringLiteral("kept"), 1);
    const QByteArray before = contentOf(path);
    RecordSyncs syncs(path);
    {
        Preferences::Batch outer(p);
        for (int i = 0; i < 20; ++i)
            p.setValue(QStringLiteral("k%1").arg(i), i);
        {
            Preferences::Batch inner(p);
            p.remove(QStringLiteral("kept"));
        }
        EXPECT_EQ(contentOf(path), before);  // the inner end writes nothing
        EXPECT_TRUE(syncs.fileSyncs().isEmpty());
    }
    EXPECT_EQ(syncs.fileSyncs().size(), 1);
    const Preferences reloaded(path);
    EXPECT_FALSE(reloaded.contains(QStringLiteral("kept")));
    EXPECT_EQ(reloaded.integerValue(QStringLiteral("k19")), 19);

    // flush() writes at once, inside a batch too; the batch's end then has nothing left to write.
    {
        Preferences::Batch batch(p);
        p.setValue(QStringLiteral("now"), true);
        p.flush();
        EXPECT_TRUE(Preferences(path).contains(QStringLiteral("now")));
    }
    // Counted on from above: one write for the first batch and one for flush().
    EXPECT_EQ(syncs.fileSyncs().size(), 2);
}

TEST(Preferences, OnlyAChangedValueIsWritten)
{
    QTemporaryDir dir;
    const QString path = freshPath(dir);
    const QDateTime at(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
    // Some pairs differ by very little, such as letter case or one second, so the comparison
    // before a write has to be exact.
    const struct {
        const char *name;
        QVariant value;
        QVariant changed;
    } cases[] = {
        {"number", 20, 21},
        {"fraction", 0.35, 0.4},
        {"text", QStringLiteral("#21AA64"), QStringLiteral("#21aa64")},
        {"bytes", QByteArray("[]"), QByteArray("[1]")},
        {"list", QVariantList{QStringLiteral("https://a/x.ics")}, QVariantList{}},
        {"dates by name", QVariantMap{{QStringLiteral("uid"), at}}, QVariantMap{{QStringLiteral("uid"), at.addSecs(1)}}},
    };
    RecordSyncs syncs(path);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QStringLiteral("k.") + QLatin1String(c.name);
        Preferences(path).setValue(key, c.value);
        g_syncCalls.clear();
        // Set again as it was read back from the file, as every start does.
        Preferences again(path);
        // The loaded value can have another type than the one set: 20 goes in as an int and comes
        // back as a LongLong, and that must not count as a change.
        again.setValue(key, c.value);
        EXPECT_TRUE(syncs.fileSyncs().isEmpty());
        again.setValue(key, c.changed);
        EXPECT_EQ(syncs.fileSyncs().size(), 1);
        EXPECT_EQ(Preferences(path).value(key), c.changed);
        g_syncCalls.clear();
        again.remove(key);
        // The key is already gone, so this second removal writes nothing and the count stays at
        // one.
        again.remove(key);
        EXPECT_EQ(syncs.fileSyncs().size(), 1);
    }
}

// Temporaries are removed only when no writer holds them: a live writer keeps its lock until
// the rename. Other files beside the preferences are never touched.
TEST(Preferences, StartRemovesOnlyTemporariesNoWriterHolds)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/mivora");
    QDir().mkpath(folder);
    const auto make = [&](const QString &name) {
        QFile f(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    };
    make(QStringLiteral("preferences.json.Ab3xYz"));           // left by a killed writer
    make(QStringLiteral("preferences.json.Held42"));           // a writer is still at work on it
    make(QStringLiteral("preferences.json.unreadable-20260101-120000"));
    make(QStringLiteral("preferences.json.ab-xyz"));           // not a name the writer makes
    make(QStringLiteral("other.json.Ab3xYz"));
    // flock ties the lock to this open file and not to the process, so the store, opening the same
    // file itself, is refused as if another process held it.
    const int held = ::open(QFile::encodeName(folder + QStringLiteral("/preferences.json.Held42")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    QStringList lines;
    const auto previous = Log::setSink([&](const QString &l) { lines << l; });
    // The constructor does the clean-up, so the lock has to last until it is done.
    const Preferences p(folder + QStringLiteral("/preferences.json"));
    Log::setSink(previous);
    ::close(held);

    // The list also shows that starting without a preferences file does not create one.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("other.json.Ab3xYz"), QStringLiteral("preferences.json.Held42"),
                                 QStringLiteral("preferences.json.ab-xyz"),
                                 QStringLiteral("preferences.json.unreadable-20260101-120000")}));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("preferences.json.Ab3xYz")));
}
