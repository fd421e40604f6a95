/*
 * Tests the language choice and its relaunch, the short life of a request for a settings tab,
 * uninstalling, and the settings window opened from the tray shell. The uninstall tests share a
 * fixture that fills a temporary home and supplies recording fakes for the login item and
 * keychain. A test takes the dependencies from it, changes what its case needs, runs the
 * uninstall, and compares the reported result with what is left on disk. A helper lays out a full
 * installation under a prefix for the cases where more than the program file has to go.
 */
#include "app/Application.h"
#include "app/TrayShell.h"
#include "calendar/CalendarService.h"
#include "scheduling/SchedulerFakes.h"
#include "app/Uninstaller.h"
#include "platform/DesktopEntry.h"
#include "model/AppLanguage.h"
#include "model/Keychain.h"
#include "model/LoginItem.h"
#include "model/Preferences.h"
#include "model/SettingsRouter.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The positions are fixed on purpose: adding or moving a language means updating the size 27 and
// perhaps the indexes 3 and 16 used here.
TEST(AppLanguage, TableCurrentChoiceAndRelaunch)
{
    const auto &table = AppLanguage::supported();
    ASSERT_EQ(table.size(), 27);
    EXPECT_EQ(table.first(), (AppLanguage{QStringLiteral("en"), QStringLiteral("English")}));
    EXPECT_EQ(table.last().code, QStringLiteral("zh-Hant"));
    EXPECT_EQ(table.at(16).code, QStringLiteral("sr-Latn"));
    for (const AppLanguage &l : table)
        EXPECT_NE(l.code, QStringLiteral("zh-Hans"));

    Preferences prefs;
    int relaunches = 0;
    // A counter stands in for the real relaunch, so that apply() can be called without starting
    // another program.
    AppLanguage::setRelauncher([&] { ++relaunches; });
    EXPECT_FALSE(AppLanguage::current(prefs));
    AppLanguage::apply(prefs, table.at(3));
    EXPECT_EQ(prefs.stringValue(AppLanguage::preferenceKey), QStringLiteral("de"));
    EXPECT_EQ(AppLanguage::current(prefs)->nativeName, QStringLiteral("Deutsch"));
    AppLanguage::apply(prefs, table.at(3));  // the same choice still relaunches
    // No language means removing the stored key, not storing some default code.
    AppLanguage::apply(prefs, std::nullopt);
    EXPECT_FALSE(prefs.contains(AppLanguage::preferenceKey));
    // One for each apply(): German, German again, and back to no choice.
    EXPECT_EQ(relaunches, 3);
    // The relauncher refers to a local of this test and is shared beyond it, so it has to be
    // cleared before the test ends.
    AppLanguage::setRelauncher({});

    // A stored code counts only when it matches a table entry exactly: "DE" is not "de", and
    // "zh-Hans" is not in the table.
    for (const QString &stored : {QStringLiteral("DE"), QStringLiteral("zh-Hans"), QString()}) {
        prefs.setValue(AppLanguage::preferenceKey, stored);
        EXPECT_FALSE(AppLanguage::current(prefs)) << stored.toStdString();
    }
}

// The path lies in the test's own root and names no program, so the start must fail and be
// reported as false.
TEST(AppLanguage, AFailedRelaunchKeepsThisInstanceRunning)
{
    EXPECT_FALSE(relaunchApplication(TestEnv::root() + QStringLiteral("/no-such-program")));
    // No quit was posted: the event loop still runs what comes after it.
    bool ran = false;
    QTimer::singleShot(0, qApp, [&] { ran = true; });
    // Turns the event loop for up to two seconds, which is where a posted quit would take effect.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
}

// Time is passed in as milliseconds, so nothing has to wait. A request made at 50000 still holds
// at 52900, an age of 2900, but at 53000 its age is exactly 3000 and the router is back to the
// calendar tab.
TEST(SettingsRouter, RequestsYoungerThanThreeSecondsWin)
{
    SettingsRouter router;
    const qint64 t = 50'000;
    EXPECT_EQ(router.tabToShow(t), SettingsTab::calendar);
    router.request(SettingsTab::reminder, t);
    EXPECT_EQ(router.tabToShow(t + 2900), SettingsTab::reminder);
    EXPECT_EQ(router.tabToShow(t + 2900), SettingsTab::reminder);  // reading keeps the request
    EXPECT_EQ(router.tabToShow(t + 3000), SettingsTab::calendar);
}

namespace {

// Reports an enabled login item and counts the attempts to remove it. With fail set, the removal
// is refused with an error text.
class RecordingLoginItem final : public LoginItemService {
public:
    bool fail = false;
    int unregisters = 0;
    LoginItemStatus status() const override { return LoginItemStatus::enabled; }
    bool registerItem(QString *) override { return true; }
    bool unregisterItem(QString *error) override
    {
        // Counted before the outcome is decided, so a refused attempt shows up too.
        ++unregisters;
        if (fail && error)
            *error = QStringLiteral("read-only folder");
        return !fail;
    }
};

// Finds no password and accepts every deletion, noting it as "service/account" so that a test can
// compare the whole list at once.
class RecordingKeychain final : public Keychain {
public:
    QStringList deleted;
    std::optional<QString> readPassword(const QString &, const QString &) override { return std::nullopt; }
    bool deletePassword(const QString &service, const QString &account) override
    {
        deleted.append(service + QLatin1Char('/') + account);
        return true;
    }
};

// Creates the missing parent folders and a file of one byte, replacing what was there. The fatal
// assertion needs a void function and leaves only this helper, so the calling test runs on after a
// failure.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// The dependencies point into this object, so it must outlive them. The home is declared first and
// therefore removed last, after the preferences that lie in it are gone.
struct UninstallFixture {
    QTemporaryDir home{TestEnv::root() + QStringLiteral("/home/uninstall-XXXXXX")};
    RecordingLoginItem loginItem;
    RecordingKeychain keychain;
    std::unique_ptr<Preferences> prefs;
    QStringList trashed;
    bool stopped = false;

    // Call it once per fixture: a second call replaces the preferences, and dependencies handed
    // out earlier would point at a deleted object.
    Uninstaller::Dependencies deps()
    {
        prefs = std::make_unique<Preferences>(home.filePath(QStringLiteral("config/mivora/preferences.json")));
        prefs->setValue(QStringLiteral("mivora.countdownSeconds"), 20);
        touch(home.filePath(QStringLiteral("data/mivora/Sounds/ding.wav")));
        // Only the name is that of an AppImage; the content is the single byte from touch().
        touch(home.filePath(QStringLiteral("bin/Mivora.AppImage")));
        Uninstaller::Dependencies d;
        d.stopScheduler = [this] { stopped = true; };
        d.loginItem = &loginItem;
        d.keychain = &keychain;
        d.preferences = prefs.get();
        d.dataFolders = {home.filePath(QStringLiteral("config/mivora")), home.filePath(QStringLiteral("data/mivora")),
                         home.filePath(QStringLiteral("cache/mivora"))};  // the cache folder does not exist
        d.programPath = home.filePath(QStringLiteral("bin/Mivora.AppImage"));
        // The home decides the program's fate: a program inside it goes to the trash, while the
        // tests with one outside it expect it to be left.
        d.homeDir = home.path();
        return d;
    }
};

}  // namespace

TEST(Uninstaller, MovesDataAndAUserOwnedProgramToTheTrash)
{
    UninstallFixture f;
    Uninstaller::Dependencies d = f.deps();
    const Uninstaller::Result r = Uninstaller::perform(d);

    EXPECT_TRUE(f.stopped);
    EXPECT_EQ(f.loginItem.unregisters, 1);
    EXPECT_EQ(f.keychain.deleted, QStringList{QStringLiteral("app.mivora.Mivora/mivora.calendarURL")});
    // Complete even though the cache folder was never there: a missing folder is not a failure.
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.program, Uninstaller::ProgramFate::movedToTrash);
    EXPECT_FALSE(QFile::exists(d.programPath));
    EXPECT_FALSE(QFile::exists(f.home.filePath(QStringLiteral("data/mivora"))));
    // In the freedesktop Trash of the test's home, recoverable.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files");
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/Mivora.AppImage")));
    EXPECT_EQ(Uninstaller::resultTitle(r), QStringLiteral("Mivora has been uninstalled."));

    // Nothing writes the preferences again.
    f.prefs->setValue(QStringLiteral("mivora.countdownSeconds"), 30);
    // A late write would bring back the file, and with it the folder that was just moved away.
    EXPECT_FALSE(QFile::exists(f.prefs->filePath()));
    EXPECT_FALSE(QFile::exists(f.home.filePath(QStringLiteral("config/mivora"))));
}

// Four separate cases, each with a fresh fixture and one thing changed, so that title and text can
// be held against a known outcome.
TEST(Uninstaller, ResultSaysWhatReallyHappened)
{
    {
        SCOPED_TRACE("system-installed program is left");
        UninstallFixture f;
        Uninstaller::Dependencies d = f.deps();
        // A program outside the fixture's home that exists on the system. It must be left alone,
        // which the check on the file confirms.
        d.programPath = QStringLiteral("/bin/sh");
        const Uninstaller::Result r = Uninstaller::perform(d);
        EXPECT_EQ(r.program, Uninstaller::ProgramFate::leftForPackageManager);
        EXPECT_TRUE(QFile::exists(QStringLiteral("/bin/sh")));
        EXPECT_TRUE(Uninstaller::resultText(r).contains(QStringLiteral("package manager")));
        EXPECT_FALSE(Uninstaller::resultText(r).contains(QStringLiteral("application itself")));
    }
    {
        SCOPED_TRACE("a folder refuses to move");
        UninstallFixture f;
        Uninstaller::Dependencies d = f.deps();
        const QString sounds = f.home.filePath(QStringLiteral("data/mivora"));
        // Refuses exactly one path without touching it and really moves all others. The comparison
        // is by string, so the uninstaller has to pass the folder as it was given in dataFolders.
        d.moveToTrash = [&](const QString &path) { return path != sounds && QFile::moveToTrash(path); };
        const Uninstaller::Result r = Uninstaller::perform(d);
        EXPECT_FALSE(r.complete());
        EXPECT_EQ(r.failed, QStringList{sounds});
        EXPECT_EQ(Uninstaller::resultTitle(r), QStringLiteral("Uninstall incomplete."));
        const QString text = Uninstaller::resultText(r);
        EXPECT_TRUE(text.contains(sounds));
        // With one folder left behind, the text must not claim that everything is gone.
        EXPECT_FALSE(text.contains(QStringLiteral("cleaned up")));
        EXPECT_FALSE(text.contains(QStringLiteral("All of Mivora's data")));
        // The preferences are gone all the same.
        EXPECT_FALSE(QFile::exists(f.prefs->filePath()));
    }
    {
        SCOPED_TRACE("the program refuses to move");
        UninstallFixture f;
        Uninstaller::Dependencies d = f.deps();
        // Reads programPath when it is called, so d must stay alive and unchanged while the
        // uninstall runs.
        d.moveToTrash = [&](const QString &path) { return path != d.programPath && QFile::moveToTrash(path); };
        const Uninstaller::Result r = Uninstaller::perform(d);
        EXPECT_EQ(r.program, Uninstaller::ProgramFate::moveFailed);
        // A middle title: the data is gone and only the program file remains, so the text may
        // still say "cleaned up".
        EXPECT_EQ(Uninstaller::resultTitle(r), QStringLiteral("Uninstall mostly complete."));
        EXPECT_TRUE(Uninstaller::resultText(r).contains(QStringLiteral("cleaned up")));
    }
    {
        SCOPED_TRACE("the startup entry stays");
        UninstallFixture f;
        // Works through the pointer in the dependencies, so it only has to be set before
        // perform().
        f.loginItem.fail = true;
        Uninstaller::Dependencies d = f.deps();
        const Uninstaller::Result r = Uninstaller::perform(d);
        EXPECT_FALSE(r.complete());
        EXPECT_TRUE(Uninstaller::resultText(r).contains(QStringLiteral("startup entry could not be removed")));
    }
}

namespace {

// An install under `prefix` as `cmake --install` lays it out.
QStringList installCopy(const QString &prefix)
{
    const QString program = prefix + QStringLiteral("/bin/mivora");
    touch(program);
    const QString entry = prefix + QStringLiteral("/share/applications/app.mivora.Mivora.desktop");
    touch(entry);
    QFile f(entry);
    // Opened again to replace the byte from touch() with real launcher text for this very program.
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(DesktopEntry::launcher(program));
    f.close();
    // One sized and one scalable icon, so that finding them cannot depend on a single size folder.
    const QStringList icons{prefix + QStringLiteral("/share/icons/hicolor/16x16/apps/app.mivora.Mivora.png"),
                            prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/app.mivora.Mivora.svg")};
    for (const QString &icon : icons)
        touch(icon);
    // Another application's icon in the same folders stays.
    touch(prefix + QStringLiteral("/share/icons/hicolor/16x16/apps/org.example.Other.png"));
    touch(prefix + QStringLiteral("/share/doc/mivora/fonts-OFL.txt"));
    // Two libraries in one folder: the list names the folder, not the files in it.
    touch(prefix + QStringLiteral("/lib/mivora/libmivora-program.so"));
    touch(prefix + QStringLiteral("/lib/mivora/libmivora-keyring.so"));
    // Another application's library beside ours stays.
    touch(prefix + QStringLiteral("/lib/libother.so"));
    return QStringList{program, entry} + icons +
           QStringList{prefix + QStringLiteral("/share/doc/mivora"), prefix + QStringLiteral("/lib/mivora")};
}

}  // namespace

TEST(Uninstaller, AnInstallInTheHomeGoesWithItsLauncherEntryAndIcons)
{
    UninstallFixture f;
    Uninstaller::Dependencies d = f.deps();
    const QStringList files = installCopy(f.home.filePath(QStringLiteral(".local")));
    // Stops here on an empty list, on which first() must not be called.
    ASSERT_FALSE(files.isEmpty());
    d.programPath = files.first();
    const Uninstaller::Result r = Uninstaller::perform(d);

    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.program, Uninstaller::ProgramFate::movedToTrash);
    // Each entry is checked twice, on disk and in the result, so that the report cannot differ
    // from what was done.
    for (const QString &file : files) {
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_TRUE(r.moved.contains(file)) << file.toStdString();
    }
    // The icon folder is shared with other applications, so only our own icons may leave it.
    EXPECT_TRUE(QFileInfo::exists(
        f.home.filePath(QStringLiteral(".local/share/icons/hicolor/16x16/apps/org.example.Other.png"))));
    EXPECT_TRUE(QFileInfo::exists(f.home.filePath(QStringLiteral(".local/lib/libother.so"))));
}

// Both cases have the same layout, with the program in bin and a library folder in lib/mivora
// beside it. They differ in the program's name and first bytes, and only the plain copy takes the
// library folder along.
TEST(Uninstaller, TheProgramLibraryGoesWithTheProgramButNotBesideAnAppImage)
{
    struct Case {
        const char *name;
        QString program;
        QByteArray head;  // the program file's first bytes
        bool libraryGoes;
    };
    // The literal is split because "\x7fE" would be read as one longer hex escape. The length is
    // given because the text holds zero bytes, at the first of which it would otherwise end.
    const QByteArray elf("\x7f" "ELF\x02\x01\x01\x00\x00\x00\x00\x00", 12);
    QByteArray appImage = elf;
    // Overwrites bytes 8 to 10 with the AppImage marker; the length stays 12.
    appImage.replace(8, 3, QByteArray("AI\x02", 3));
    for (const Case &c : {Case{"a copy without a launcher entry", QStringLiteral("apps/mivora/bin/mivora"), elf, true},
                          Case{"an AppImage carries its own", QStringLiteral("apps/mivora/bin/Mivora.AppImage"),
                               appImage, false}}) {
        SCOPED_TRACE(c.name);
        UninstallFixture f;
        Uninstaller::Dependencies d = f.deps();
        d.programPath = f.home.filePath(c.program);
        QDir().mkpath(QFileInfo(d.programPath).absolutePath());
        // Written by hand instead of with touch(), since the first bytes matter here.
        QFile program(d.programPath);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(c.head);
        // Closing flushes the bytes to disk before the uninstaller looks at the file.
        program.close();
        const QString library = f.home.filePath(QStringLiteral("apps/mivora/lib/mivora"));
        touch(library + QStringLiteral("/libmivora-program.so"));

        const Uninstaller::Result r = Uninstaller::perform(d);
        EXPECT_EQ(r.program, Uninstaller::ProgramFate::movedToTrash);
        EXPECT_FALSE(QFileInfo::exists(d.programPath));
        // Library present and library meant to go must be opposites, so one line covers both
        // cases.
        EXPECT_EQ(QFileInfo::exists(library), !c.libraryGoes);
        EXPECT_EQ(r.moved.contains(library), c.libraryGoes);
    }
}

TEST(Uninstaller, OnlyTheInstallOfThisProgramCounts)
{
    QTemporaryDir root(TestEnv::root() + QStringLiteral("/prefixes-XXXXXX"));
    const QStringList files = installCopy(root.filePath(QStringLiteral("opt/mivora")));
    ASSERT_FALSE(files.isEmpty());
    // The program itself is not part of the answer, and the order must be that of installCopy().
    EXPECT_EQ(Uninstaller::installedFiles(files.first()), files.mid(1));

    // A copy beside that install, or one whose folder is not a bin/, owns none of it.
    for (const QString &other : {root.filePath(QStringLiteral("opt/mivora/bin/mivora-old")),
                                 root.filePath(QStringLiteral("opt/mivora/build/mivora"))}) {
        // Both paths are made to exist, so the empty answer cannot come from a missing file.
        touch(other);
        EXPECT_TRUE(Uninstaller::installedFiles(other).isEmpty()) << other.toStdString();
    }

    // Installed for all users (here: outside the home): left, and the result lists what to delete.
    UninstallFixture f;
    Uninstaller::Dependencies d = f.deps();
    d.programPath = files.first();
    const Uninstaller::Result r = Uninstaller::perform(d);
    // Unlike /bin/sh in the earlier test, this program outside the home has install files of its
    // own. It gets a different fate, and the text names each file, not a package manager.
    EXPECT_EQ(r.program, Uninstaller::ProgramFate::leftForAdministrator);
    const QString text = Uninstaller::resultText(r);
    for (const QString &file : files) {
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_TRUE(text.contains(file)) << file.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("package manager")));
}

// Closing the settings window must delete it, not just hide it, and a later request must build a
// new one.
TEST(TrayShell, AClosedSettingsWindowGoesAndTheNextOneStartsAnew)
{
    // Declared before everything that holds its address, and so destroyed after it.
    FakeClock clock;
    SettingsStore::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>();
    deps.clock = &clock;
    SettingsStore settings(std::move(deps));
    SchedulerRig rig(settings, clock);
    CalendarService::Dependencies calendarDeps;
    calendarDeps.settings = &settings;
    calendarDeps.clock = &clock;
    CalendarService calendar(std::move(calendarDeps));
    SettingsRouter router;

    TrayShell::Services services;
    services.settings = &settings;
    services.scheduler = rig.scheduler.get();
    services.meetings = &rig.source;
    services.clock = &clock;
    TrayShell::Actions actions;
    actions.settings.settings = &settings;
    actions.settings.calendar = &calendar;
    actions.settings.scheduler = rig.scheduler.get();
    actions.settings.clock = &clock;
    actions.settings.router = &router;
    // Comes last, so it is destroyed first, while the services and actions it was given still
    // point at living objects.
    TrayShell shell(services, actions);

    shell.openSettings(SettingsTab::reminder);
    // Turns null by itself once the window is deleted, which makes the deletion visible to the
    // test.
    QPointer<QWidget> first = shell.settingsWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->close());
    // The deletion may come only after close() has returned, so the event loop gets up to two
    // seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000)) << "the closed window is kept";
    // The shell must have let go of the window as well, or the next request would reach a deleted
    // one.
    EXPECT_FALSE(shell.settingsWindow());

    shell.openSettings(SettingsTab::calendar);
    ASSERT_TRUE(shell.settingsWindow());
    EXPECT_TRUE(shell.settingsWindow()->isVisible());
    shell.settingsWindow()->close();
}
