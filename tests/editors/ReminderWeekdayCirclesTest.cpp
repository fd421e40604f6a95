/*
 * Checks how weekdays are named, ordered and ticked, and how a reminder is summed up in one line.
 * Days are stored as numbers from 1 for Sunday to 7 for Saturday but shown from Monday on, so the
 * tests compare both orders. Locales and the clock are set in the tests, which keeps the expected
 * texts independent of the machine. The circles share their set of days with the test through a
 * binding, and changes are checked in both directions.
 */
#include "design/Switches.h"
#include "model/DateText.h"
#include "editors/ReminderWeekdayCircles.h"
#include "model/LocalTime.h"
#include "model/Reminder.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {
QStringList letters(const QList<WeekdayItem> &items)
{
    QStringList out;
    for (const auto &i : items)
        out.append(i.letter);
    return out;
}
}  // namespace

TEST(ReminderWeekdays, MondayFirstWithNarrowLettersAndFullNames)
{
    struct Case {
        const char *locale;
        QStringList letters;
        QString monday;  // full name for assistive tools
        QString mondayLabel;
        // False where letters repeat, as with the two T and two S in English; there the full names
        // have to tell the days apart.
        bool distinctLetters;
    };
    const Case cases[] = {
        {"en_US", {"M", "T", "W", "T", "F", "S", "S"}, "Monday", "Mon", false},
        {"de_DE", {"M", "D", "M", "D", "F", "S", "S"}, "Montag", "Mo.", false},
        {"ar_SA", {"ن", "ث", "ر", "خ", "ج", "س", "ح"}, "الاثنين", "الاثنين", true},
        {"zh_TW", {"一", "二", "三", "四", "五", "六", "日"}, "星期一", "週一", true},
        // A narrow name of a letter and a mark: the circle shows the letter.
        {"he_IL", {"ב", "ג", "ד", "ה", "ו", "ש", "א"}, "יום שני", "יום ב׳", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        const auto items = weekdayCircleItems(locale);
        ASSERT_EQ(items.size(), 7);
        QList<int> weekdays;
        QSet<QString> names, shownLetters;
        for (const auto &i : items) {
            weekdays.append(i.weekday);
            names.insert(i.fullName);
            shownLetters.insert(i.letter);
        }
        // Monday is 2, and Sunday, number 1, comes last in every locale tested.
        EXPECT_EQ(weekdays, (QList<int>{2, 3, 4, 5, 6, 7, 1}));
        EXPECT_EQ(letters(items), c.letters);
        EXPECT_EQ(items[0].fullName, c.monday);
        // The label is the short name used in summaries. It may be longer than the letter, and in
        // Arabic it equals the full name.
        EXPECT_EQ(items[0].label, c.mondayLabel);
        // Full names must differ in every locale, since the letters alone may not identify a day.
        EXPECT_EQ(names.size(), 7);
        if (c.distinctLetters) {
            EXPECT_EQ(shownLetters.size(), 7);
        }
    }
}

TEST(ReminderWeekdays, DaysTextIsMondayFirstWhateverTheStoredOrder)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(repeatDaysText({1, 2}, en), QStringLiteral("Mon Sun"));
    // 0, 8 and -1 are no weekdays and are left out, and the repeated 4 appears once. That leaves
    // 2, 4 and 7.
    EXPECT_EQ(repeatDaysText({7, 4, 4, 0, 8, -1, 2}, en), QStringLiteral("Mon Wed Sat"));
    EXPECT_EQ(repeatDaysText({}, en), QString());
    EXPECT_EQ(repeatDaysText({3, 1}, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("Di. So."));
}

TEST(ReminderWeekdays, CirclesTickAndUntickThroughTheBinding)
{
    // The row and the test hold the same binding, so a click shows up in days and a new set shows
    // up in the circles.
    auto days = Binding<QSet<int>>::local({1});
    ReminderWeekdayCircles row(days, QLocale(QLocale::English, QLocale::UnitedStates));
    row.show();
    const auto circles = row.circles();
    ASSERT_EQ(circles.size(), 7);
    EXPECT_EQ(circles[0]->text(), QStringLiteral("M"));
    EXPECT_EQ(circles[0]->accessibleName(), QStringLiteral("Monday"));
    EXPECT_TRUE(circles[6]->isSelected());  // Sunday, last

    QTest::mouseClick(circles[0], Qt::LeftButton);
    EXPECT_EQ(days.get(), (QSet<int>{1, 2}));
    EXPECT_TRUE(circles[0]->isSelected());
    QTest::mouseClick(circles[6], Qt::LeftButton);
    QTest::mouseClick(circles[0], Qt::LeftButton);
    // The last tick may be removed as well; the circles accept an empty set, and it is saving that
    // asks for a day.
    EXPECT_EQ(days.get(), QSet<int>{});
    QTest::mouseClick(circles[0], Qt::LeftButton);
    EXPECT_EQ(days.get(), (QSet<int>{2}));

    days.set({4, 5});  // a change from elsewhere shows at once
    EXPECT_FALSE(circles[0]->isSelected());
    EXPECT_TRUE(circles[2]->isSelected());
    EXPECT_TRUE(circles[3]->isSelected());
}

TEST(ReminderWeekdays, SummaryTable)
{
    const QTimeZone berlin("Europe/Berlin");
    FakeClock clock(localTime(berlin, 2026, 3, 25, 10, 0), berlin);
    const QDateTime tomorrow9 = localTime(berlin, 2026, 3, 26, 9, 0);
    // Made by the same function the summary is expected to agree with, so the table tests what
    // follows the date. The check for Tomorrow further down keeps this part from being wrong
    // unnoticed.
    const QString when = DateText::relativeDateTime(tomorrow9, clock);
    auto make = [&](ReminderRepeat rule) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = QStringLiteral("R");
        r.fireDate = tomorrow9;
        r.repeatRule = rule;
        return r;
    };
    Reminder weekly = make(ReminderRepeat::custom);
    weekly.repeatDays = {1, 2};
    // 540 minutes is 09:00, the time of fireDate, so there is one time and the summary gives no
    // count.
    weekly.timesOfDay = {540};
    Reminder threeTimes = make(ReminderRepeat::custom);
    // Two later times, 10:00 and 11:00, together with the main one make the three that the summary
    // counts.
    threeTimes.laterTimes = {tomorrow9.addSecs(3600), tomorrow9.addSecs(7200)};
    Reminder daysWithoutTimes = make(ReminderRepeat::custom);  // not weekly: a one-off
    // Without times of day the ticked day has no effect, so the summary must not list it.
    daysWithoutTimes.repeatDays = {3};

    const std::pair<Reminder, QString> cases[] = {
        {make(ReminderRepeat::once), when},
        {make(ReminderRepeat::daily), when + QStringLiteral(" · Daily")},
        {make(ReminderRepeat::weekly), when + QStringLiteral(" · Weekly")},
        {weekly, when + QStringLiteral(" · Custom · Mon Sun")},
        {make(ReminderRepeat::custom), when + QStringLiteral(" · Custom")},
        {threeTimes, when + QStringLiteral(" · Custom · Times: 3")},
        {daysWithoutTimes, when + QStringLiteral(" · Custom")},
    };
    EXPECT_TRUE(when.startsWith(QStringLiteral("Tomorrow")));
    for (const auto &[reminder, expected] : cases)
        EXPECT_EQ(reminderSummary(reminder, clock), expected);
}
