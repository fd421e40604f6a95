#pragma once

#include "model/Clock.h"
#include "model/Keychain.h"
#include "model/LoginItem.h"
#include "model/Meeting.h"
#include "model/OptionTypes.h"
#include "model/Preferences.h"
#include "model/Reminder.h"
#include "model/SleepSchedule.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

// The process-wide light/dark flag: true exactly while the appearance mode is light.
bool isLightTheme();

// Booleans read "as a Boolean": only a stored Boolean counts, else the default.
#define MIVORA_BOOL_SETTINGS(X)                                                            \
    X(autoOpenMeetingURL, setAutoOpenMeetingURL, "mivora.autoOpenMeetingURL", true)        \
    X(skipCountdownIfAlreadyJoined, setSkipCountdownIfAlreadyJoined, "mivora.skipIfJoined", false) \
    X(skipCountdownIfInAnotherMeeting, setSkipCountdownIfInAnotherMeeting, "mivora.skipIfInAnyMeeting", false) \
    X(countdownCompactInMeeting, setCountdownCompactInMeeting, "mivora.countdownCompactInMeeting", true) \
    X(reminderSoundEnabled, setReminderSoundEnabled, "mivora.reminderSound", true)         \
    X(reminderSkipIfInMeeting, setReminderSkipIfInMeeting, "mivora.reminderSkipInMeeting", false) \
    X(reminderCompactInMeeting, setReminderCompactInMeeting, "mivora.reminderCompactInMeeting", true) \
    X(countdownAllScreens, setCountdownAllScreens, "mivora.countdownAllScreens", true)     \
    X(reminderAllScreens, setReminderAllScreens, "mivora.reminderAllScreens", true)        \
    X(sleepAllowReminderAlarms, setSleepAllowReminderAlarms, "mivora.sleepAllowReminderAlarms", true)

// Colour texts: a missing or empty stored text gives the default.
#define MIVORA_COLOR_SETTINGS(X)                                                          \
    X(digitColorHex, setDigitColorHex, "mivora.digitColor")                               \
    X(accentColorHex, setAccentColorHex, "mivora.accentColor")                            \
    X(traceLightColorHex, setTraceLightColorHex, "mivora.traceLight")                     \
    X(traceDarkColorHex, setTraceDarkColorHex, "mivora.traceDark")                        \
    X(traceBackgroundColorHex, setTraceBackgroundColorHex, "mivora.traceBackground")      \
    X(buttonColorHex, setButtonColorHex, "mivora.buttonColor")                            \
    X(buttonFillColorHex, setButtonFillColorHex, "mivora.buttonFillColor")                \
    X(buttonHoverColorHex, setButtonHoverColorHex, "mivora.buttonHoverColor")             \
    X(buttonTextColorHex, setButtonTextColorHex, "mivora.buttonTextColor")                \
    X(traceTextColorHex, setTraceTextColorHex, "mivora.traceTextColor")                   \
    X(traceButtonColorHex, setTraceButtonColorHex, "mivora.traceButtonColor")             \
    X(traceButtonFillColorHex, setTraceButtonFillColorHex, "mivora.traceButtonFillColor") \
    X(traceButtonHoverColorHex, setTraceButtonHoverColorHex, "mivora.traceButtonHoverColor") \
    X(traceButtonTextColorHex, setTraceButtonTextColorHex, "mivora.traceButtonTextColor")

// Every persisted user setting, the user's lists and the reminder-edit channel.
// Each assignment is written to the preferences at once and announced by
// changed(); UI code binds to that signal.
class SettingsStore final : public QObject {
    Q_OBJECT
public:
    enum class Setting {
        hasCompletedOnboarding,
        countdownSeconds,
        alertSound,
        reminderAlertSound,
        countdownStyle,
        countdownLayout,
        defaultColorTheme,
        traceColorTheme,
        leaderColorTheme,
        unloadingColorTheme,
        coinColorTheme,
        digitColorHex,
        accentColorHex,
        traceLightColorHex,
        traceDarkColorHex,
        traceBackgroundColorHex,
        buttonColorHex,
        buttonFillColorHex,
        buttonFillOpacity,
        buttonHoverColorHex,
        buttonTextColorHex,
        traceTextColorHex,
        traceButtonColorHex,
        traceButtonFillColorHex,
        traceButtonFillOpacity,
        traceButtonHoverColorHex,
        traceButtonTextColorHex,
        background,
        appearanceMode,
        autoOpenMeetingURL,
        skipCountdownIfAlreadyJoined,
        skipCountdownIfInAnotherMeeting,
        countdownCompactInMeeting,
        reminderSoundEnabled,
        reminderSkipIfInMeeting,
        reminderSnoozeMinutes,
        reminderCompactInMeeting,
        countdownAllScreens,
        countdownScreenIDs,
        reminderAllScreens,
        reminderScreenIDs,
        launchAtLogin,
        isPaused,
        sleepSchedule,
        sleepAllowReminderAlarms,
        reminders,
        dismissedMeetings,
        calendarURLs,
        calendarNames,
    };
    Q_ENUM(Setting)

    struct Dependencies {
        std::shared_ptr<Preferences> preferences;  // required
        const Clock *clock = &Clock::system();
        std::shared_ptr<LoginItemService> loginItem;  // none: the login item is left alone
        std::shared_ptr<Keychain> keychain;           // none: no legacy keychain item
    };

    // Runs the whole start-up sequence: legacy migration, the one-time colour
    // reset, reading every setting, the keychain move, the lists, the flag.
    explicit SettingsStore(Dependencies deps);
    ~SettingsStore() override;

    // The process-wide store. The application installs it before first use;
    // otherwise it is made on the default preferences file.
    static SettingsStore &shared();
    static void installShared(std::unique_ptr<SettingsStore> store);

    Preferences &defaults() const { return *deps_.preferences; }
    const Clock &clock() const { return *deps_.clock; }
    LoginItemService *loginItemService() const { return deps_.loginItem.get(); }
    Keychain *keychain() const { return deps_.keychain.get(); }

    bool hasCompletedOnboarding() const { return hasCompletedOnboarding_; }
    void setHasCompletedOnboarding(bool value);
    int countdownSeconds() const { return countdownSeconds_; }
    void setCountdownSeconds(int value);
    AlertSound alertSound() const { return alertSound_; }
    void setAlertSound(const AlertSound &value);
    AlertSound reminderAlertSound() const { return reminderAlertSound_; }
    void setReminderAlertSound(const AlertSound &value);
    CountdownStyle countdownStyle() const { return countdownStyle_; }
    void setCountdownStyle(CountdownStyle value);
    CountdownLayout countdownLayout() const { return countdownLayout_; }
    void setCountdownLayout(CountdownLayout value);

    ColorThemeID defaultColorTheme() const { return themes_[0]; }
    ColorThemeID traceColorTheme() const { return themes_[1]; }
    ColorThemeID leaderColorTheme() const { return themes_[2]; }
    ColorThemeID coinColorTheme() const { return themes_[3]; }
    ColorThemeID unloadingColorTheme() const { return themes_[4]; }
    ColorThemeID colorTheme(CountdownLayout layout) const;
    void setColorTheme(ColorThemeID theme, CountdownLayout layout);

#define MIVORA_DECLARE_COLOR(name, setter, key) \
    QString name() const { return name##_; }    \
    void setter(const QString &value);
    MIVORA_COLOR_SETTINGS(MIVORA_DECLARE_COLOR)
#undef MIVORA_DECLARE_COLOR

    double buttonFillOpacity() const { return buttonFillOpacity_; }
    void setButtonFillOpacity(double value);
    double traceButtonFillOpacity() const { return traceButtonFillOpacity_; }
    void setTraceButtonFillOpacity(double value);
    CountdownBackground background() const { return background_; }
    void setBackground(const CountdownBackground &value);
    AppearanceMode appearanceMode() const { return appearanceMode_; }
    void setAppearanceMode(AppearanceMode value);
    void toggleAppearanceMode();

#define MIVORA_DECLARE_BOOL(name, setter, key, fallback) \
    bool name() const { return name##_; }                \
    void setter(bool value);
    MIVORA_BOOL_SETTINGS(MIVORA_DECLARE_BOOL)
#undef MIVORA_DECLARE_BOOL

    int reminderSnoozeMinutes() const { return reminderSnoozeMinutes_; }
    void setReminderSnoozeMinutes(int value);
    QList<qint64> countdownScreenIDs() const { return countdownScreenIDs_; }
    void setCountdownScreenIDs(const QList<qint64> &value);
    QList<qint64> reminderScreenIDs() const { return reminderScreenIDs_; }
    void setReminderScreenIDs(const QList<qint64> &value);
    bool launchAtLogin() const { return launchAtLogin_; }
    void setLaunchAtLogin(bool value);
    bool isPaused() const { return isPaused_; }
    void setIsPaused(bool value);
    SleepSchedule sleepSchedule() const { return sleepSchedule_; }
    void setSleepSchedule(const SleepSchedule &value);

    // ---- Reminders -------------------------------------------------------
    // Always sorted by fire date; every change is written at once.
    const QList<Reminder> &reminders() const { return reminders_; }
    // Replaces the whole list (the editors after an insert or edit): sorts, announces, saves.
    void setReminders(QList<Reminder> reminders);
    // A normalised reminder from what the user entered; none when refused.
    // Changes nothing.
    std::optional<Reminder> makeReminder(const QUuid &id, const QString &title, const QDateTime &date,
                                         ReminderRepeat rule, const QList<QDateTime> &extraTimes,
                                         const QList<int> &weekdays) const;
    // The date with its seconds and smaller units removed, in the user's zone.
    QDateTime truncateToMinute(const QDateTime &date) const;
    void saveReminders();
    // Acknowledged (or completed unseen): moves on to the next occurrence or leaves the list.
    void reminderFired(const QUuid &id);
    void deleteReminder(const QUuid &id);

    // ---- Sleep schedule and quiet state -------------------------------------
    // The end of the scheduled window in force at t; none when off, silenced or outside.
    std::optional<QDateTime> sleepEnd(const QDateTime &t) const;
    bool isQuiet(const QDateTime &t) const;
    // Clears a silencing that has run out or cannot be read.
    void clearExpiredSleepSuppression(const QDateTime &t);
    // The "Sleep mode now" switch: off inside a scheduled window silences the
    // schedule until that window ends.
    void setPaused(bool on, const QDateTime &t);

    // ---- Calendar list, names and dismissed meetings ----------------------
    const QList<QUrl> &calendarURLs() const { return calendarURLs_; }
    const QHash<QString, QString> &calendarNames() const { return calendarNames_; }
    const QHash<QString, QDateTime> &dismissedMeetings() const { return dismissedMeetings_; }
    // False when an equal URL is listed already; a given name (even empty) goes to setCalendarName.
    bool addCalendar(const QUrl &url, const std::optional<QString> &name = std::nullopt);
    // Cut to 60 characters; absent or empty clears the name.
    void setCalendarName(const std::optional<QString> &name, const QUrl &url);
    void removeCalendar(const QUrl &url);
    // The trimmed display name, absent when none or blank.
    std::optional<QString> calendarName(const QUrl &url) const;
    void dismissMeeting(const Meeting &meeting);
    // Drops dismissals whose meeting has started by the moment; writes only when one lapses.
    void pruneDismissedMeetings(const QDateTime &moment);
    void saveCalendarURLs();
    void saveCalendarNames();
    void saveDismissedMeetings();
    // The key of a feed in the names map and in the stored list.
    static QString calendarKey(const QUrl &url);
    // The keychain account of the single feed address earlier versions kept.
    static QString legacyCalendarURLAccount();

Q_SIGNALS:
    void changed(SettingsStore::Setting setting);
    // Sent by the reminder editor after it saved changes to an existing reminder.
    void reminderEdited(const QUuid &id);

private:
    void migrateLegacyKeys();
    void applyBrandStyleV1();
    void readSettings();
    ColorThemeID readColorTheme(const QString &key, bool allowColors) const;
    SleepSchedule readSleepSchedule();
    void writeSleepSchedule();
    void migrateCalendarURLFromKeychain();
    void loadCalendarURLs();
    void loadCalendarNames();
    void loadDismissedMeetings();
    void loadReminders();
    void keepUnreadableValue(const QString &key, bool *pending);
    void publish(Setting setting) { Q_EMIT changed(setting); }

    Dependencies deps_;

    bool hasCompletedOnboarding_ = false;
    int countdownSeconds_ = 10;
    AlertSound alertSound_ = AlertSound::off();
    AlertSound reminderAlertSound_ = AlertSound::off();
    CountdownStyle countdownStyle_ = CountdownStyle::classic;
    CountdownLayout countdownLayout_ = CountdownLayout::ring;
    ColorThemeID themes_[5] = {ColorThemeID::mivora, ColorThemeID::mivora, ColorThemeID::mivora, ColorThemeID::mivora,
                               ColorThemeID::mivora};
#define MIVORA_COLOR_MEMBER(name, setter, key) QString name##_;
    MIVORA_COLOR_SETTINGS(MIVORA_COLOR_MEMBER)
#undef MIVORA_COLOR_MEMBER
    double buttonFillOpacity_ = 0.05;
    double traceButtonFillOpacity_ = 0.05;
    CountdownBackground background_ = CountdownBackground::defaultValue();
    AppearanceMode appearanceMode_ = AppearanceMode::dark;
#define MIVORA_BOOL_MEMBER(name, setter, key, fallback) bool name##_ = fallback;
    MIVORA_BOOL_SETTINGS(MIVORA_BOOL_MEMBER)
#undef MIVORA_BOOL_MEMBER
    int reminderSnoozeMinutes_ = 5;
    QList<qint64> countdownScreenIDs_;
    QList<qint64> reminderScreenIDs_;
    bool launchAtLogin_ = true;
    bool isPaused_ = false;
    SleepSchedule sleepSchedule_;

    QList<Reminder> reminders_;
    // The stored value could not be read; it is kept aside before it is first overwritten.
    bool remindersUnreadable_ = false;
    bool sleepScheduleUnreadable_ = false;
    QList<QUrl> calendarURLs_;
    QHash<QString, QString> calendarNames_;
    QHash<QString, QDateTime> dismissedMeetings_;
};
