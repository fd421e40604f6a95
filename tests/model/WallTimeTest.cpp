/*
 * Pins down how calendar dates and wall clock times in a zone turn into instants and back. A table
 * of fixed cases runs through WallTime::at and compares each result with a UTC instant, mostly
 * around clock changes. The later tests step such instants by days and months, read the local date
 * or time back, and check both weekday numberings. No state passes between the tests, but they
 * need the system's zone data for the zones they name.
 */
#include "model/WallTime.h"

#include <gtest/gtest.h>

namespace {
struct PlaceCase {
    const char *zone;
    QDate date;
    QTime wall;
    const char *expectedUtc;
};

// The strings end in Z, so they are read as UTC. Comparing two QDateTime values compares instants,
// so a result held in another zone still matches.
QDateTime utc(const char *iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC(); }
}  // namespace

TEST(WallTime, PlacesWallTimesThroughGapsAndRepeats)
{
    const PlaceCase cases[] = {
        // Ordinary times.
        {"Europe/Berlin", QDate(2026, 1, 15), QTime(9, 30), "2026-01-15T08:30:00Z"},
        {"Europe/Berlin", QDate(2026, 7, 15), QTime(9, 30), "2026-07-15T07:30:00Z"},
        // Spring gap 02:00-03:00: the first existing time after it is 03:00.
        {"Europe/Berlin", QDate(2026, 3, 29), QTime(2, 30), "2026-03-29T01:00:00Z"},
        {"Europe/Berlin", QDate(2026, 3, 29), QTime(2, 0), "2026-03-29T01:00:00Z"},
        {"Europe/Berlin", QDate(2026, 3, 29), QTime(3, 0), "2026-03-29T01:00:00Z"},
        // Autumn repeat 02:00-03:00: the first instant (still summer time).
        {"Europe/Berlin", QDate(2026, 10, 25), QTime(2, 30), "2026-10-25T00:30:00Z"},
        {"Europe/Berlin", QDate(2026, 10, 25), QTime(3, 0), "2026-10-25T02:00:00Z"},
        {"America/New_York", QDate(2026, 3, 8), QTime(2, 30), "2026-03-08T07:00:00Z"},
        {"America/New_York", QDate(2026, 11, 1), QTime(1, 30), "2026-11-01T05:30:00Z"},
        {"America/New_York", QDate(2026, 11, 1), QTime(0, 0), "2026-11-01T04:00:00Z"},
        // Lord Howe shifts by 30 minutes: gap 02:00-02:30 in October, repeat 01:30-02:00 in April.
        {"Australia/Lord_Howe", QDate(2026, 10, 4), QTime(2, 15), "2026-10-03T15:30:00Z"},
        {"Australia/Lord_Howe", QDate(2026, 10, 4), QTime(2, 30), "2026-10-03T15:30:00Z"},
        {"Australia/Lord_Howe", QDate(2026, 4, 5), QTime(1, 45), "2026-04-04T14:45:00Z"},
        {"Australia/Lord_Howe", QDate(2026, 4, 5), QTime(2, 0), "2026-04-04T15:30:00Z"},
        {"UTC", QDate(2026, 3, 29), QTime(2, 30), "2026-03-29T02:30:00Z"},
    };
    for (const auto &c : cases) {
        const QTimeZone zone(c.zone);
        // Ends the whole test at the first unknown zone, since every later comparison for it would
        // mean nothing.
        ASSERT_TRUE(zone.isValid()) << c.zone;
        EXPECT_EQ(WallTime::at(c.date, c.wall, zone), utc(c.expectedUtc))
            << c.zone << " " << c.date.toString(Qt::ISODate).toStdString() << " "
            << c.wall.toString().toStdString();
    }
}

TEST(WallTime, KeepsSecondsAndMillisecondsOutsideGaps)
{
    const QTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(WallTime::at(QDate(2026, 1, 1), QTime(10, 0, 5, 250), berlin), utc("2026-01-01T09:00:05.250Z"));
    // The minutes count from midnight: 23 * 60 + 59 = 1439 is 23:59 in Berlin, one hour ahead of
    // UTC in winter.
    EXPECT_EQ(WallTime::atMinutes(QDate(2026, 1, 1), 23 * 60 + 59, berlin), utc("2026-01-01T22:59:00Z"));
}

TEST(WallTime, DaySteppingKeepsWallClockAcrossChanges)
{
    const QTimeZone ny("America/New_York");
    const QDateTime nineBefore = WallTime::at(QDate(2026, 3, 7), QTime(9, 0), ny);
    const QDateTime nineAfter = WallTime::addDays(nineBefore, 1, ny);
    EXPECT_EQ(WallTime::timeOf(nineAfter, ny), QTime(9, 0));
    // 09:00 is 14:00 UTC on the 7th but 13:00 UTC on the 8th, so one calendar day is 23 hours
    // here.
    EXPECT_EQ(nineBefore.secsTo(nineAfter), 23 * 3600);

    // A daily 02:30 lands in the gap on the change day and returns afterwards.
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime base = WallTime::at(QDate(2026, 3, 28), QTime(2, 30), berlin);
    EXPECT_EQ(WallTime::timeOf(WallTime::addDays(base, 1, berlin), berlin), QTime(3, 0));
    // Both steps start from base, not from the shifted 03:00, so the move on the 29th does not
    // carry over to the 30th.
    EXPECT_EQ(WallTime::timeOf(WallTime::addDays(base, 2, berlin), berlin), QTime(2, 30));

    // February 2026 has no 31st, so the day is clamped to the 28th instead of running into March.
    EXPECT_EQ(WallTime::dateOf(WallTime::addMonths(WallTime::at(QDate(2026, 1, 31), QTime(8, 0), berlin), 1, berlin),
                               berlin),
              QDate(2026, 2, 28));
}

TEST(WallTime, WeekdayNumbersStartOnSunday)
{
    EXPECT_EQ(WallTime::weekday(QDate(2026, 12, 13)), 1);  // Sunday
    EXPECT_EQ(WallTime::weekday(QDate(2026, 12, 14)), 2);  // Monday
    EXPECT_EQ(WallTime::weekday(QDate(2026, 12, 19)), 7);  // Saturday
    EXPECT_EQ(WallTime::mondayIndex(QDate(2026, 12, 14)), 0);
    // The same Sunday is 1 in the first numbering and 6 here, where Monday is 0.
    EXPECT_EQ(WallTime::mondayIndex(QDate(2026, 12, 13)), 6);
}
