/*
 * Runs ZoneChangeWatcher on a temporary folder in place of the system's, applies one change per
 * case, and checks whether zoneChanged follows. A case first prepares the folder, then the watcher
 * starts, then the change is made; the order keeps the preparation from counting as a change.
 */
#include "app/ZoneChangeWatcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <unistd.h>

namespace {

// Truncates and rewrites an existing file in place, so the folder keeps the same entry, unlike the
// cases that replace a link. The file is closed when f goes out of scope.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// symlink() fails when the path exists, so a case must rename over the old link or remove it
// first. The target is not checked and may be missing.
void link(const QString &target, const QString &path) { ASSERT_EQ(::symlink(qPrintable(target), qPrintable(path)), 0); }

}  // namespace

// Each way a system changes its zone is told; other files of the folder are not.
TEST(ZoneChangeWatcher, TellsWhenTheZoneFilesChangeAndOnlyThen)
{
    struct Case {
        const char *name;
        std::function<void(const QDir &)> prepare;  // before the watcher starts
        std::function<void(const QDir &)> change;
        bool told;
    };
    const Case cases[] = {
        {"the link replaced by a rename, as timedatectl does",
         [](const QDir &d) { link(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), d.filePath("localtime")); },
         [](const QDir &d) {
             link(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), d.filePath(".#localtime"));
             ASSERT_EQ(::rename(qPrintable(d.filePath(".#localtime")), qPrintable(d.filePath("localtime"))), 0);
         },
         true},
        {"the link removed and made anew",
         [](const QDir &d) { link(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), d.filePath("localtime")); },
         [](const QDir &d) {
             ASSERT_TRUE(QFile::remove(d.filePath("localtime")));
             link(QStringLiteral("/usr/share/zoneinfo/UTC"), d.filePath("localtime"));
         },
         true},
        {"the zone's name rewritten", [](const QDir &d) { writeFile(d.filePath("timezone"), "Europe/Berlin\n"); },
         [](const QDir &d) { writeFile(d.filePath("timezone"), "Asia/Tokyo\n"); }, true},
        {"other files come and go", [](const QDir &d) { writeFile(d.filePath("hosts"), "127.0.0.1 localhost\n"); },
         [](const QDir &d) {
             writeFile(d.filePath("hosts"), "::1 localhost\n");
             // Shares its beginning with localtime, so a watcher that compared only the start of
             // names would wrongly tell of it.
             writeFile(d.filePath("localtime.bak"), "");
             ASSERT_TRUE(QFile::remove(d.filePath("localtime.bak")));
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QDir folder(dir.path());
        c.prepare(folder);
        ZoneChangeWatcher watcher(dir.path());
        ASSERT_TRUE(watcher.isWatching());
        QSignalSpy told(&watcher, &ZoneChangeWatcher::zoneChanged);
        c.change(folder);
        if (c.told) {
            // One change can raise several file events, so more than one signal is accepted.
            EXPECT_TRUE(QTest::qWaitFor([&] { return told.count() > 0; }, 5000));
        } else {
            // Silence can only be shown by waiting a while; the events must have time to arrive.
            QTest::qWait(300);
            EXPECT_EQ(told.count(), 0);
        }
    }
}

TEST(ZoneChangeWatcher, WatchesTheSystemsFolderAndNotAMissingOne)
{
    EXPECT_TRUE(ZoneChangeWatcher().isWatching());
    QTemporaryDir dir;
    EXPECT_FALSE(ZoneChangeWatcher(dir.filePath(QStringLiteral("missing"))).isWatching());
}
