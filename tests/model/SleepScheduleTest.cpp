/*
 * Checks the calendar arithmetic and the stored form of SleepSchedule: reading times, day keys and
 * stamps, finding the window that covers a moment, validating slots, and converting to and from
 * JSON. Moments are built for a named zone and passed in with that zone, so the expected results
 * do not follow the machine's own time zone. Many dates sit on the spring and autumn clock
 * changes, where a local time can be missing or occur twice. Most schedules come from the schedule
 * helper, and tests of custom repeats then fill customSlots, indexed from Monday as 0 to Sunday as
 * 6.
 */
#include "CommaDecimalLocale.h"
#include "LocalTime.h"
#include "model/SleepSchedule.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
// In 2026 this zone skips from 02:00 to 03:00 on 29 March and repeats the hour from 02:00 to 03:00
// on 25 October.
const QTimeZone kBerlin("Europe/Berlin");
// In 2026 this zone skips from 02:00 to 03:00 on 8 March and repeats the hour from 01:00 to 02:00
// on 1 November.
const QTimeZone kNewYork("America/New_York");

// The default times cross midnight, so a window belongs to the day it starts on and ends on the
// next. With the custom repeat the windows come from customSlots instead, and start and end play
// no part.
SleepSchedule schedule(SleepRepeat repeat, const char *date, const char *start = "22:00", const char *end = "07:00")
{
    SleepSchedule s;
    s.enabled = true;
    s.repeatMode = repeat;
    s.date = QString::fromLatin1(date);
    s.start = QString::fromLatin1(start);
    s.end = QString::fromLatin1(end);
    return s;
}

// The text includes the UTC offset, so an expected value also shows on which side of a clock
// change the end lies. A missing window becomes "(none)" rather than an empty optional being read.
QString untilText(const SleepSchedule &s, const QDateTime &t, const QTimeZone &zone)
{
    const auto end = s.activeUntil(t, zone);
    return end ? localText(*end, zone) : QStringLiteral("(none)");
}
}  // namespace

TEST(SleepSchedule, TimeOfDayTexts)
{
    // Results are minutes since midnight: 07:05 is 7 × 60 + 5 = 425. Empty parts between colons
    // are skipped, so "::07::05" still has two parts. A sign is accepted while the number stays in
    // range, so "-0:00" gives 0 but "-1:00" gives nothing. Leading blanks and digits outside ASCII
    // are refused.
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"07:05", 425}, {"7:05", 425},  {"00:00", 0},         {"23:59", 1439},     {"+7:05", 425},
        {"::07::05", 425}, {"-0:00", 0}, {"24:00", std::nullopt}, {"07:60", std::nullopt}, {"25:99", std::nullopt},
        {"7", std::nullopt}, {"07:05:00", std::nullopt}, {" 7:05", std::nullopt}, {"7:5x", std::nullopt},
        {"", std::nullopt}, {"-1:00", std::nullopt}, {"99999999999:00", std::nullopt}, {"٧:٠٥", std::nullopt},
    };
    for (const auto &[text, minutes] : cases)
        EXPECT_EQ(SleepSchedule::minutesOfDay(QString::fromUtf8(text)), minutes) << text;

    // The 59 seconds are cut off, not rounded up to 07:06.
    EXPECT_EQ(SleepSchedule::timeString(localTime(kBerlin, 2026, 3, 1, 7, 5, 59), kBerlin), QStringLiteral("07:05"));
    EXPECT_EQ(SleepSchedule::timeString(localTime(kNewYork, 2026, 3, 1, 23, 0), kNewYork), QStringLiteral("23:00"));
    const QDateTime now = localTime(kBerlin, 2026, 3, 29, 12, 0);
    // The result is 03:00, the end of the gap, and not 03:30, which adding the lost hour would
    // give.
    EXPECT_EQ(SleepSchedule::dateForTime(QStringLiteral("02:30"), now, kBerlin), localTime(kBerlin, 2026, 3, 29, 3, 0))
        << "a time in today's gap is the first time after it";
    // An unreadable time counts as 00:00, so the answer is the start of the day that now falls on.
    EXPECT_EQ(SleepSchedule::dateForTime(QStringLiteral("nonsense"), now, kBerlin),
              localTime(kBerlin, 2026, 3, 29, 0, 0));
}

TEST(SleepSchedule, DayKeysAndStamps)
{
    EXPECT_EQ(SleepSchedule::dayKey(localTime(kNewYork, 2026, 3, 1, 23, 30), kNewYork), QStringLiteral("2026-03-01"));
    // The same instant as the line above: 23:30 on 1 March in New York is 05:30 on 2 March in
    // Berlin, so the key depends on the zone passed in.
    EXPECT_EQ(SleepSchedule::dayKey(localTime(kNewYork, 2026, 3, 1, 23, 30), kBerlin), QStringLiteral("2026-03-02"));
    EXPECT_EQ(SleepSchedule::parseDayKey(QStringLiteral("2026-03-29"), kBerlin), localTime(kBerlin, 2026, 3, 29, 0, 0));
    // Impossible dates such as 30 February are refused rather than rolled over into the next
    // month, and so are keys with too few or too many parts.
    for (const char *bad : {"2026-13-01", "2026-02-30", "2026-03", "2026-03-01-02", "x-03-01", "", "2026-03-01T07:00"})
        EXPECT_EQ(SleepSchedule::parseDayKey(QString::fromLatin1(bad), kBerlin), std::nullopt) << bad;
    EXPECT_EQ(SleepSchedule::weekdayIndex(QStringLiteral("2026-03-23")), 0);  // Monday
    EXPECT_EQ(SleepSchedule::weekdayIndex(QStringLiteral("2026-03-29")), 6);  // Sunday
    // An unreadable key gives the same 0 as a Monday, so the result alone cannot tell a caller
    // which it was.
    EXPECT_EQ(SleepSchedule::weekdayIndex(QStringLiteral("garbage")), 0);

    EXPECT_EQ(SleepSchedule::stampString(localTime(kBerlin, 2026, 3, 2, 7, 0, 5), kBerlin),
              QStringLiteral("2026-03-02T07:00:05"));
    const QTimeZone &B = kBerlin;
    CommaDecimalLocale comma;  // "30.9" is read with a point whatever the locale
    // Seconds are read loosely: "30.9Z" gives 30, "0x1E" gives 30, "5e1" gives 50, and a part that
    // is no number, such as "abc", counts as 0. A number that is huge or not finite rejects the
    // whole stamp, as do missing minutes. 02:30 on 29 March falls in the gap and becomes 03:00.
    const std::pair<const char *, QDateTime> stamps[] = {
        {"2025-03-01T07:00", localTime(B, 2025, 3, 1, 7, 0)},
        {"2025-03-01T07:00:30.9Z", localTime(B, 2025, 3, 1, 7, 0, 30)},
        {"2025-03-01T07:00:30:99", localTime(B, 2025, 3, 1, 7, 0, 30)},
        {"2025-03-01T07:00:abc", localTime(B, 2025, 3, 1, 7, 0)},
        {"2025-03-01T07:00: 5", localTime(B, 2025, 3, 1, 7, 0)},
        {"2025-03-01T07:00:+5", localTime(B, 2025, 3, 1, 7, 0, 5)},
        {"2025-03-01T07:00:0x1E", localTime(B, 2025, 3, 1, 7, 0, 30)},
        {"2025-03-01T07:00:5e1", localTime(B, 2025, 3, 1, 7, 0, 50)},
        {"2026-03-29T02:30:00", localTime(B, 2026, 3, 29, 3, 0)},
        {"2025-03-01", {}},
        {"2025-03-01T07", {}},
        {"2025-03-01T07Z", {}},
        {"2025-03-01T25:99", {}},
        {"2025-13-01T07:00", {}},
        {"2025-03T07:00", {}},
        {"2025-03-01T07:x", {}},
        {"2025-03-01T07:00:nan", {}},
        {"2025-03-01T07:00:-inf", {}},
        {"2025-03-01T07:00:infinity", {}},
        {"2025-03-01T07:00:1e30", {}},
        {"2025-03-01T07:00:1e999", {}},
        {"", {}},
    };
    for (const auto &[text, expected] : stamps) {
        const auto parsed = SleepSchedule::parseStamp(QString::fromLatin1(text), B);
        // A failed parse becomes an invalid QDateTime, which equals the {} used in the table for
        // stamps that must be refused.
        EXPECT_EQ(parsed.value_or(QDateTime()), expected) << text;
    }
}

TEST(SleepSchedule, NormalizedDays)
{
    QList<QList<SleepSlot>> nine(9, {SleepSlot{QStringLiteral("01:00"), QStringLiteral("02:00")}});
    // Emptying the last of the nine days makes them differ, and cutting to seven must keep the
    // first seven as they were.
    nine[8] = {};
    EXPECT_EQ(SleepSchedule::normalizedDays(nine), nine.mid(0, 7));
    QList<QList<SleepSlot>> three(3, {SleepSlot{QStringLiteral("01:00"), QStringLiteral("02:00")}});
    // A short list keeps its days in place and is filled up with empty ones at the end, so three
    // days become three plus four empty.
    const auto seven = SleepSchedule::normalizedDays(three);
    ASSERT_EQ(seven.size(), 7);
    EXPECT_EQ(seven.mid(0, 3), three);
    EXPECT_TRUE(seven[6].isEmpty());
}

TEST(SleepSchedule, ActiveWindowsAcrossDaylightSavingChanges)
{
    CommaDecimalLocale comma;
    const QTimeZone &B = kBerlin;
    const QTimeZone &N = kNewYork;
    SleepSchedule customMonday = schedule(SleepRepeat::custom, "2026-01-01");
    // Monday's first slot runs on into Tuesday, which has no slots of its own. Tuesday 00:30 is
    // therefore covered only if the previous day's slots are looked at too.
    customMonday.customSlots[0] = {{QStringLiteral("23:00"), QStringLiteral("01:00")},
                                   {QStringLiteral("09:00"), QStringLiteral("10:00")}};
    SleepSchedule customSaturdayNight = schedule(SleepRepeat::custom, "2026-01-01");
    // This slot ends on Sunday at 03:00 and Sunday's own slot runs from 00:30 to 04:00. Both cover
    // Sunday 01:00, and the later end has to win.
    customSaturdayNight.customSlots[5] = {{QStringLiteral("23:00"), QStringLiteral("03:00")}};
    customSaturdayNight.customSlots[6] = {{QStringLiteral("00:30"), QStringLiteral("04:00")}};

    struct Case {
        const char *what;
        QTimeZone zone;
        SleepSchedule schedule;
        // The row for New York's second 01:30 gives this in UTC, because the local time alone
        // would name two instants that night.
        QDateTime t;
        const char *expected;
    };
    // The start day lies before the moments tested with this schedule. Rows that move it to the
    // tested day show that a night begun the evening before does not count.
    const SleepSchedule daily = schedule(SleepRepeat::daily, "2026-03-01");
    // A window includes its start and excludes its end: 22:00 is inside, 07:00 is not. The end is
    // a wall-clock time, not a fixed length added to the start, so the night of 28 March still
    // ends at 07:00, now at +02:00, and is an hour shorter. A window from 02:15 to 02:45 on 29
    // March has both ends moved to 03:00 and so has no length.
    const Case cases[] = {
        {"late evening", B, daily, localTime(B, 2026, 3, 20, 23, 30), "2026-03-21T07:00:00+01:00"},
        {"early morning, yesterday's window", B, daily, localTime(B, 2026, 3, 21, 6, 59), "2026-03-21T07:00:00+01:00"},
        {"the end itself", B, daily, localTime(B, 2026, 3, 21, 7, 0), "(none)"},
        {"just before the start", B, daily, localTime(B, 2026, 3, 21, 21, 59), "(none)"},
        {"the start itself", B, daily, localTime(B, 2026, 3, 21, 22, 0), "2026-03-22T07:00:00+01:00"},
        {"a night that loses an hour", B, daily, localTime(B, 2026, 3, 28, 23, 30), "2026-03-29T07:00:00+02:00"},
        {"inside that short night", B, daily, localTime(B, 2026, 3, 29, 3, 30), "2026-03-29T07:00:00+02:00"},
        {"a night that gains an hour", B, daily, localTime(B, 2026, 10, 25, 2, 30), "2026-10-25T07:00:00+01:00"},
        {"New York's short night", N, daily, localTime(N, 2026, 3, 8, 1, 59), "2026-03-08T07:00:00-04:00"},
        {"New York's long night, second 01:30", N, daily, utcTime("2026-11-01T06:30:00Z"), "2026-11-01T07:00:00-05:00"},
        {"start day today: no window from yesterday", B, schedule(SleepRepeat::daily, "2026-03-21"),
         localTime(B, 2026, 3, 21, 3, 0), "(none)"},
        {"start day today: tonight's window", B, schedule(SleepRepeat::daily, "2026-03-21"),
         localTime(B, 2026, 3, 21, 22, 0), "2026-03-22T07:00:00+01:00"},
        {"once, the night itself", N, schedule(SleepRepeat::once, "2026-03-07"), localTime(N, 2026, 3, 8, 6, 0),
         "2026-03-08T07:00:00-04:00"},
        {"once, the evening after", N, schedule(SleepRepeat::once, "2026-03-07"), localTime(N, 2026, 3, 8, 22, 30),
         "(none)"},
        {"once, the evening before", N, schedule(SleepRepeat::once, "2026-03-07"), localTime(N, 2026, 3, 6, 23, 0),
         "(none)"},
        {"weekly from a Friday, a later Friday", B, schedule(SleepRepeat::weekly, "2026-03-20", "13:00", "14:00"),
         localTime(B, 2026, 4, 3, 13, 0), "2026-04-03T14:00:00+02:00"},
        {"weekly, 14:00 is outside", B, schedule(SleepRepeat::weekly, "2026-03-20", "13:00", "14:00"),
         localTime(B, 2026, 4, 3, 14, 0), "(none)"},
        {"weekly, a Thursday", B, schedule(SleepRepeat::weekly, "2026-03-20", "13:00", "14:00"),
         localTime(B, 2026, 4, 2, 13, 30), "(none)"},
        {"weekly, the Friday before the start day", B, schedule(SleepRepeat::weekly, "2026-03-20", "13:00", "14:00"),
         localTime(B, 2026, 3, 13, 13, 30), "(none)"},
        {"custom Monday night", B, customMonday, localTime(B, 2026, 3, 23, 23, 0), "2026-03-24T01:00:00+01:00"},
        {"custom Monday night, Tuesday 00:30", B, customMonday, localTime(B, 2026, 3, 24, 0, 30),
         "2026-03-24T01:00:00+01:00"},
        {"custom, Tuesday 23:00 has no slot", B, customMonday, localTime(B, 2026, 3, 24, 23, 0), "(none)"},
        {"custom, overlapping days give the latest end", N, customSaturdayNight, localTime(N, 2026, 3, 8, 1, 0),
         "2026-03-08T04:00:00-04:00"},
        {"equal start and end: a whole day", B, schedule(SleepRepeat::daily, "2026-03-01", "22:00", "22:00"),
         localTime(B, 2026, 3, 29, 21, 0), "2026-03-29T22:00:00+02:00"},
        {"unreadable start counts as 00:00", B, schedule(SleepRepeat::daily, "2026-03-01", "25:99", "07:00"),
         localTime(B, 2026, 3, 21, 0, 30), "2026-03-21T07:00:00+01:00"},
        {"unreadable start day: no windows", B, schedule(SleepRepeat::daily, "someday"),
         localTime(B, 2026, 3, 21, 23, 0), "(none)"},
        {"a window wholly inside the gap is empty", B, schedule(SleepRepeat::daily, "2026-03-01", "02:15", "02:45"),
         localTime(B, 2026, 3, 29, 3, 0), "(none)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(untilText(c.schedule, c.t, c.zone), QString::fromLatin1(c.expected)) << c.what;
}

TEST(SleepSchedule, IntervalsOfADay)
{
    SleepSchedule s = schedule(SleepRepeat::custom, "2026-03-01");
    // Equal start and end mean a whole day, so the first slot runs until 22:00 on the following
    // day.
    s.customSlots[6] = {{QStringLiteral("22:00"), QStringLiteral("22:00")}, {QStringLiteral("01:00"), QStringLiteral("03:30")}};
    // The windows are those that begin on the given date, in the order of the slots and not of the
    // clock: the one from 22:00 comes before the one from 01:00.
    const auto windows = s.intervals(QDate(2026, 3, 29), kBerlin);  // Sunday of the spring change
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0], (SleepWindow{localTime(kBerlin, 2026, 3, 29, 22, 0), localTime(kBerlin, 2026, 3, 30, 22, 0)}));
    // Epoch seconds measure the time that really passes. The clock shows two and a half hours, but
    // one of them is skipped, which leaves 90 minutes.
    EXPECT_EQ(windows[1].end.toSecsSinceEpoch() - windows[1].start.toSecsSinceEpoch(), 90 * 60)
        << "01:00 to 03:30 across the lost hour";
    EXPECT_TRUE(s.intervals(QDate(2026, 3, 28), kBerlin).isEmpty());
    // 22 February is a Sunday too and so has slots; only the start day of 1 March rules it out.
    EXPECT_TRUE(s.intervals(QDate(2026, 2, 22), kBerlin).isEmpty()) << "before the start day";
}

TEST(SleepSchedule, Validation)
{
    // Puts the slots on a single weekday and leaves the others empty, so each verdict depends on
    // that day alone.
    auto custom = [](QList<SleepSlot> day) {
        SleepSchedule s = schedule(SleepRepeat::custom, "2026-03-01");
        s.customSlots[2] = day;
        return s;
    };
    auto slot = [](const char *a, const char *b) { return SleepSlot{QString::fromLatin1(a), QString::fromLatin1(b)}; };
    EXPECT_EQ(custom({}).validate(), SleepValidation::noTimes);
    // Slots that only touch do not overlap, since an end is not part of its window.
    EXPECT_EQ(custom({slot("09:00", "10:00"), slot("10:00", "11:00")}).validate(), SleepValidation::valid);
    EXPECT_EQ(custom({slot("09:00", "10:30"), slot("10:00", "11:00")}).validate(), SleepValidation::overlap);
    // The first slot reaches 01:00 only on the next day, while the second lies in the early hours
    // of its own day, so they never meet. In the case after this one both slots lie in the same
    // evening and do.
    EXPECT_EQ(custom({slot("22:00", "02:00"), slot("01:00", "03:00")}).validate(), SleepValidation::valid);
    EXPECT_EQ(custom({slot("22:00", "02:00"), slot("23:00", "23:30")}).validate(), SleepValidation::overlap);
    SleepSchedule daily = custom({slot("09:00", "10:30"), slot("10:00", "11:00")});
    // The overlapping slots are still in the object, but they no longer count once the repeat is
    // not custom.
    daily.repeatMode = SleepRepeat::daily;
    EXPECT_EQ(daily.validate(), SleepValidation::valid);
    SleepSchedule tooMany = schedule(SleepRepeat::custom, "2026-03-01");
    tooMany.customSlots = QList<QList<SleepSlot>>(8);
    tooMany.customSlots[7] = {slot("09:00", "10:00")};
    EXPECT_EQ(tooMany.validate(), SleepValidation::noTimes) << "an eighth day is not looked at";

    // The result holds positions in the given list, which need not be sorted: slots 0 and 2 share
    // 10:00 to 10:30, and slot 1 stands apart.
    EXPECT_EQ(SleepSchedule::overlappingSlots({slot("09:00", "10:30"), slot("12:00", "13:00"), slot("10:00", "11:00")}),
              (QSet<int>{0, 2}));
    // The unreadable start counts as 00:00, so the first slot covers 00:00 to 10:00 and contains
    // the second.
    EXPECT_EQ(SleepSchedule::overlappingSlots({slot("bad", "10:00"), slot("09:00", "09:30")}), (QSet<int>{0, 1}));
}

// ---- Stored form ---------------------------------------------------------------

namespace {
// Returns a value, so it cannot use a fatal assertion. If the file cannot be opened, the failure
// is recorded under its name and the caller gets no bytes.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MIVORA_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
}  // namespace

TEST(SleepScheduleStoredForm, WritesTheFixtureByteForByte)
{
    SleepSchedule s = schedule(SleepRepeat::custom, "2026-03-20", "21:30", "06:45");
    s.customSlots[0] = {{QStringLiteral("23:00"), QStringLiteral("01:00")}};
    s.customSlots[4] = {{QStringLiteral("09:00"), QStringLiteral("10:00")}, {QStringLiteral("12:00"), QStringLiteral("13:00")}};
    s.suppressedUntil = QStringLiteral("2026-03-21T07:00:00");
    const QByteArray golden = fixture("sleepSchedule.json");
    // Comparing bytes covers the order of keys and the spacing as well as the values, so a change
    // in how the JSON is written shows up here.
    EXPECT_EQ(s.toJson(), golden);
    // The current time can be passed because it must not affect the result: it matters only for
    // fields that the JSON leaves out.
    EXPECT_EQ(SleepSchedule::fromJson(golden, QDateTime::currentDateTimeUtc(), kBerlin), s);

    s.suppressedUntil.reset();
    s.enabled = false;
    s.repeatMode = SleepRepeat::once;
    // An unset value is left out of the text altogether rather than written as null, and must
    // still read back as unset.
    EXPECT_FALSE(s.toJson().contains("suppressedUntil"));
    EXPECT_EQ(SleepSchedule::fromJson(s.toJson(), QDateTime::currentDateTimeUtc(), kBerlin), s);
}

TEST(SleepScheduleStoredForm, ReadRules)
{
    // In UTC this moment is already 8 March, so the expected date 2026-03-07 shows that the
    // default day is taken in the zone passed in.
    const QDateTime now = localTime(kNewYork, 2026, 3, 7, 23, 30);
    auto read = [&](const char *json) { return SleepSchedule::fromJson(QByteArray(json), now, kNewYork); };

    const auto onlyEnabled = read(R"({"enabled":true})");
    ASSERT_TRUE(onlyEnabled);
    // Missing keys take the defaults for the same moment and zone, so the result must equal the
    // default schedule with one field changed.
    SleepSchedule expected = SleepSchedule::makeDefault(now, kNewYork);
    expected.enabled = true;
    EXPECT_EQ(*onlyEnabled, expected);
    EXPECT_EQ(onlyEnabled->date, QStringLiteral("2026-03-07"));
    EXPECT_EQ(onlyEnabled->customSlots.size(), 7);

    // At the top level an explicit null counts as a missing key. Inside a slot it does not, as the
    // refused cases at the end show.
    const auto nulls = read(R"({"enabled":null,"repeat":null,"date":null,"start":null,"end":null,"customSlots":null,"suppressedUntil":null})");
    ASSERT_TRUE(nulls);
    EXPECT_EQ(*nulls, SleepSchedule::makeDefault(now, kNewYork));

    // An unknown repeat is forgiven and gives daily, whether it is a strange word, a number or a
    // wrong capital. Other fields of the wrong type reject the whole text.
    for (const char *json : {R"({"repeat":"hourly"})", R"({"repeat":5})", R"({"repeat":"Weekly"})"}) {
        const auto s = read(json);
        ASSERT_TRUE(s) << json;
        EXPECT_EQ(s->repeatMode, SleepRepeat::daily) << json;
    }
    // Nine days are cut to seven, so the slot on the eighth is lost. The unknown keys x and other
    // are ignored, and "1:00" is kept as written, not padded to "01:00".
    const auto nine = read(R"({"repeat":"custom","customSlots":[[],[],[],[],[],[],[{"start":"1:00","end":"2:00","x":1}],[{"start":"3:00","end":"4:00"}],[]],"other":1})");
    ASSERT_TRUE(nine);
    ASSERT_EQ(nine->customSlots.size(), 7);
    EXPECT_EQ(nine->customSlots[6], (QList<SleepSlot>{{QStringLiteral("1:00"), QStringLiteral("2:00")}}));
    // Only the JSON type is checked when reading. The meaning is settled on use, where a start of
    // "25:99" counts as 00:00.
    const auto unreadableTexts = read(R"({"start":"25:99","end":"x","date":"soon","suppressedUntil":"later"})");
    ASSERT_TRUE(unreadableTexts) << "texts are not validated when read";
    EXPECT_EQ(unreadableTexts->start, QStringLiteral("25:99"));
    EXPECT_EQ(unreadableTexts->suppressedUntil, QStringLiteral("later"));

    // One bad part rejects the whole text instead of being replaced by a default: 1 is not taken
    // for true, a slot needs both of its times, and a slot given as an array does not count.
    for (const char *json : {
             R"({"enabled":"true"})", R"({"enabled":1})", R"({"date":20260307})", R"({"start":2200})",
             R"({"end":false})", R"({"suppressedUntil":5})", R"({"customSlots":{}})", R"({"customSlots":[{}]})",
             R"({"customSlots":[[{"start":"1:00"}]]})", R"({"customSlots":[[{"start":"1:00","end":null}]]})",
             R"({"customSlots":[[null]]})", R"({"customSlots":[[["1:00","2:00"]]]})", R"([])", R"("text")",
             R"({"enabled":true)", ""}) {
        // Declared inside the loop, so that a message left by an earlier row cannot hide a row
        // that sets none.
        QString error;
        EXPECT_FALSE(SleepSchedule::fromJson(QByteArray(json), now, kNewYork, &error)) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }
}
