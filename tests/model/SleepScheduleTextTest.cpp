/*
 * Pins the exact wording that sleep schedules, reminder repeats and duration labels show in
 * English and German, then the weekday names and dates of a few other locales. The parameterised
 * fixture installs one language before each test, and pick() chooses the expected text to match.
 * Language table and QLocale are separate inputs here: the table is shared state that
 * displayName() reads without being told, while the locale is handed to each call that formats
 * days or dates. TearDown() therefore goes back to English, so that later tests do not inherit
 * German texts.
 */
#include "model/OptionTypes.h"
#include "model/Reminder.h"
#include "model/SleepSchedule.h"
#include "model/Translations.h"

#include <gtest/gtest.h>

namespace {
// Leaves start and end alone, so the "22:00 – 07:00" expected further down is the default of
// SleepSchedule itself. The date is a Saturday and shows only in the summary of a schedule that
// repeats once.
SleepSchedule make(SleepRepeat repeat, bool enabled = true)
{
    SleepSchedule s;
    s.enabled = enabled;
    s.repeatMode = repeat;
    s.date = QStringLiteral("2025-03-01");
    return s;
}

// Each slot carries an unreadable "bad" beside a readable time, yet the summaries still count it:
// customWith(3, 1) is expected to give 3.
SleepSchedule customWith(int days, int slotsPerDay)
{
    SleepSchedule s = make(SleepRepeat::custom);
    s.customSlots = QList<QList<SleepSlot>>(days);
    for (auto &day : s.customSlots)
        for (int i = 0; i < slotsPerDay; ++i)
            day.append({QStringLiteral("bad"), QStringLiteral("07:00")});
    return s;
}

// The texts in one interface language; English is the language of the keys.
class SleepTexts : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        german_ = QString::fromLatin1(GetParam()) == QLatin1String("de");
        // The call returns true only when a table was installed. English has none, so false is the
        // right answer for "en". A mismatch is fatal in SetUp(), which keeps the test body from
        // running in the wrong language.
        ASSERT_EQ(installTranslations(QString::fromLatin1(GetParam())), german_);
    }
    void TearDown() override { installTranslations(QStringLiteral("en")); }
    QString pick(const char *english, const char *german) const { return QString::fromUtf8(german_ ? german : english); }
    QLocale locale() const
    {
        return german_ ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
    }

    bool german_ = false;
};
}  // namespace

TEST_P(SleepTexts, MenuSummary)
{
    // Being disabled wins over the repeat mode, hence "Off" for both daily and custom. The
    // nine-day row expects 7 × 2 = 14 and not 18: days after the seventh do not count.
    const struct {
        SleepSchedule schedule;
        const char *english;
        const char *german;
    } cases[] = {
        {make(SleepRepeat::daily, false), "Off", "Aus"},
        {make(SleepRepeat::custom, false), "Off", "Aus"},
        {make(SleepRepeat::daily), "Daily · 22:00 – 07:00", "Täglich · 22:00 – 07:00"},
        {make(SleepRepeat::weekly), "Weekly · 22:00 – 07:00", "Wöchentlich · 22:00 – 07:00"},
        {make(SleepRepeat::once), "Once · Sat, Mar 1", "Einmalig · Sa., 1. März"},
        {customWith(7, 0), "Custom · Times per week: 0", "Benutzerdefiniert · Zeiten pro Woche: 0"},
        {customWith(3, 1), "Custom · Times per week: 3", "Benutzerdefiniert · Zeiten pro Woche: 3"},
        {customWith(9, 2), "Custom · Times per week: 14", "Benutzerdefiniert · Zeiten pro Woche: 14"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.schedule.menuSummary(locale()), pick(c.english, c.german)) << c.english;

    // Times go into the summary as stored: "7:5" is not padded to "07:05", and "bad" is not
    // replaced by a default.
    SleepSchedule stored = make(SleepRepeat::weekly);
    stored.start = QStringLiteral("7:5");
    stored.end = QStringLiteral("bad");
    EXPECT_EQ(stored.menuSummary(locale()), pick("Weekly · 7:5 – bad", "Wöchentlich · 7:5 – bad")) << "times as stored";
    SleepSchedule unreadableDay = make(SleepRepeat::once);
    unreadableDay.date = QStringLiteral("someday");
    EXPECT_EQ(unreadableDay.menuSummary(locale()), pick("Once · someday", "Einmalig · someday"));
}

TEST_P(SleepTexts, RangesAndTurnOffNotes)
{
    // A range ends the next day when its end is not later than its start, so 07:00 to 07:00 lasts
    // until the next morning. The rows with an unreadable time give what counting it as 00:00
    // would: "25:00" to 07:00 stays on one day, 07:00 to "bad" runs into the next.
    const struct {
        const char *start;
        const char *end;
        bool nextDay;
    } cases[] = {
        {"22:00", "07:00", true}, {"09:00", "17:00", false}, {"07:00", "07:00", true},
        {"25:00", "07:00", false}, {"07:00", "bad", true},  {"0:00", "0:01", false},
    };
    for (const auto &c : cases) {
        const QString start = QString::fromLatin1(c.start), end = QString::fromLatin1(c.end);
        // Both texts appear unchanged around the dash, so "0:00" keeps its single digit.
        const QString plain = start + QStringLiteral(" – ") + end;
        EXPECT_EQ(SleepSchedule::rangeText(start, end),
                  c.nextDay ? plain + pick(" (next day)", " (nächster Tag)") : plain)
            << c.start << c.end;
        EXPECT_EQ(SleepSchedule::turnsOffText(start, end),
                  c.nextDay ? pick("Turns off the next morning.", "Endet am nächsten Morgen.")
                            : pick("Turns off the same day.", "Endet am selben Tag."))
            << c.start << c.end;
    }
}

TEST_P(SleepTexts, RepeatNamesAndOptionLabels)
{
    EXPECT_EQ(displayName(SleepRepeat::once), pick("Once", "Einmalig"));
    EXPECT_EQ(displayName(SleepRepeat::custom), pick("Custom", "Benutzerdefiniert"));
    EXPECT_EQ(displayName(ReminderRepeat::daily), pick("Daily", "Täglich"));
    EXPECT_EQ(displayName(ReminderRepeat::weekly), pick("Weekly", "Wöchentlich"));
    EXPECT_EQ(displayName(CountdownLayout::ring), pick("Default", "Standard"));
    EXPECT_EQ(displayName(CountdownLayout::coin), pick("Coin", "Münze"));
    // 90 seconds split into 60 + 30, and 150 into 2 × 60 + 30. German also changes the spacing of
    // the compact form, so the units cannot be glued on in code.
    EXPECT_EQ(durationLabel(90), pick("1 min 30 sec", "1 Min. 30 Sek."));
    EXPECT_EQ(compactDurationLabel(150), pick("2m 30s", "2 min 30 s"));
}

TEST_P(SleepTexts, WeekdayNamesAndDates)
{
    // The list starts on Monday even for the United States locale, whose own week starts on
    // Sunday. Code that indexes these names can rely on that order.
    EXPECT_EQ(SleepSchedule::shortWeekdayNames(locale()).join(QLatin1Char(',')),
              pick("Mon,Tue,Wed,Thu,Fri,Sat,Sun", "Mo.,Di.,Mi.,Do.,Fr.,Sa.,So."));
    EXPECT_EQ(SleepSchedule::weekdayNames(locale()).last(), pick("Sunday", "Sonntag"));
    EXPECT_EQ(SleepSchedule::prettyDate(QStringLiteral("2026-03-29"), locale()), pick("Sun, Mar 29", "So., 29. März"));
}

// The last argument names each instance after its parameter, so a failure shows "en" or "de"
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, SleepTexts, ::testing::Values("en", "de"),
                         [](const auto &info) { return std::string(info.param); });

TEST(SleepTextsInOtherLocales, LowerCaseNamesAreCapitalizedAndSundayIsLast)
{
    // Needs no fixture, because these names and dates depend on the QLocale alone and not on the
    // installed table. French writes its weekdays in lower case, so the capitals expected here are
    // added by SleepSchedule.
    const QLocale fr(QLocale::French, QLocale::France);
    EXPECT_EQ(SleepSchedule::weekdayNames(fr),
              (QStringList{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"}));
    EXPECT_EQ(SleepSchedule::shortWeekdayNames(fr).last(), QStringLiteral("Dim."));
    // Each locale's own arrangement, without the year.
    EXPECT_EQ(SleepSchedule::prettyDate(QStringLiteral("2025-03-01"), fr), QStringLiteral("Sam. 1 mars"));
    EXPECT_EQ(SleepSchedule::prettyDate(QStringLiteral("2025-03-01"), QLocale(QLocale::English, QLocale::UnitedKingdom)),
              QStringLiteral("Sat, 1 Mar"));
    EXPECT_EQ(SleepSchedule::prettyDate(QStringLiteral("2025-03-01"), QLocale(QLocale::Japanese, QLocale::Japan)),
              QStringLiteral("3月1日土"));
    EXPECT_EQ(SleepSchedule::prettyDate(QStringLiteral("2025-03-01"), QLocale(QLocale::Russian, QLocale::Russia)),
              QStringLiteral("Сб, 1 мар."));
    // There is no month 13, so the stored text comes back unchanged instead of an empty string.
    EXPECT_EQ(SleepSchedule::prettyDate(QStringLiteral("2025-13-01"), fr), QStringLiteral("2025-13-01"));
}
