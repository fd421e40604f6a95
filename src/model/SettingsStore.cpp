/*
 * Loads user settings from the preferences into fields at start-up, then keeps field, listeners
 * and preferences in step on each assignment. Construction moves old key names over, applies a
 * one-time colour reset and reads the result, in that order, because each step works on what the
 * one before left in the preferences. A setter updates its field, emits changed(), then stores the
 * value; numeric setters also pull the value into range by calling themselves again. The
 * light-theme flag lives outside the store, so isLightTheme() needs no instance, and both the
 * constructor and setAppearanceMode() must keep it equal to the mode.
 */
#include "model/SettingsStore.h"

#include "model/AppEvents.h"
#include "model/SharedInstance.h"

#include <algorithm>
#include <cmath>

namespace {
// Stays false until a store is constructed, which matches the dark default of appearanceMode_.
bool g_isLightTheme = false;
// Key names without their prefix. migrateLegacyKeys() puts the old and the new prefix before the
// same name, so an entry must be spelled exactly as in the stored key.
const char *const kLegacyNames[] = {
    "hasOnboarded", "countdownSeconds", "alertSound", "countdownStyle", "countdownLayout", "digitColor",
    "accentColor", "background", "autoOpenMeetingURL", "launchAtLogin", "isPaused", "calendarURL",
    "calendarURLs", "calendarNames", "dismissedMeetings", "reminders", "traceLight", "traceDark",
    "traceBackground", "traceAccent", "traceTextColor", "traceButtonColor", "traceButtonFillColor",
    "traceButtonFillOpacity", "traceButtonHoverColor", "traceButtonTextColor", "buttonColor", "buttonFillColor",
    "buttonFillOpacity", "buttonHoverColor", "buttonTextColor", "skipIfJoined", "skipIfInAnyMeeting"};
// Adding or dropping a name means changing this count too, which catches an entry lost by
// accident.
static_assert(std::size(kLegacyNames) == 33);

QString key(const char *k) { return QString::fromLatin1(k); }

// NaN needs its own case: std::clamp would hand it back, and the opacity setters, which repeat
// until the clamped value equals the input, would never finish because NaN equals nothing.
double clamp01(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
}  // namespace

bool isLightTheme() { return g_isLightTheme; }

SettingsStore::SettingsStore(Dependencies deps) : deps_(std::move(deps))
{
    Q_ASSERT(deps_.preferences);
    // A caller may pass null explicitly, and clock() dereferences the pointer without a check.
    if (!deps_.clock)
        deps_.clock = &Clock::system();
    // Start-up changes many keys: the file is written once, at the end.
    Preferences::Batch batch(defaults());
    // Migration comes first so that the colour reset overwrites migrated colours instead of being
    // blocked or undone by them, and so that readSettings() finds values under the new names only.
    migrateLegacyKeys();
    applyBrandStyleV1();
    readSettings();
    migrateCalendarURLFromKeychain();
    loadCalendarURLs();
    loadCalendarNames();
    loadDismissedMeetings();
    loadReminders();
    // Set directly, without a signal, once readSettings() has filled in the mode.
    g_isLightTheme = appearanceMode_ == AppearanceMode::light;
}

SettingsStore::~SettingsStore() = default;

SettingsStore &SettingsStore::shared()
{
    auto &slot = sharedInstanceSlot<SettingsStore>();
    // This fallback store has no login item service and no keychain, so setLaunchAtLogin() on it
    // changes just the preference.
    if (!slot) {
        Dependencies deps;
        deps.preferences = std::make_shared<Preferences>(Preferences::defaultPath());
        slot = std::make_unique<SettingsStore>(std::move(deps));
    }
    return *slot;
}

// Replacing a store destroys the earlier one, so references obtained from shared() before this
// call must not be used afterwards. Installing null makes the next shared() build the default
// store.
void SettingsStore::installShared(std::unique_ptr<SettingsStore> store) { sharedInstanceSlot<SettingsStore>() = std::move(store); }

// ---- Start-up -------------------------------------------------------------

void SettingsStore::migrateLegacyKeys()
{
    Preferences &prefs = defaults();
    for (const char *name : kLegacyNames) {
        const QString newKey = QStringLiteral("mivora.") + QLatin1String(name);
        const QString oldKey = QStringLiteral("velmarind.") + QLatin1String(name);
        // A value under the new name wins, and the old one is then left where it is. With only
        // velmarind.isPaused stored, its value moves to mivora.isPaused and the old key goes; the
        // next start finds nothing to move.
        if (prefs.contains(newKey) || !prefs.contains(oldKey))
            continue;
        prefs.setValue(newKey, prefs.value(oldKey));
        prefs.remove(oldKey);
    }
}

void SettingsStore::applyBrandStyleV1()
{
    Preferences &prefs = defaults();
    // The marker makes the reset happen once. Without it, each start would throw away colours the
    // user has picked since.
    if (prefs.boolConversion(key("mivora.brandStyleV1")))
        return;
    prefs.setValue(key("mivora.accentColor"), QStringLiteral("#21AA64"));
    prefs.setValue(key("mivora.digitColor"), QStringLiteral("#FFFFFF"));
    prefs.setValue(key("mivora.background"), CountdownBackground::defaultValue().toJson());
    prefs.setValue(key("mivora.traceLight"), QStringLiteral("#21AA64"));
    prefs.setValue(key("mivora.traceDark"), QStringLiteral("#16804A"));
    prefs.setValue(key("mivora.traceBackground"), QStringLiteral("#08120D"));
    prefs.setValue(key("mivora.traceTextColor"), QStringLiteral("#FFFFFF"));
    prefs.setValue(key("mivora.brandStyleV1"), true);
}

// Missing or unknown text gives the mivora theme, and so does the colors theme where the caller
// does not allow it; readSettings() allows it for the leader layout alone.
ColorThemeID SettingsStore::readColorTheme(const QString &k, bool allowColors) const
{
    const auto theme = fromText<ColorThemeID>(defaults().stringValue(k).value_or(QString()));
    if (!theme || (*theme == ColorThemeID::colors && !allowColors))
        return ColorThemeID::mivora;
    return *theme;
}

void SettingsStore::readSettings()
{
    // Fields are assigned directly rather than through the setters, so loading emits no changed()
    // and writes nothing back. The order matters where one setting supplies another's fallback.
    const Preferences &prefs = defaults();
    auto text = [&](const char *k, const QString &fallback) {
        const QString s = prefs.stringValue(key(k)).value_or(QString());
        return s.isEmpty() ? fallback : s;
    };
    auto boolean = [&](const char *k, bool fallback) { return prefs.boolValue(key(k)).value_or(fallback); };
    // Missing gives 0.05, while a stored number is clamped: 1.7 becomes 1.0 and NaN becomes 0.
    auto opacity = [&](const char *k) {
        const auto n = prefs.numberValue(key(k));
        return n ? clamp01(*n) : 0.05;
    };

    hasCompletedOnboarding_ = prefs.boolConversion(key("mivora.hasOnboarded"));
    // A damaged or hand-edited value outside the offered range would mean no countdown at all, or one
    // for hours: clamped as assignments are.
    const qint64 seconds = prefs.integerReading(key("mivora.countdownSeconds"));
    // Zero means the default of 10 and is not raised to the minimum: 0 gives 10, 1 gives 3 and 900
    // gives 300. Clamping happens in 64 bits, before the narrowing to int, so a huge stored number
    // cannot wrap round.
    countdownSeconds_ = seconds == 0 ? 10 : int(std::clamp<qint64>(seconds, 3, 300));
    alertSound_ = AlertSound{prefs.stringValue(key("mivora.alertSound")).value_or(QStringLiteral("off"))};
    countdownStyle_ = fromText<CountdownStyle>(prefs.stringValue(key("mivora.countdownStyle")).value_or(QString()))
                          .value_or(CountdownStyle::classic);
    countdownLayout_ = fromText<CountdownLayout>(prefs.stringValue(key("mivora.countdownLayout")).value_or(QString()))
                           .value_or(CountdownLayout::ring);
    // The fallbacks for these two colours depend on the style, so countdownStyle_ must be read
    // before them.
    digitColorHex_ = text("mivora.digitColor", CountdownStyles::defaultDigitColorHex(countdownStyle_));
    accentColorHex_ = text("mivora.accentColor", CountdownStyles::defaultAccentColorHex(countdownStyle_));
    traceLightColorHex_ = text("mivora.traceLight", QStringLiteral("#21AA64"));
    traceDarkColorHex_ = text("mivora.traceDark", QStringLiteral("#16804A"));
    traceBackgroundColorHex_ = text("mivora.traceBackground", QStringLiteral("#08120D"));
    traceTextColorHex_ = text("mivora.traceTextColor", QStringLiteral("#FFFFFF"));
    traceButtonColorHex_ = text("mivora.traceButtonColor", QStringLiteral("#000000"));
    traceButtonFillColorHex_ = text("mivora.traceButtonFillColor", QStringLiteral("#FFFFFF"));
    traceButtonFillOpacity_ = opacity("mivora.traceButtonFillOpacity");
    // Falls back to the light trace colour just read, as buttonHoverColorHex_ below falls back to
    // the accent colour; keep both after their sources.
    traceButtonHoverColorHex_ = text("mivora.traceButtonHoverColor", traceLightColorHex_);
    traceButtonTextColorHex_ = text("mivora.traceButtonTextColor", QStringLiteral("#000000"));
    buttonColorHex_ = text("mivora.buttonColor", QStringLiteral("#2F2C2C"));
    buttonFillColorHex_ = text("mivora.buttonFillColor", QStringLiteral("#000000"));
    buttonFillOpacity_ = opacity("mivora.buttonFillOpacity");
    buttonHoverColorHex_ = text("mivora.buttonHoverColor", accentColorHex_);
    buttonTextColorHex_ = text("mivora.buttonTextColor", QStringLiteral("#FFFFFF"));
    const auto bgData = prefs.dataValue(key("mivora.background"));
    // Absent data and data that fromJson() rejects both end in the default background.
    background_ = (bgData ? CountdownBackground::fromJson(*bgData) : std::nullopt)
                      .value_or(CountdownBackground::defaultValue());
    // Just the exact text "light" selects light; missing or unknown text means dark.
    appearanceMode_ = prefs.stringValue(key("mivora.appearanceMode")).value_or(QString()) == QLatin1String("light")
                          ? AppearanceMode::light
                          : AppearanceMode::dark;
    autoOpenMeetingURL_ = boolean("mivora.autoOpenMeetingURL", true);
    skipCountdownIfAlreadyJoined_ = boolean("mivora.skipIfJoined", false);
    skipCountdownIfInAnotherMeeting_ = boolean("mivora.skipIfInAnyMeeting", false);
    reminderSoundEnabled_ = boolean("mivora.reminderSound", true);
    {
        // Until a reminder sound of its own is stored, reminders use the countdown's alert sound,
        // and "off" if that is missing too.
        const auto stored = prefs.stringValue(key("mivora.reminderAlertSound"));
        reminderAlertSound_ = AlertSound{
            stored ? *stored : prefs.stringValue(key("mivora.alertSound")).value_or(QStringLiteral("off"))};
    }
    reminderSkipIfInMeeting_ = boolean("mivora.reminderSkipInMeeting", false);
    {
        const auto snooze = prefs.integerValue(key("mivora.reminderSnoozeMinutes"));
        // Unlike the countdown length, a stored 0 is told apart from a missing value: 0 is clamped
        // to 1, and a missing value gives 5.
        reminderSnoozeMinutes_ = snooze ? int(std::clamp<qint64>(*snooze, 1, 30)) : 5;
    }
    reminderCompactInMeeting_ = boolean("mivora.reminderCompactInMeeting", true);
    countdownCompactInMeeting_ = boolean("mivora.countdownCompactInMeeting", true);
    // The slot numbers must agree with colorTheme(), setColorTheme() and the header's getters.
    // Slot 0 belongs to the ring layout although its key ends in "default".
    themes_[0] = readColorTheme(key("mivora.colorTheme.default"), false);
    themes_[1] = readColorTheme(key("mivora.colorTheme.trace"), false);
    themes_[2] = readColorTheme(key("mivora.colorTheme.leader"), true);
    themes_[3] = readColorTheme(key("mivora.colorTheme.coin"), false);
    themes_[4] = readColorTheme(key("mivora.colorTheme.unloading"), false);
    countdownAllScreens_ = boolean("mivora.countdownAllScreens", true);
    countdownScreenIDs_ = prefs.integerArray(key("mivora.countdownScreenIDs")).value_or(QList<qint64>());
    reminderAllScreens_ = boolean("mivora.reminderAllScreens", true);
    reminderScreenIDs_ = prefs.integerArray(key("mivora.reminderScreenIDs")).value_or(QList<qint64>());
    // Reading the flag does not touch the login item; that happens in setLaunchAtLogin().
    launchAtLogin_ = boolean("mivora.launchAtLogin", true);
    isPaused_ = prefs.boolConversion(key("mivora.isPaused"));
    sleepSchedule_ = readSleepSchedule();
    sleepAllowReminderAlarms_ = boolean("mivora.sleepAllowReminderAlarms", true);
}

// ---- Assignments ----------------------------------------------------------

void SettingsStore::setHasCompletedOnboarding(bool value)
{
    // The order here recurs in the other setters: a slot connected directly to changed() already
    // gets the new value from the getter, while the preferences still hold the old one.
    hasCompletedOnboarding_ = value;
    publish(Setting::hasCompletedOnboarding);
    defaults().setValue(key("mivora.hasOnboarded"), value);
}

void SettingsStore::setCountdownSeconds(int value)
{
    Preferences::Batch batch(defaults());
    countdownSeconds_ = value;
    publish(Setting::countdownSeconds);
    const int clamped = std::clamp(value, 3, 300);
    // An out-of-range value is announced before it is corrected. Setting 500 emits changed() with
    // 500 in the field, then the inner call emits it again with 300 and stores 300. The inner
    // value equals its own clamp, so the recursion ends after one step.
    if (clamped != value)
        setCountdownSeconds(clamped);
    else
        defaults().setValue(key("mivora.countdownSeconds"), qint64(value));
}

void SettingsStore::setAlertSound(const AlertSound &value)
{
    alertSound_ = value;
    publish(Setting::alertSound);
    defaults().setValue(key("mivora.alertSound"), value.id);
}

void SettingsStore::setReminderAlertSound(const AlertSound &value)
{
    reminderAlertSound_ = value;
    publish(Setting::reminderAlertSound);
    defaults().setValue(key("mivora.reminderAlertSound"), value.id);
}

void SettingsStore::setCountdownStyle(CountdownStyle value)
{
    Preferences::Batch batch(defaults());
    countdownStyle_ = value;
    publish(Setting::countdownStyle);
    defaults().setValue(key("mivora.countdownStyle"), toText(value));
    // Choosing a style replaces any custom digit and accent colours, even when the style is the
    // same as before. Code that wants both a style and its own colours must set the colours
    // afterwards. Listeners hear three changes.
    setDigitColorHex(CountdownStyles::defaultDigitColorHex(value));
    setAccentColorHex(CountdownStyles::defaultAccentColorHex(value));
}

void SettingsStore::setCountdownLayout(CountdownLayout value)
{
    countdownLayout_ = value;
    publish(Setting::countdownLayout);
    defaults().setValue(key("mivora.countdownLayout"), toText(value));
}

ColorThemeID SettingsStore::colorTheme(CountdownLayout layout) const
{
    switch (layout) {
    case CountdownLayout::ring: return themes_[0];
    case CountdownLayout::trace: return themes_[1];
    case CountdownLayout::leader: return themes_[2];
    case CountdownLayout::coin: return themes_[3];
    case CountdownLayout::unloading: return themes_[4];
    }
    // Reached just for a value outside the enumerators. The switch has no default label, so
    // compilers can warn when a new layout lacks a case.
    return ColorThemeID::mivora;
}

void SettingsStore::setColorTheme(ColorThemeID theme, CountdownLayout layout)
{
    // Each row binds a layout to its slot, its signal value and its key. A new layout needs a row
    // here as well as a larger themes_ array, a case in colorTheme() and a line in readSettings().
    static const struct {
        CountdownLayout layout;
        int slot;
        Setting setting;
        const char *key;
    } table[] = {
        {CountdownLayout::ring, 0, Setting::defaultColorTheme, "mivora.colorTheme.default"},
        {CountdownLayout::trace, 1, Setting::traceColorTheme, "mivora.colorTheme.trace"},
        {CountdownLayout::leader, 2, Setting::leaderColorTheme, "mivora.colorTheme.leader"},
        {CountdownLayout::coin, 3, Setting::coinColorTheme, "mivora.colorTheme.coin"},
        {CountdownLayout::unloading, 4, Setting::unloadingColorTheme, "mivora.colorTheme.unloading"},
    };
    // A layout without a row changes nothing and emits nothing.
    for (const auto &row : table) {
        if (row.layout != layout)
            continue;
        themes_[row.slot] = theme;
        publish(row.setting);
        defaults().setValue(key(row.key), toText(theme));
    }
}

// Expands to one setter per row of the header's colour table, so a row's name must match both a
// Setting enumerator and the field made from it. The text is not checked; an empty one is stored,
// and the next start reads it as the default.
#define MIVORA_DEFINE_COLOR(name, setter, k)           \
    void SettingsStore::setter(const QString &value)   \
    {                                                  \
        name##_ = value;                               \
        publish(Setting::name);                        \
        defaults().setValue(key(k), value);            \
    }
MIVORA_COLOR_SETTINGS(MIVORA_DEFINE_COLOR)
#undef MIVORA_DEFINE_COLOR

void SettingsStore::setButtonFillOpacity(double value)
{
    Preferences::Batch batch(defaults());
    buttonFillOpacity_ = value;
    publish(Setting::buttonFillOpacity);
    const double clamped = clamp01(value);
    // The exact comparison works because clamp01() returns an in-range value unchanged. For 1.4
    // the inner call stores 1.0; for NaN, which differs from everything, it stores 0.
    if (clamped != value)
        setButtonFillOpacity(clamped);
    else
        defaults().setValue(key("mivora.buttonFillOpacity"), value);
}

void SettingsStore::setTraceButtonFillOpacity(double value)
{
    Preferences::Batch batch(defaults());
    traceButtonFillOpacity_ = value;
    publish(Setting::traceButtonFillOpacity);
    const double clamped = clamp01(value);
    // The batch spans the inner call too, so a corrected opacity still belongs to one group of
    // changes.
    if (clamped != value)
        setTraceButtonFillOpacity(clamped);
    else
        defaults().setValue(key("mivora.traceButtonFillOpacity"), value);
}

void SettingsStore::setBackground(const CountdownBackground &value)
{
    background_ = value;
    publish(Setting::background);
    // Stored as JSON, the form that readSettings() hands to CountdownBackground::fromJson().
    defaults().setValue(key("mivora.background"), value.toJson());
}

void SettingsStore::setAppearanceMode(AppearanceMode value)
{
    // Unlike the other setters, this one ignores an unchanged value, which spares listeners a
    // needless theme change.
    if (value == appearanceMode_)
        return;
    appearanceMode_ = value;
    // The flag first, so whoever hears changed() already paints in the new theme.
    g_isLightTheme = value == AppearanceMode::light;
    publish(Setting::appearanceMode);
    defaults().setValue(key("mivora.appearanceMode"), toText(value));
    // Goes last, so its receivers find the field, the flag and the stored preference already in
    // agreement.
    Q_EMIT AppEvents::shared().appearanceModeChanged();
}

void SettingsStore::toggleAppearanceMode()
{
    setAppearanceMode(appearanceMode_ == AppearanceMode::dark ? AppearanceMode::light : AppearanceMode::dark);
}

// The fallback is not used here. It initialises the field in the header, while readSettings()
// repeats it as a literal, so a changed default has to be edited in both places.
#define MIVORA_DEFINE_BOOL(name, setter, k, fallback) \
    void SettingsStore::setter(bool value)            \
    {                                                 \
        name##_ = value;                              \
        publish(Setting::name);                       \
        defaults().setValue(key(k), value);           \
    }
MIVORA_BOOL_SETTINGS(MIVORA_DEFINE_BOOL)
#undef MIVORA_DEFINE_BOOL

void SettingsStore::setReminderSnoozeMinutes(int value)
{
    Preferences::Batch batch(defaults());
    reminderSnoozeMinutes_ = value;
    publish(Setting::reminderSnoozeMinutes);
    const int clamped = std::clamp(value, 1, 30);
    if (clamped != value)
        setReminderSnoozeMinutes(clamped);
    // Runs after a correction as well, with the same number the inner call stored: 45 leads to 30
    // being set twice, never to 45 being stored.
    defaults().setValue(key("mivora.reminderSnoozeMinutes"), qint64(clamped));
}

namespace {
// Wraps each id in a QVariant and keeps the order, giving setValue() one list value that
// integerArray() reads back at start-up.
QVariantList toVariantList(const QList<qint64> &ids)
{
    QVariantList list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}
}  // namespace

void SettingsStore::setCountdownScreenIDs(const QList<qint64> &value)
{
    // The all-screens switch is a separate setting and is not changed by choosing screens.
    countdownScreenIDs_ = value;
    publish(Setting::countdownScreenIDs);
    defaults().setValue(key("mivora.countdownScreenIDs"), toVariantList(value));
}

void SettingsStore::setReminderScreenIDs(const QList<qint64> &value)
{
    reminderScreenIDs_ = value;
    publish(Setting::reminderScreenIDs);
    defaults().setValue(key("mivora.reminderScreenIDs"), toVariantList(value));
}

void SettingsStore::setLaunchAtLogin(bool value)
{
    launchAtLogin_ = value;
    publish(Setting::launchAtLogin);
    defaults().setValue(key("mivora.launchAtLogin"), value);
    // Applied on each call, even when the value is unchanged, and after the preference is stored.
    // Without a service the choice is just remembered.
    if (deps_.loginItem)
        applyLoginItemRule(*deps_.loginItem, value);
}

void SettingsStore::setIsPaused(bool value)
{
    // Changes the flag alone and leaves the sleep schedule as it is; setPaused() is the one that
    // takes the current moment into account.
    isPaused_ = value;
    publish(Setting::isPaused);
    defaults().setValue(key("mivora.isPaused"), value);
}

void SettingsStore::setSleepSchedule(const SleepSchedule &value)
{
    sleepSchedule_ = value;
    publish(Setting::sleepSchedule);
    // writeSleepSchedule() takes no argument, so the field must hold the new schedule before this
    // call.
    writeSleepSchedule();
}
