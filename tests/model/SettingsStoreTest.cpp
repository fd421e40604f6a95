/*
 * Exercises SettingsStore against real Preferences objects: defaults, the reading of odd stored
 * values, clamping, change signals, the move from legacy keys and the number of file writes. Most
 * tests build their preferences with prefsWith, pass them to storeOn and keep their own shared
 * pointer, so that the raw stored values can be checked beside the getters. A second store on the
 * same preferences stands for a later start of the program. The last two tests use a path in a
 * temporary directory, because they depend on what reaches the disk. The theme, the AppEvents
 * object and the log sink are process-wide, so tests that change or observe them share that state.
 */
#include "model/AppEvents.h"
#include "model/Log.h"
#include "model/SettingsStore.h"
#include "SyncRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Stands in for the system's login item, with its state in plain public fields. A test can set a
// status by hand, make the calls fail and count how often the store called.
class FakeLoginItem final : public LoginItemService {
public:
    // Tests may overwrite this directly, for example with requiresApproval, a status that neither
    // method below sets.
    LoginItemStatus state = LoginItemStatus::notRegistered;
    // While true, both calls fail with an error text and leave state as it was.
    bool refuse = false;
    // Counts attempts, refused ones included, because the increment comes before the check of
    // refuse.
    int registers = 0;
    int unregisters = 0;

    LoginItemStatus status() const override { return state; }
    bool registerItem(QString *error) override
    {
        ++registers;
        // The error text is written straight through the pointer, so the caller has to pass a
        // valid one when the call may be refused.
        if (refuse) {
            *error = QStringLiteral("Operation not permitted");
            return false;
        }
        // A successful call goes straight to enabled, which is what lets the test see that a
        // second request for the same value makes no further call.
        state = LoginItemStatus::enabled;
        return true;
    }
    bool unregisterItem(QString *error) override
    {
        ++unregisters;
        if (refuse) {
            *error = QStringLiteral("Operation not permitted");
            return false;
        }
        state = LoginItemStatus::notRegistered;
        return true;
    }
};

// Preferences as left by an earlier run, with the one-time colour reset done
// unless asked otherwise.
std::shared_ptr<Preferences> prefsWith(const QVariantMap &values, bool brandStyleDone = true)
{
    auto p = std::make_shared<Preferences>();
    // Without this marker a new store resets the brand colours and would replace colour values
    // that a test has just stored. It is written before the caller's values, so an entry for the
    // same key in values would win.
    if (brandStyleDone)
        p->setValue(QStringLiteral("mivora.brandStyleV1"), true);
    // A QVariantMap is walked in key order, not in the order the test listed its pairs, so a test
    // cannot depend on the sequence of these writes.
    for (auto it = values.begin(); it != values.end(); ++it)
        p->setValue(it.key(), it.value());
    return p;
}

// A caller that passes a copy of its pointer can go on inspecting the preferences; one that passes
// a temporary leaves them to the store. Without a second argument the store gets a null login item
// service, which is enough for the tests that do not change launch at login.
std::unique_ptr<SettingsStore> storeOn(std::shared_ptr<Preferences> prefs,
                                       std::shared_ptr<LoginItemService> login = nullptr)
{
    SettingsStore::Dependencies deps;
    deps.preferences = std::move(prefs);
    deps.loginItem = std::move(login);
    return std::make_unique<SettingsStore>(std::move(deps));
}
}  // namespace

TEST(SettingsStore, DefaultsOnEmptyPreferences)
{
    // Bare Preferences are used here instead of prefsWith, so even the reset marker is absent and
    // the store has to set it itself, as the last check confirms.
    auto prefs = std::make_shared<Preferences>();
    auto s = storeOn(prefs);
    EXPECT_FALSE(s->hasCompletedOnboarding());
    EXPECT_EQ(s->countdownSeconds(), 10);
    EXPECT_EQ(s->alertSound(), AlertSound::off());
    EXPECT_EQ(s->reminderAlertSound(), AlertSound::off());
    EXPECT_EQ(s->countdownStyle(), CountdownStyle::classic);
    EXPECT_EQ(s->countdownLayout(), CountdownLayout::ring);
    EXPECT_EQ(s->digitColorHex(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(s->accentColorHex(), QStringLiteral("#21AA64"));
    EXPECT_EQ(s->buttonHoverColorHex(), QStringLiteral("#21AA64"));
    EXPECT_EQ(s->traceButtonHoverColorHex(), QStringLiteral("#21AA64"));
    EXPECT_EQ(s->buttonColorHex(), QStringLiteral("#2F2C2C"));
    EXPECT_EQ(s->traceButtonFillColorHex(), QStringLiteral("#FFFFFF"));
    EXPECT_DOUBLE_EQ(s->buttonFillOpacity(), 0.05);
    EXPECT_EQ(s->background(), CountdownBackground::defaultValue());
    EXPECT_EQ(s->appearanceMode(), AppearanceMode::dark);
    // This asks for the process-wide theme, not for a value of this store; the two have to agree
    // on dark.
    EXPECT_FALSE(isLightTheme());
    EXPECT_TRUE(s->autoOpenMeetingURL());
    EXPECT_FALSE(s->skipCountdownIfAlreadyJoined());
    EXPECT_TRUE(s->countdownCompactInMeeting());
    EXPECT_EQ(s->reminderSnoozeMinutes(), 5);
    EXPECT_TRUE(s->countdownAllScreens());
    EXPECT_TRUE(s->countdownScreenIDs().isEmpty());
    EXPECT_TRUE(s->launchAtLogin());
    EXPECT_FALSE(s->isPaused());
    EXPECT_TRUE(s->sleepAllowReminderAlarms());
    // Goes through the enum's cases rather than a fixed list, so a layout added later is held to
    // the same default theme.
    for (auto layout : allCases<CountdownLayout>())
        EXPECT_EQ(s->colorTheme(layout), ColorThemeID::mivora);
    // The one-time colour reset ran and marked itself.
    EXPECT_TRUE(prefs->boolConversion(QStringLiteral("mivora.brandStyleV1")));
}

// Each row stores one raw value under one key, builds a store and compares what the getter
// returns. Together the rows fix how wrong types, unknown names and out-of-range numbers are
// treated, and these rules differ from one setting to the next.
TEST(SettingsStore, ReadRulesForStoredValues)
{
    struct Case {
        QString key;
        QVariant stored;
        // Returning a QVariant lets numbers, switches, enums and list sizes share one table. Enums
        // are cast to int on both sides so that they compare as plain numbers.
        std::function<QVariant(const SettingsStore &)> read;
        QVariant expected;
    };
    const auto seconds = [](const SettingsStore &s) { return QVariant(s.countdownSeconds()); };
    const auto snooze = [](const SettingsStore &s) { return QVariant(s.reminderSnoozeMinutes()); };
    const auto opacity = [](const SettingsStore &s) { return QVariant(s.buttonFillOpacity()); };
    // Only a stored bool counts for this setting: the text "false" and the number 0 both leave the
    // default true in force.
    const auto autoOpen = [](const SettingsStore &s) { return QVariant(s.autoOpenMeetingURL()); };
    // This switch is converted more freely than autoOpen, so the number 1 and the text "YES" both
    // read as true.
    const auto onboarded = [](const SettingsStore &s) { return QVariant(s.hasCompletedOnboarding()); };
    const auto ring = [](const SettingsStore &s) { return QVariant(int(s.defaultColorTheme())); };
    // The word "colors" is accepted for the leader layout but falls back to the base theme under
    // the default key, so the same stored text gives two results.
    const auto leader = [](const SettingsStore &s) { return QVariant(int(s.leaderColorTheme())); };
    // Comparing the size is enough to tell acceptance from rejection: one text among the ids drops
    // the whole list and gives 0, not 1.
    const auto screens = [](const SettingsStore &s) { return QVariant(s.countdownScreenIDs().size()); };
    // Names are matched with their case, so "Light" is unknown and gives dark, while "light" gives
    // light.
    const auto mode = [](const SettingsStore &s) { return QVariant(int(s.appearanceMode())); };
    // For the countdown a stored 0 means the default 10, while -5 and 2 are raised to the lower
    // limit 3 and 500 is cut to 300. The snooze treats 0 as a real number and raises it to 1. Text
    // is handled differently too: "25" is read as a countdown of 25, but "7" is ignored for the
    // snooze, which stays at 5.
    const Case cases[] = {
        {QStringLiteral("mivora.countdownSeconds"), 0, seconds, 10},
        // A damaged or hand-edited length outside 3…300 is clamped like an assignment.
        {QStringLiteral("mivora.countdownSeconds"), 500, seconds, 300},
        {QStringLiteral("mivora.countdownSeconds"), 100000, seconds, 300},
        {QStringLiteral("mivora.countdownSeconds"), -5, seconds, 3},
        {QStringLiteral("mivora.countdownSeconds"), 2, seconds, 3},
        {QStringLiteral("mivora.countdownSeconds"), 45, seconds, 45},
        {QStringLiteral("mivora.countdownSeconds"), QStringLiteral("25"), seconds, 25},
        {QStringLiteral("mivora.countdownSeconds"), QStringLiteral("soon"), seconds, 10},
        {QStringLiteral("mivora.reminderSnoozeMinutes"), 0, snooze, 1},
        {QStringLiteral("mivora.reminderSnoozeMinutes"), 45, snooze, 30},
        {QStringLiteral("mivora.reminderSnoozeMinutes"), QStringLiteral("7"), snooze, 5},
        {QStringLiteral("mivora.buttonFillOpacity"), 1.7, opacity, 1.0},
        {QStringLiteral("mivora.buttonFillOpacity"), -0.2, opacity, 0.0},
        {QStringLiteral("mivora.buttonFillOpacity"), QStringLiteral("0.5"), opacity, 0.05},
        {QStringLiteral("mivora.autoOpenMeetingURL"), QStringLiteral("false"), autoOpen, true},
        {QStringLiteral("mivora.autoOpenMeetingURL"), 0, autoOpen, true},
        {QStringLiteral("mivora.autoOpenMeetingURL"), false, autoOpen, false},
        {QStringLiteral("mivora.hasOnboarded"), 1, onboarded, true},
        {QStringLiteral("mivora.hasOnboarded"), QStringLiteral("YES"), onboarded, true},
        {QStringLiteral("mivora.colorTheme.default"), QStringLiteral("colors"), ring, int(ColorThemeID::mivora)},
        {QStringLiteral("mivora.colorTheme.default"), QStringLiteral("violet"), ring, int(ColorThemeID::violet)},
        {QStringLiteral("mivora.colorTheme.default"), QStringLiteral("Violet"), ring, int(ColorThemeID::mivora)},
        {QStringLiteral("mivora.colorTheme.leader"), QStringLiteral("colors"), leader, int(ColorThemeID::colors)},
        {QStringLiteral("mivora.countdownScreenIDs"), QVariantList{1, QStringLiteral("2")}, screens, 0},
        {QStringLiteral("mivora.countdownScreenIDs"), QVariantList{1, 2}, screens, 2},
        {QStringLiteral("mivora.countdownScreenIDs"), 5, screens, 0},
        {QStringLiteral("mivora.appearanceMode"), QStringLiteral("Light"), mode, int(AppearanceMode::dark)},
        {QStringLiteral("mivora.appearanceMode"), QStringLiteral("light"), mode, int(AppearanceMode::light)},
    };
    for (const auto &c : cases) {
        // A fresh store and fresh preferences for each row keep one stored value from affecting
        // the next.
        auto s = storeOn(prefsWith({{c.key, c.stored}}));
        // QVariant compares numbers of different integer types by value, so a list size matches
        // the plain int in the table.
        EXPECT_EQ(c.read(*s), c.expected) << c.key.toStdString() << " = " << c.stored.toString().toStdString();
    }
}

TEST(SettingsStore, FallbacksFollowReadOrder)
{
    // Only some keys are stored, so the getters of the others show which value each one falls back
    // on.
    auto s = storeOn(prefsWith({{QStringLiteral("mivora.countdownStyle"), QStringLiteral("neon")},
                                {QStringLiteral("mivora.digitColor"), QString()},
                                {QStringLiteral("mivora.accentColor"), QStringLiteral("#ABCDEF")},
                                {QStringLiteral("mivora.traceLight"), QStringLiteral("#123456")},
                                {QStringLiteral("mivora.alertSound"), QStringLiteral("Chime")}}));
    // This is the neon style's own digit colour, the same value that assigning the style writes in
    // the file test below.
    EXPECT_EQ(s->digitColorHex(), QStringLiteral("#5CF5FF"));
    // No hover colour is stored, so the button takes the stored accent colour.
    EXPECT_EQ(s->buttonHoverColorHex(), QStringLiteral("#ABCDEF"));
    // The trace button falls back on traceLight rather than on the accent, so the two hover
    // colours differ here.
    EXPECT_EQ(s->traceButtonHoverColorHex(), QStringLiteral("#123456"));
    EXPECT_EQ(s->alertSound().id, QStringLiteral("Chime"));
    // With no sound of its own stored, the reminder follows the alert sound.
    EXPECT_EQ(s->reminderAlertSound().id, QStringLiteral("Chime"));
}

TEST(SettingsStore, AssignmentsClampWriteAndAnnounce)
{
    // The pointer is kept beside the store so that a value can be checked through the getter and
    // as stored. Both must show the clamped number, not the one that was passed in.
    auto prefs = prefsWith({});
    auto s = storeOn(prefs);
    // The spy has to exist before the first assignment to record it. The signal's first argument
    // is the setting that changed, which is read back further down.
    QSignalSpy spy(s.get(), &SettingsStore::changed);

    s->setCountdownSeconds(1);
    EXPECT_EQ(s->countdownSeconds(), 3);
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.countdownSeconds")).toLongLong(), 3);
    s->setCountdownSeconds(301);
    EXPECT_EQ(s->countdownSeconds(), 300);
    s->setReminderSnoozeMinutes(0);
    EXPECT_EQ(s->reminderSnoozeMinutes(), 1);
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.reminderSnoozeMinutes")).toLongLong(), 1);
    s->setButtonFillOpacity(2.0);
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.buttonFillOpacity")).toDouble(), 1.0);
    // Four clamped assignments give at least six signals, so one assignment may announce itself
    // more than once. The lower bound leaves the exact number open.
    EXPECT_GE(spy.count(), 6);
    EXPECT_EQ(spy.last().first().value<SettingsStore::Setting>(), SettingsStore::Setting::buttonFillOpacity);

    // A style resets both colours, even to the style it already has.
    s->setCountdownStyle(CountdownStyle::sunrise);
    // Changes the digit colour alone, so that repeating the style has something to undo: #000000
    // must go back to sunrise's #FFFFFF.
    s->setDigitColorHex(QStringLiteral("#000000"));
    s->setCountdownStyle(CountdownStyle::sunrise);
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.digitColor")).toString(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.accentColor")).toString(), QStringLiteral("#FF8C42"));

    // Each layout has its own stored theme, so the assignment for coin must not disturb the one
    // for leader.
    s->setColorTheme(ColorThemeID::colors, CountdownLayout::leader);
    s->setColorTheme(ColorThemeID::paper, CountdownLayout::coin);
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.colorTheme.leader")).toString(), QStringLiteral("colors"));
    EXPECT_EQ(s->colorTheme(CountdownLayout::coin), ColorThemeID::paper);

    s->setBackground(CountdownBackground::solid(QStringLiteral("#101010")));
    s->setCountdownScreenIDs({7, 9});
    s->setAlertSound(AlertSound{QStringLiteral("custom:bell.wav")});
    // The second store shares only the preferences with the first, so its answers show what was
    // stored. The countdown reads 300, the clamped form of the 301 assigned earlier.
    auto reread = storeOn(prefs);
    EXPECT_EQ(reread->background(), CountdownBackground::solid(QStringLiteral("#101010")));
    EXPECT_EQ(reread->countdownScreenIDs(), (QList<qint64>{7, 9}));
    EXPECT_EQ(reread->alertSound().id, QStringLiteral("custom:bell.wav"));
    EXPECT_EQ(reread->countdownSeconds(), 300);
    EXPECT_EQ(reread->countdownStyle(), CountdownStyle::sunrise);
}

TEST(SettingsStore, AppearanceModeActsOnlyOnARealChange)
{
    auto prefs = prefsWith({});
    auto s = storeOn(prefs);
    // The sender is one shared object, so the spy counts posts from here on, whichever store
    // causes them.
    QSignalSpy posted(&AppEvents::shared(), &AppEvents::appearanceModeChanged);
    bool lightWhenPosted = false;
    // Samples the theme at the moment of the signal, so a theme switched only after the post would
    // be caught. A connection without a context object calls the lambda directly, inside
    // toggleAppearanceMode.
    auto conn = QObject::connect(&AppEvents::shared(), &AppEvents::appearanceModeChanged,
                                 [&] { lightWhenPosted = isLightTheme(); });
    // The mode is dark already, so this must neither post nor create the stored key.
    s->setAppearanceMode(AppearanceMode::dark);
    EXPECT_EQ(posted.count(), 0);
    EXPECT_FALSE(prefs->contains(QStringLiteral("mivora.appearanceMode")));
    s->toggleAppearanceMode();
    EXPECT_TRUE(lightWhenPosted);
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.appearanceMode")).toString(), QStringLiteral("light"));
    s->toggleAppearanceMode();
    EXPECT_EQ(posted.count(), 2);
    // The second toggle returns the process-wide theme to dark, where the test found it.
    EXPECT_FALSE(isLightTheme());
    // The lambda refers to a local variable while the shared sender lives on, so the connection
    // must be cut before the function returns.
    QObject::disconnect(conn);
}

TEST(SettingsStore, LegacyKeysMoveUnlessTheNewKeyHoldsAValue)
{
    auto prefs = prefsWith({{QStringLiteral("velmarind.countdownSeconds"), 20},
                            {QStringLiteral("mivora.countdownSeconds"), 40},
                            {QStringLiteral("velmarind.skipIfJoined"), true},
                            {QStringLiteral("velmarind.traceAccent"), QStringLiteral("#111111")},
                            {QStringLiteral("velmarind.unknownKey"), 1}});
    auto s = storeOn(prefs);
    EXPECT_EQ(s->countdownSeconds(), 40);
    // Both names hold a value here, so the new key's 40 wins and the old 20 stays where it was
    // instead of being deleted.
    EXPECT_EQ(prefs->value(QStringLiteral("velmarind.countdownSeconds")).toLongLong(), 20);
    EXPECT_TRUE(s->skipCountdownIfAlreadyJoined());
    // A legacy value that is taken over is moved, not copied: the old key is gone afterwards.
    EXPECT_FALSE(prefs->contains(QStringLiteral("velmarind.skipIfJoined")));
    EXPECT_EQ(prefs->value(QStringLiteral("mivora.traceAccent")).toString(), QStringLiteral("#111111"));
    // A legacy key that the store does not know is neither moved nor dropped.
    EXPECT_TRUE(prefs->contains(QStringLiteral("velmarind.unknownKey")));
}

TEST(SettingsStore, OneTimeColourResetRunsOncePerPreferences)
{
    // Passing false leaves the marker out, so the first store replaces both stored reds. The
    // second store finds the marker set and must keep the green that was assigned in between.
    auto prefs = prefsWith({{QStringLiteral("mivora.accentColor"), QStringLiteral("#FF0000")},
                            {QStringLiteral("mivora.traceDark"), QStringLiteral("#FF0000")}},
                           false);
    auto first = storeOn(prefs);
    EXPECT_EQ(first->accentColorHex(), QStringLiteral("#21AA64"));
    EXPECT_EQ(first->traceDarkColorHex(), QStringLiteral("#16804A"));
    first->setAccentColorHex(QStringLiteral("#00FF00"));
    auto second = storeOn(prefs);
    EXPECT_EQ(second->accentColorHex(), QStringLiteral("#00FF00"));
}

TEST(SettingsStore, LaunchAtLoginFollowsTheLoginItemRule)
{
    QStringList lines;
    // The sink that was in use is kept so that it can be put back at the end. The lambda refers to
    // the local list and must not be called once that list is gone.
    const auto previous = Log::setSink([&](const QString &l) { lines << l; });
    auto login = std::make_shared<FakeLoginItem>();
    auto s = storeOn(prefsWith({}), login);
    EXPECT_EQ(login->registers, 0);  // reading never touches the login item

    // The item's status decides whether a call is made: it is notRegistered here, so true leads to
    // one registration, after which the fake reports enabled.
    s->setLaunchAtLogin(true);
    EXPECT_EQ(login->registers, 1);
    s->setLaunchAtLogin(true);  // already enabled: nothing
    EXPECT_EQ(login->registers, 1);
    s->setLaunchAtLogin(false);
    EXPECT_EQ(login->unregisters, 1);
    s->setLaunchAtLogin(false);  // not registered: nothing
    EXPECT_EQ(login->unregisters, 1);

    // This status is not enabled, so a request for true still tries to register and the count goes
    // from 1 to 2.
    login->state = LoginItemStatus::requiresApproval;
    login->refuse = true;
    s->setLaunchAtLogin(true);
    EXPECT_EQ(login->registers, 2);
    EXPECT_TRUE(s->launchAtLogin());  // keeps the user's value
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("Mivora: failed to register as Login Item — Operation not permitted"));
    Log::setSink(previous);
}

// Start-up and assignments whose rule changes several keys write the file once: each write
// encodes and flushes the whole file, so a large file made every extra write cost seconds.
TEST(SettingsStore, StartUpAndEachAssignmentWriteTheFileOnce)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/mivora/preferences.json");
    {
        // A first start of this version: legacy keys to move, the colour reset, lists to rewrite.
        Preferences earlier(path);
        // The block destroys this object before the store opens the same path, so the store has
        // only the file to go by.
        earlier.setValue(QStringLiteral("velmarind.countdownSeconds"), 20);
        earlier.setValue(QStringLiteral("velmarind.calendarURL"), QStringLiteral("https://example.com/a.ics"));
        earlier.setValue(QStringLiteral("mivora.reminders"), QByteArray("[]"));
    }
    RecordSyncs syncs(path);
    auto prefs = std::make_shared<Preferences>(path);
    auto s = storeOn(prefs);
    // Moving keys, resetting colours and rewriting lists change several values, yet a single sync
    // is allowed, so they must be gathered into one write.
    EXPECT_EQ(syncs.fileSyncs().size(), 1);
    // A separate object reads the path afresh, so these checks see what reached the disk and not
    // what the store holds in memory.
    const Preferences written(path);
    EXPECT_EQ(written.integerValue(QStringLiteral("mivora.countdownSeconds")), 20);
    EXPECT_EQ(written.boolValue(QStringLiteral("mivora.brandStyleV1")), true);
    EXPECT_EQ(written.stringValue(QStringLiteral("mivora.accentColor")), QStringLiteral("#21AA64"));
    // The single feed address does not stay under this key. The list calendarURLs still has one
    // entry at the end of the test, after a second feed has been added and removed.
    EXPECT_FALSE(written.contains(QStringLiteral("mivora.calendarURL")));
    // Every later start finds the file as the last one left it, and writes nothing.
    g_syncCalls.clear();
    // The temporary store is gone at the end of the statement, so neither building nor destroying
    // it may write the file.
    storeOn(std::make_shared<Preferences>(path));
    EXPECT_TRUE(syncs.fileSyncs().isEmpty());

    // The rows work on the same store in turn, so their order matters: the feed is added before it
    // is removed, and the values left behind are checked after the loop.
    const struct {
        const char *name;
        std::function<void()> assign;
    } cases[] = {
        {"style and its two colours", [&] { s->setCountdownStyle(CountdownStyle::neon); }},
        {"clamped snooze", [&] { s->setReminderSnoozeMinutes(45); }},
        {"clamped countdown", [&] { s->setCountdownSeconds(1); }},
        {"clamped opacity", [&] { s->setTraceButtonFillOpacity(-1); }},
        {"feed with a name", [&] { s->addCalendar(QUrl(QStringLiteral("https://example.com/b.ics")), QStringLiteral("B")); }},
        {"feed and its name removed", [&] { s->removeCalendar(QUrl(QStringLiteral("https://example.com/b.ics"))); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_syncCalls.clear();
        c.assign();
        // Exactly one also rules out saving the raw value first and the clamped one afterwards,
        // such as 45 and then 30 for the snooze.
        EXPECT_EQ(syncs.fileSyncs().size(), 1);
    }
    g_syncCalls.clear();
    // The row that assigned 1 was clamped to the lower limit, so 3 is already in the file.
    s->setCountdownSeconds(3);  // what is stored already
    EXPECT_TRUE(syncs.fileSyncs().isEmpty());
    const Preferences after(path);
    EXPECT_EQ(after.stringValue(QStringLiteral("mivora.digitColor")), QStringLiteral("#5CF5FF"));
    EXPECT_EQ(after.integerValue(QStringLiteral("mivora.reminderSnoozeMinutes")), 30);
    EXPECT_EQ(after.integerValue(QStringLiteral("mivora.countdownSeconds")), 3);
    EXPECT_EQ(after.value(QStringLiteral("mivora.calendarURLs")).toList().size(), 1);
}

// A preferences file far larger than any real one (a huge string in valid JSON) is set aside
// unread and the program starts from the defaults.
TEST(SettingsStore, OversizedPreferencesAreSetAsideIntact)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/mivora/preferences.json");
    // QFile::open does not create missing directories, so the folder has to exist before the file
    // is written.
    QDir().mkpath(QFileInfo(path).path());
    // The text is well-formed JSON and carries a countdown of 42, so a result of 42 would show
    // that the file had been read. The 8 MiB of letters sit inside one string, which leaves size
    // as the reason for setting it aside.
    const QByteArray huge = R"({"format":"mivora-preferences","values":{"mivora.countdownSeconds":{"int":"42"},)"
                            R"("mivora.digitColor":{"string":")" +
                            QByteArray(8 * 1024 * 1024, 'a') + R"("}}})";
    {
        // Leaving the block closes the file and flushes its buffer, so the store finds the
        // complete text.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(huge);
    }
    auto s = storeOn(std::make_shared<Preferences>(path));
    EXPECT_EQ(s->countdownSeconds(), 10);
    const QStringList aside = QDir(QFileInfo(path).path()).entryList({QStringLiteral("preferences.json.unreadable-*")});
    // The ending of the new name varies, hence the wildcard. The assertion also protects first()
    // below, which needs a non-empty list.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contentOf(QFileInfo(path).path() + QLatin1Char('/') + aside.first()), huge);
    // QFileInfo reports size 0 for a file that does not exist, so this holds whether or not a
    // small new file has taken the old one's place.
    EXPECT_LT(QFileInfo(path).size(), 64 * 1024);
}
