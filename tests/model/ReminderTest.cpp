/*
 * Checks when a reminder fires next and how a list of reminders is stored. make builds a reminder,
 * nextText asks nextOccurrence for the one that follows and prints its fire date in the same zone,
 * so the expected texts carry the UTC offset and show on which side of a clock change the result
 * lies. The stored form is compared in both directions with a data file that fixtureList describes
 * in code; the two have to change together. Two tests run under CommaDecimalLocale, so that a
 * locale's number format cannot leak into the results unnoticed.
 */
#include "CommaDecimalLocale.h"
#include "LocalTime.h"
#include "model/Reminder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>


namespace {
// In 2026 Berlin goes to summer time on 29 March and back on 25 October, New York on 8 March and 1
// November; many of the cases lie around these days.
const QTimeZone kBerlin("Europe/Berlin");
const QTimeZone kNewYork("America/New_York");

// Weekdays count from 1 for Sunday and times are minutes after midnight, so {2, 4} with {570, 840}
// means Monday and Wednesday at 09:30 and 14:00. The later list serves the custom rule without
// weekdays, which walks fixed instants instead.
Reminder make(ReminderRepeat rule, const QDateTime &fire, QList<int> days = {}, QList<int> times = {},
              QList<QDateTime> later = {})
{
    Reminder r;
    r.id = QUuid::fromString(QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    r.title = QStringLiteral("Stretch");
    r.fireDate = fire;
    r.repeatRule = rule;
    r.repeatDays = days;
    r.timesOfDay = times;
    r.laterTimes = later;
    return r;
}

QString nextText(const Reminder &r, const QDateTime &now, const QTimeZone &zone)
{
    const auto next = r.nextOccurrence(now, zone);
    return next ? localText(next->fireDate, zone) : QStringLiteral("(none)");
}
}  // namespace

TEST(Reminder, RepeatTextsAndKinds)
{
    EXPECT_EQ(fromText<ReminderRepeat>(QStringLiteral("weekly")), ReminderRepeat::weekly);
    EXPECT_EQ(fromText<ReminderRepeat>(QStringLiteral("Weekly")), std::nullopt);
    EXPECT_EQ(allCases<ReminderRepeat>(),
              (QList<ReminderRepeat>{ReminderRepeat::once, ReminderRepeat::daily, ReminderRepeat::weekly,
                                     ReminderRepeat::custom}));
    const QDateTime t = utcTime("2026-03-25T09:00:00Z");
    // The custom rule alone is not enough: without times of day it is not weekly, and days and
    // times on another rule do not count.
    EXPECT_TRUE(make(ReminderRepeat::custom, t, {2}, {570}).isWeeklyCustom());
    EXPECT_FALSE(make(ReminderRepeat::custom, t, {2}, {}).isWeeklyCustom());
    EXPECT_FALSE(make(ReminderRepeat::weekly, t, {2}, {570}).isWeeklyCustom());
}

TEST(Reminder, NextOccurrenceAcrossDaylightSavingChanges)
{
    CommaDecimalLocale comma;
    const QTimeZone &B = kBerlin;
    const QTimeZone &N = kNewYork;
    struct Case {
        const char *what;
        QTimeZone zone;
        // Its fire date is the starting point and never the answer itself: with 30 March still
        // ahead of a now on 28 March, daily gives 31 March.
        Reminder reminder;
        // The result has to lie after this instant. From 25 March 08:15 with now at 28 March
        // 09:00, the daily rule passes 26, 27 and 28 March and stops at 29 March.
        QDateTime now;
        // The wall time is kept, not the 24-hour distance: 08:15+01:00 on 28 March is followed by
        // 08:15+02:00 on 29 March, only 23 hours later.
        const char *expected;
    };
    // A wall time that the clocks skip moves to the first instant after the gap: 02:30 in New York
    // on 8 March becomes 03:00, and the day after is 02:30 again. A time that occurs twice takes
    // the first, so 01:30 on 1 November has offset -04:00. Weekly custom tries the later times of
    // the same day, then the next listed weekday; values out of range are passed over, and with
    // none left there is no result. Catching up has a limit: about 8,000 days works, about 13,100
    // does not.
    const Case cases[] = {
        {"daily keeps 08:15 into summer time", B, make(ReminderRepeat::daily, localTime(B, 2026, 3, 28, 8, 15)),
         localTime(B, 2026, 3, 28, 8, 16), "2026-03-29T08:15:00+02:00"},
        {"daily catches up three days", B, make(ReminderRepeat::daily, localTime(B, 2026, 3, 25, 8, 15)),
         localTime(B, 2026, 3, 28, 9, 0), "2026-03-29T08:15:00+02:00"},
        {"daily later today", B, make(ReminderRepeat::daily, localTime(B, 2026, 3, 25, 8, 15)),
         localTime(B, 2026, 3, 28, 7, 0), "2026-03-28T08:15:00+01:00"},
        {"a future fire date still moves on one step", B,
         make(ReminderRepeat::daily, localTime(B, 2026, 3, 30, 8, 15)), localTime(B, 2026, 3, 28, 7, 0),
         "2026-03-31T08:15:00+02:00"},
        {"weekly keeps weekday and time into winter time", B,
         make(ReminderRepeat::weekly, localTime(B, 2026, 10, 23, 8, 15)), localTime(B, 2026, 10, 23, 8, 16),
         "2026-10-30T08:15:00+01:00"},
        {"weekly catches up many weeks", N, make(ReminderRepeat::weekly, localTime(N, 2025, 1, 3, 18, 0)),
         localTime(N, 2026, 3, 8, 12, 0), "2026-03-13T18:00:00-04:00"},
        {"daily 02:30 on the day the clocks skip it", N,
         make(ReminderRepeat::daily, localTime(N, 2026, 3, 7, 2, 30)), localTime(N, 2026, 3, 7, 3, 0),
         "2026-03-08T03:00:00-04:00"},
        {"the wall time survives a skipped day in the catch-up", N,
         make(ReminderRepeat::daily, localTime(N, 2026, 3, 6, 2, 30)), localTime(N, 2026, 3, 8, 12, 0),
         "2026-03-09T02:30:00-04:00"},
        {"daily 01:30 on the repeated hour takes its first instant", N,
         make(ReminderRepeat::daily, localTime(N, 2026, 10, 31, 1, 30)), localTime(N, 2026, 10, 31, 2, 0),
         "2026-11-01T01:30:00-04:00"},
        {"daily 8,000 days behind", B, make(ReminderRepeat::daily, localTime(B, 2004, 5, 1, 8, 15)),
         localTime(B, 2026, 3, 28, 9, 0), "2026-03-29T08:15:00+02:00"},
        {"daily more than 10,001 days behind", B, make(ReminderRepeat::daily, localTime(B, 1990, 5, 1, 8, 15)),
         localTime(B, 2026, 3, 28, 9, 0), "(none)"},
        {"once", B, make(ReminderRepeat::once, localTime(B, 2026, 3, 28, 8, 15)), localTime(B, 2026, 3, 28, 8, 16),
         "(none)"},
        {"weekly custom five minutes after firing", B,
         make(ReminderRepeat::custom, localTime(B, 2026, 3, 23, 9, 30), {2, 4}, {570, 840}),
         localTime(B, 2026, 3, 23, 9, 35), "2026-03-23T14:00:00+01:00"},
        {"weekly custom over the weekend into summer time", B,
         make(ReminderRepeat::custom, localTime(B, 2026, 3, 25, 14, 0), {2, 4}, {570, 840}),
         localTime(B, 2026, 3, 25, 14, 5), "2026-03-30T09:30:00+02:00"},
        {"weekly custom 02:30 on the skipping Sunday", B,
         make(ReminderRepeat::custom, localTime(B, 2026, 3, 22, 2, 30), {1}, {150}),
         localTime(B, 2026, 3, 22, 2, 35), "2026-03-29T03:00:00+02:00"},
        {"weekly custom 02:30 the Sunday after", B,
         make(ReminderRepeat::custom, localTime(B, 2026, 3, 29, 3, 0), {1}, {150}), localTime(B, 2026, 3, 29, 3, 1),
         "2026-04-05T02:30:00+02:00"},
        {"weekly custom from a fire date ahead of now", N,
         make(ReminderRepeat::custom, localTime(N, 2026, 3, 30, 9, 30), {2}, {570}), localTime(N, 2026, 3, 25, 8, 0),
         "2026-04-06T09:30:00-04:00"},
        {"weekly custom with out-of-range weekday and time never fires", B,
         make(ReminderRepeat::custom, localTime(B, 2026, 3, 23, 9, 30), {0, 9}, {-5, 1440, 5000}),
         localTime(B, 2026, 3, 23, 9, 35), "(none)"},
        {"weekly custom with one good time among bad ones", B,
         make(ReminderRepeat::custom, localTime(B, 2026, 3, 23, 9, 30), {2, 9}, {1500, 570}),
         localTime(B, 2026, 3, 23, 9, 35), "2026-03-30T09:30:00+02:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nextText(c.reminder, c.now, c.zone), QString::fromLatin1(c.expected)) << c.what;
}

TEST(Reminder, OneOffCustomWalksItsLaterTimes)
{
    const QTimeZone &B = kBerlin;
    const QDateTime past = localTime(B, 2026, 3, 28, 9, 0);
    const QDateTime at14 = localTime(B, 2026, 3, 28, 14, 0);
    const QDateTime at16 = localTime(B, 2026, 3, 28, 16, 0);
    // Stored out of order on purpose: the walk sorts them first.
    const Reminder r = make(ReminderRepeat::custom, localTime(B, 2026, 3, 28, 12, 0), {}, {}, {at16, past, at14});

    // At 13:00 the 09:00 entry is dropped and 14:00 and 16:00 are left; the earlier one becomes
    // the fire date and the other stays in laterTimes.
    const auto next = r.nextOccurrence(localTime(B, 2026, 3, 28, 13, 0), B);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->fireDate, at14);
    EXPECT_EQ(next->laterTimes, QList<QDateTime>{at16});
    // Id, title and rule carry over, so the result can take the place of the reminder it came
    // from.
    EXPECT_EQ(next->id, r.id);
    EXPECT_EQ(next->title, r.title);
    EXPECT_EQ(next->repeatRule, ReminderRepeat::custom);

    const auto last = next->nextOccurrence(at14.addSecs(60), B);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->fireDate, at16);
    EXPECT_TRUE(last->laterTimes.isEmpty());
    EXPECT_FALSE(last->nextOccurrence(at16, B)) << "a time equal to now is used up";
}

TEST(Reminder, SortByFireDateIsStable)
{
    const QDateTime t = utcTime("2026-03-28T08:00:00Z");
    QList<Reminder> list;
    // The three b entries share one instant, so their order shows whether equal dates keep their
    // place in the list.
    for (const auto &[title, offset] : {std::pair{"b1", 60}, {"a", 0}, {"b2", 60}, {"c", 120}, {"b3", 60}}) {
        Reminder r = make(ReminderRepeat::once, t.addSecs(offset));
        r.title = QString::fromLatin1(title);
        list.append(r);
    }
    Reminder::sortByFireDate(list);
    QStringList titles;
    for (const auto &r : list)
        titles.append(r.title);
    EXPECT_EQ(titles, (QStringList{"a", "b1", "b2", "b3", "c"}));
}

// ---- Stored form ---------------------------------------------------------------

namespace {
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MIVORA_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// 2001-01-01 00:00:00 UTC plus seconds.
QDateTime ref(double seconds)
{
    // Parts of a millisecond are cut, not rounded. The fractions used below (.5, .25, .125) are
    // exact in binary: -86400.125 gives -86400125 ms, which is 30 December 2000, 23:59:59.875.
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()).addMSecs(qint64(seconds * 1000));
}

// Has to match reminders.json entry by entry and in order. weekly covers the weekday and time
// lists, oneOff the later times, and early a date whose seconds are negative.
QList<Reminder> fixtureList()
{
    Reminder weekly;
    weekly.id = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    weekly.title = QStringLiteral("Stand-up \"daily\"\n\\ Tür");
    weekly.fireDate = ref(796000000);
    weekly.repeatRule = ReminderRepeat::custom;
    weekly.repeatDays = {2, 4};
    weekly.timesOfDay = {570, 840};
    Reminder oneOff;
    oneOff.id = QUuid::fromString(QStringLiteral("0A1B2C3D-4E5F-4061-8283-94A5B6C7D8E9"));
    oneOff.title = QStringLiteral("Tea \u2615");
    oneOff.fireDate = ref(796003600.5);
    oneOff.repeatRule = ReminderRepeat::custom;
    oneOff.laterTimes = {ref(796007200), ref(796010800.25)};
    Reminder early;
    early.id = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
    early.title = QStringLiteral("Before 2001");
    early.fireDate = ref(-86400.125);
    early.repeatRule = ReminderRepeat::daily;
    return {weekly, oneOff, early};
}

}  // namespace

TEST(ReminderStoredForm, WritesTheFixtureByteForByte)
{
    // Bytes are compared, not parsed JSON, so key order, spacing and number format are fixed too.
    const QByteArray golden = fixture("reminders.json");
    EXPECT_EQ(Reminder::encodeList(fixtureList()), golden);
    const auto decoded = Reminder::decodeList(golden);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, fixtureList());
    EXPECT_EQ(Reminder::encodeList({}), QByteArray("[]"));
}

TEST(ReminderStoredForm, RoundTripsUnderACommaDecimalLocale)
{
    CommaDecimalLocale comma;
    const QByteArray bytes = Reminder::encodeList(fixtureList());
    EXPECT_EQ(bytes, fixture("reminders.json"));
    // A comma would split 796003600.5 in two and leave invalid JSON.
    EXPECT_FALSE(bytes.contains("796003600,5"));
    const auto back = Reminder::decodeList(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, fixtureList());
}

TEST(ReminderStoredForm, ReadRules)
{
    // Left without its closing brace so that one() can append the tail and "}]"; each tail
    // therefore starts with a comma or is empty.
    const QByteArray head = R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"T","fireDate":796000000)";
    auto one = [&](const QByteArray &tail) { return Reminder::decodeList("[" + head + tail + "}]"); };

    // Lenient members read as their defaults.
    const struct {
        const char *tail;
        ReminderRepeat rule;
        QList<int> days;
        QList<int> times;
        int laterCount;
    } lenient[] = {
        {"", ReminderRepeat::once, {}, {}, 0},
        {R"(,"repeatRule":"dialy")", ReminderRepeat::once, {}, {}, 0},
        {R"(,"repeatRule":"Daily")", ReminderRepeat::once, {}, {}, 0},
        {R"(,"repeatRule":7)", ReminderRepeat::once, {}, {}, 0},
        {R"(,"repeatRule":"weekly","extra":{"x":1})", ReminderRepeat::weekly, {}, {}, 0},
        {R"(,"repeatRule":"custom","repeatDays":[1,"x"],"timesOfDay":[570])", ReminderRepeat::custom, {}, {570}, 0},
        {R"(,"repeatDays":[2.5],"timesOfDay":"570")", ReminderRepeat::once, {}, {}, 0},
        {R"(,"repeatDays":[0,9,-3],"timesOfDay":[1440,99999])", ReminderRepeat::once, {0, 9, -3}, {1440, 99999}, 0},
        {R"(,"laterTimes":[1,"x"])", ReminderRepeat::once, {}, {}, 0},
        {R"(,"laterTimes":[1,2.5,null])", ReminderRepeat::once, {}, {}, 0},
        {R"(,"laterTimes":[1,2.5])", ReminderRepeat::once, {}, {}, 2},
        {R"(,"repeatDays":[3e10])", ReminderRepeat::once, {}, {}, 0},
    };
    for (const auto &c : lenient) {
        const auto list = one(c.tail);
        ASSERT_TRUE(list) << c.tail;
        ASSERT_EQ(list->size(), 1);
        EXPECT_EQ(list->first().repeatRule, c.rule) << c.tail;
        EXPECT_EQ(list->first().repeatDays, c.days) << c.tail;
        EXPECT_EQ(list->first().timesOfDay, c.times) << c.tail;
        EXPECT_EQ(list->first().laterTimes.size(), c.laterCount) << c.tail;
    }

    // A required member missing or mistyped makes the whole array unreadable.
    const char *unreadable[] = {
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"T"}])",
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","fireDate":1}])",
        R"([{"title":"T","fireDate":1}])",
        R"([{"id":"not-a-uuid","title":"T","fireDate":1}])",
        R"([{"id":"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}","title":"T","fireDate":1}])",
        R"([{"id":"E621E1F8C36C495A93FC0C247A3E6E5F","title":"T","fireDate":1}])",
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5G","title":"T","fireDate":1}])",
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":5,"fireDate":1}])",
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"T","fireDate":"796000000"}])",
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"T","fireDate":1e300}])",
        R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"T","fireDate":1},7])",
        R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"T","fireDate":1})",
        R"([{"id":)",
        "",
        "\xff\xfe",
    };
    // Ids must have the plain hyphenated form: braces, missing hyphens or a G are refused. 1e300
    // is a number but too large for a date. The lone 7 shows that one bad element also costs the
    // good one before it.
    for (const char *json : unreadable) {
        QString error;
        EXPECT_FALSE(Reminder::decodeList(QByteArray(json), &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }

    // Lower-case ids are read; they are written in upper case.
    const auto lower = Reminder::decodeList(R"([{"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","title":"","fireDate":0}])");
    // An empty title and a fire date of 0, the start of 2001 in UTC, are values like any other and
    // do not count as missing.
    ASSERT_TRUE(lower);
    EXPECT_TRUE(Reminder::encodeList(*lower).contains("\"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\""));
}
