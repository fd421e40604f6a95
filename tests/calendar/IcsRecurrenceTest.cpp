/*
 * Feeds small in-memory calendars to the parser and compares the occurrences and participation
 * answers that come back. In the two recurrence tables each row becomes the lines of one VEVENT,
 * is parsed over a UTC window, and is turned back into text so that a mismatch can be read
 * directly. Both tables run again under each zone in kZones, since an event that names its own
 * zone or UTC must not move with the user's. The participation tests either call the parser's
 * static functions directly or read ATTENDEE lines out of a feed. Occurrences are compared as
 * ordered lists, so the order the parser returns is checked too.
 */
#include "IcsTestUtil.h"

using namespace IcsTest;

namespace {

// One row of the expansion table. The expected starts are written in the event's own zone, so a
// single list serves whatever local zone the parse is given. The window is in UTC, so its edges
// fall at other hours there: 2026-03-01T00:00:00Z is 01:00 in Berlin and 19:00 on the previous day
// in New York.
struct RuleCase {
    const char *name;
    const char *tzid;      // the event's zone; "" for a UTC start
    const char *dtstart;   // wall time in that zone
    // Only the value; expandCase adds the property name. Dates a rule asks for that do not exist
    // are skipped, not moved: FREQ=MONTHLY from 31 January goes on to 31 March and then 31 May.
    // Likewise BYDAY=-5MO matches only in a month with five Mondays, so in 2026 it gives 2 March
    // and 1 June and nothing in April or May.
    const char *rrule;     // "" for none
    // Whole content lines, appended after the rule, so a row can bring EXDATE, RDATE, DTEND or
    // DURATION without a field for each.
    QStringList extra;     // further lines of the event
    // An occurrence is kept as long as it has not ended before this instant, even when it started
    // earlier. One at 22:00 with DURATION:PT3H runs until 01:00, so a window opening at 00:30
    // still shows it. Ending exactly at this instant is enough.
    const char *from;      // window, UTC
    const char *to;
    // An empty list is an expectation of its own: COUNT=0, a rule without FREQ and an UNTIL before
    // the start must all yield nothing, not even the start.
    QStringList expected;  // occurrence starts as "yyyy-MM-dd HH:mm" in the event's zone
};

// Wraps the row into a one-event calendar, parses it with the given local zone and prints the
// starts in the event's zone. Order and duplicates stay as parse returned them, so an extra,
// missing or misplaced occurrence changes the list. For the first row the start line is
// DTSTART;TZID=Europe/Berlin:20260304T093000 and the first string out is 2026-03-04 09:30.
QStringList expandCase(const RuleCase &c, const QTimeZone &local)
{
    // Wrapped in a QByteArray to test the text itself; comparing the pointer with a literal would
    // only compare addresses.
    const bool utcStart = QByteArray(c.tzid).isEmpty();
    // A trailing Z and a TZID parameter are alternative ways to fix the instant, so just one of
    // them is written. The form with two arguments fills both markers in one pass.
    const QString start = utcStart ? QStringLiteral("DTSTART:%1Z").arg(c.dtstart)
                                   : QStringLiteral("DTSTART;TZID=%1:%2").arg(c.tzid, c.dtstart);
    QStringList lines{"UID:case@example.com", "SUMMARY:Case", start};
    // Without a rule the line is left out altogether, so the row with only added dates tests an
    // event that has no RRULE, not one with an empty value.
    if (QByteArray(c.rrule).size())
        lines << QStringLiteral("RRULE:%1").arg(c.rrule);
    lines << c.extra;
    const auto meetings = parse(calendar(lines), utc(c.from), utc(c.to), local);
    QStringList out;
    // The starts are shown in the event's zone, not the local one. 09:00 in New York on 9 March
    // 2026 is 13:00 UTC and has to print as 09:00 under every local zone, otherwise one expected
    // list could not serve them all.
    const QTimeZone zone = utcStart ? QTimeZone::utc() : QTimeZone(c.tzid);
    for (const Meeting &m : meetings)
        out.append(m.start.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return out;
}

// COUNT runs from DTSTART and includes occurrences before the window and those an EXDATE removes.
// Daily from 25 February with COUNT=10 ends on 6 March, so a window opening on 4 March sees three.
// From 2015-01-01, 1 January 2026 is day 4019 and 2 March is 60 days later, so COUNT=4079 ends
// exactly there; a jump to the window that lost count by one would show. An UNTIL equal to a start
// keeps it: 20260304T083000Z is 09:30 in Berlin, the third occurrence.
const RuleCase kRuleCases[] = {
    {"weekly weekdays from a Wednesday", "Europe/Berlin", "20260304T093000", "FREQ=WEEKLY;BYDAY=MO,WE,FR", {},
     "2026-03-01T00:00:00Z", "2026-03-10T00:00:00Z",
     {"2026-03-04 09:30", "2026-03-06 09:30", "2026-03-09 09:30"}},
    {"start off its own rule is no occurrence", "Europe/Berlin", "20260304T093000", "FREQ=WEEKLY;BYDAY=TU", {},
     "2026-03-01T00:00:00Z", "2026-03-12T00:00:00Z", {"2026-03-10 09:30"}},
    {"daily every other day with a count", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;INTERVAL=2;COUNT=4", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z",
     {"2026-03-02 08:00", "2026-03-04 08:00", "2026-03-06 08:00", "2026-03-08 08:00"}},
    {"unusable interval counts as one", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;INTERVAL=x;COUNT=2", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {"2026-03-02 08:00", "2026-03-03 08:00"}},
    {"an excluded occurrence still counts", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;COUNT=3",
     {"EXDATE;TZID=Europe/Berlin:20260303T080000"}, "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z",
     {"2026-03-02 08:00", "2026-03-04 08:00"}},
    {"comma-separated exclusions", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;COUNT=5",
     {"EXDATE;TZID=Europe/Berlin:20260303T080000,20260305T080000"}, "2026-03-01T00:00:00Z",
     "2026-04-01T00:00:00Z", {"2026-03-02 08:00", "2026-03-04 08:00", "2026-03-06 08:00"}},
    {"count counted from the first occurrence", "Europe/Berlin", "20260225T080000", "FREQ=DAILY;COUNT=10", {},
     "2026-03-04T00:00:00Z", "2026-04-01T00:00:00Z",
     {"2026-03-04 08:00", "2026-03-05 08:00", "2026-03-06 08:00"}},
    {"count zero yields nothing", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;COUNT=0", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {}},
    {"second Tuesday monthly", "Europe/Berlin", "20260301T100000", "FREQ=MONTHLY;BYDAY=2TU", {},
     "2026-03-01T00:00:00Z", "2026-05-01T00:00:00Z", {"2026-03-10 10:00", "2026-04-14 10:00"}},
    {"last Friday monthly", "America/New_York", "20260102T100000", "FREQ=MONTHLY;BYDAY=-1FR", {},
     "2026-03-01T00:00:00Z", "2026-05-01T00:00:00Z", {"2026-03-27 10:00", "2026-04-24 10:00"}},
    {"last day of the month", "Europe/Berlin", "20260131T100000", "FREQ=MONTHLY;BYMONTHDAY=-1", {},
     "2026-02-01T00:00:00Z", "2026-05-01T00:00:00Z",
     {"2026-02-28 10:00", "2026-03-31 10:00", "2026-04-30 10:00"}},
    {"the 31st skips short months", "Europe/Berlin", "20260131T100000", "FREQ=MONTHLY", {},
     "2026-01-01T00:00:00Z", "2026-07-01T00:00:00Z",
     {"2026-01-31 10:00", "2026-03-31 10:00", "2026-05-31 10:00"}},
    {"29 February only in leap years", "", "20240229T120000", "FREQ=YEARLY", {}, "2024-01-01T00:00:00Z",
     "2029-01-01T00:00:00Z", {"2024-02-29 12:00", "2028-02-29 12:00"}},
    {"last weekday of the month by set position", "Europe/Berlin", "20260301T170000",
     "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", {}, "2026-03-01T00:00:00Z", "2026-06-01T00:00:00Z",
     {"2026-03-31 17:00", "2026-04-30 17:00", "2026-05-29 17:00"}},
    {"yearly last Sunday of March", "Europe/Berlin", "20250330T120000", "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU", {},
     "2026-01-01T00:00:00Z", "2027-01-01T00:00:00Z", {"2026-03-29 12:00"}},
    {"daily filtered by weekday", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;BYDAY=MO,FR", {},
     "2026-03-01T00:00:00Z", "2026-03-10T00:00:00Z", {"2026-03-02 08:00", "2026-03-06 08:00", "2026-03-09 08:00"}},
    // RFC 5545's own WKST example.
    {"week start Monday", "", "19970805T090000", "FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=MO", {},
     "1997-08-01T00:00:00Z", "1997-09-30T00:00:00Z",
     {"1997-08-05 09:00", "1997-08-10 09:00", "1997-08-19 09:00", "1997-08-24 09:00"}},
    {"week start Sunday", "", "19970805T090000", "FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=SU", {},
     "1997-08-01T00:00:00Z", "1997-09-30T00:00:00Z",
     {"1997-08-05 09:00", "1997-08-17 09:00", "1997-08-19 09:00", "1997-08-31 09:00"}},
    {"UNTIL in UTC is inclusive", "Europe/Berlin", "20260302T093000", "FREQ=DAILY;UNTIL=20260304T083000Z", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {"2026-03-02 09:30", "2026-03-03 09:30", "2026-03-04 09:30"}},
    {"UNTIL without Z is in the event's zone", "America/New_York", "20260302T093000",
     "FREQ=DAILY;UNTIL=20260303T093000", {}, "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z",
     {"2026-03-02 09:30", "2026-03-03 09:30"}},
    {"UNTIL before the start", "Europe/Berlin", "20260302T093000", "FREQ=DAILY;UNTIL=20260101T000000Z", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {}},
    {"a daily series from 2015 still reaches the window", "Europe/Berlin", "20150105T090000", "FREQ=DAILY", {},
     "2026-03-02T00:00:00Z", "2026-03-05T00:00:00Z", {"2026-03-02 09:00", "2026-03-03 09:00", "2026-03-04 09:00"}},
    {"count kept across a long jump", "Europe/Berlin", "20150101T090000", "FREQ=DAILY;COUNT=4079", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {"2026-03-01 09:00", "2026-03-02 09:00"}},
    {"count used up before the window", "Europe/Berlin", "20150101T090000", "FREQ=DAILY;BYDAY=MO;COUNT=500", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {}},
    {"weekly series of ten years", "Europe/Berlin", "20160104T090000", "FREQ=WEEKLY;BYDAY=MO", {},
     "2026-03-01T00:00:00Z", "2026-03-10T00:00:00Z", {"2026-03-02 09:00", "2026-03-09 09:00"}},
    {"series keeps its wall time across its zone's change", "America/New_York", "20260302T090000",
     "FREQ=WEEKLY", {}, "2026-03-01T00:00:00Z", "2026-03-20T00:00:00Z",
     {"2026-03-02 09:00", "2026-03-09 09:00", "2026-03-16 09:00"}},
    {"added dates", "Europe/Berlin", "20260302T093000", "FREQ=WEEKLY;COUNT=1",
     {"RDATE;TZID=Europe/Berlin:20260305T150000,20260306T150000"}, "2026-03-01T00:00:00Z",
     "2026-04-01T00:00:00Z", {"2026-03-02 09:30", "2026-03-05 15:00", "2026-03-06 15:00"}},
    {"added dates without a rule", "Europe/Berlin", "20260302T093000", "",
     {"RDATE;TZID=Europe/Berlin:20260305T150000"}, "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z",
     {"2026-03-02 09:30", "2026-03-05 15:00"}},
    {"no FREQ yields nothing", "Europe/Berlin", "20260302T093000", "INTERVAL=2", {}, "2026-03-01T00:00:00Z",
     "2026-04-01T00:00:00Z", {}},
    {"an hourly rule yields at most the start", "Europe/Berlin", "20260302T093000", "FREQ=HOURLY", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {"2026-03-02 09:30"}},
    {"a huge interval yields the start", "Europe/Berlin", "20260302T093000", "FREQ=DAILY;INTERVAL=999999999", {},
     "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z", {"2026-03-02 09:30"}},
    {"the largest count from long ago", "Europe/Berlin", "19000101T090000", "FREQ=DAILY;COUNT=2147483647", {},
     "2026-03-01T00:00:00Z", "2026-03-03T00:00:00Z", {"2026-03-01 09:00", "2026-03-02 09:00"}},
    {"an occurrence running at the window start is kept", "", "20260301T230000", "FREQ=DAILY",
     {"DTEND:20260302T010000Z"}, "2026-03-02T00:00:00Z", "2026-03-03T00:00:00Z",
     {"2026-03-01 23:00", "2026-03-02 23:00"}},
    {"duration gives the end", "", "20260301T220000", "FREQ=DAILY", {"DURATION:PT3H"}, "2026-03-02T00:30:00Z",
     "2026-03-02T12:00:00Z", {"2026-03-01 22:00"}},
    {"an occurrence ending exactly at the window start is kept", "", "20260301T090000", "FREQ=DAILY",
     {"DTEND:20260301T100000Z"}, "2026-03-02T10:00:00Z", "2026-03-03T09:30:00Z",
     {"2026-03-02 09:00", "2026-03-03 09:00"}},
    // Ordinals equal to the number of such weekdays in the month.
    {"fourth Thursday of months with four", "Europe/Berlin", "20260201T100000", "FREQ=MONTHLY;BYDAY=4TH", {},
     "2026-02-01T00:00:00Z", "2026-04-01T00:00:00Z", {"2026-02-26 10:00", "2026-03-26 10:00"}},
    {"fifth Friday only where there is one", "Europe/Berlin", "20260101T100000", "FREQ=MONTHLY;BYDAY=5FR", {},
     "2026-01-01T00:00:00Z", "2026-07-01T00:00:00Z", {"2026-01-30 10:00", "2026-05-29 10:00"}},
    {"fifth-last Monday is the first of a five-Monday month", "America/New_York", "20260301T100000",
     "FREQ=MONTHLY;BYDAY=-5MO", {}, "2026-03-01T00:00:00Z", "2026-07-01T00:00:00Z",
     {"2026-03-02 10:00", "2026-06-01 10:00"}},
    {"a date-only exclusion removes a timed occurrence", "Europe/Berlin", "20260302T080000", "FREQ=DAILY;COUNT=3",
     {"EXDATE;VALUE=DATE:20260303"}, "2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z",
     {"2026-03-02 08:00", "2026-03-04 08:00"}},
};

}  // namespace

// The two week start rows differ only in WKST, which decides which days share a week when
// INTERVAL=2 skips every other one. 5 August 1997 is a Tuesday. With weeks from Monday, 4 to 10
// August holds both the 5th and Sunday the 10th, and the next active week gives the 19th and 24th.
// With weeks from Sunday, the first week runs from the 3rd to the 9th and its Sunday lies before
// the start, so the next active week gives the 17th and 19th, and the fourth occurrence is the
// 31st.
TEST(IcsRecurrence, ExpandsRulesInEveryLocalZone)
{
    for (const char *zoneName : kZones) {
        const QTimeZone local(zoneName);
        // EXPECT lets the remaining rows run after a failure, and the message names both the row
        // and the local zone, as a row may fail under just one of them.
        for (const RuleCase &c : kRuleCases)
            EXPECT_EQ(expandCase(c, local), c.expected) << c.name << " under " << zoneName;
    }
}

// An occurrence lasts the exact elapsed time from DTSTART to DTEND, unless an RDATE period brings
// its own end. The Berlin case spans the spring change: 22:00 is 21:00 UTC and 10:00 the next
// morning is 08:00 UTC, so eleven hours although the clock shows twelve. The later occurrences
// last eleven hours too and thus end at 09:00 on the wall.
TEST(IcsRecurrence, EveryOccurrenceLastsTheEventsDuration)
{
    struct Case {
        const char *name;
        // Everything but the UID, which the loop puts in front.
        QStringList lines;
        const char *from, *to;
        // Start and end are checked together, so a wrong length fails even where the start is
        // right.
        QStringList expected;  // "start/end" in UTC
    };
    // An added date takes the event's length, not its end time: 15:00 plus one hour is 16:00,
    // while DTEND's 10:00 would lie before the start. A period whose end cannot be read, such as
    // 199700819T220000Z with a digit too many, also falls back to that length. An end that reads
    // but lies before the start drops the date, as with 08:00 after 09:00 or -PT1H. P5D from 1
    // September runs to the 6th, so a window opening on the 4th must find it although the event
    // itself lasts one hour.
    const Case cases[] = {
        {"an added date later in the day than DTEND",
         {"DTSTART:20240902T090000Z", "DTEND:20240902T100000Z", "RDATE:20240903T150000Z"},
         "2024-09-03T14:30:00Z", "2024-09-05T00:00:00Z", {"2024-09-03T15:00:00Z/2024-09-03T16:00:00Z"}},
        {"a span across a daylight-saving change keeps its exact length",
         {"DTSTART;TZID=Europe/Berlin:20240330T220000", "DTEND;TZID=Europe/Berlin:20240331T100000",
          "RRULE:FREQ=DAILY;COUNT=3"},
         "2024-03-29T00:00:00Z", "2024-04-05T00:00:00Z",
         {"2024-03-30T21:00:00Z/2024-03-31T08:00:00Z", "2024-03-31T20:00:00Z/2024-04-01T07:00:00Z",
          "2024-04-01T20:00:00Z/2024-04-02T07:00:00Z"}},
        {"a period with its own end",
         {"DTSTART:20240902T090000Z", "DTEND:20240902T100000Z",
          "RDATE;VALUE=PERIOD:20240903T090000Z/20240903T120000Z"},
         "2024-09-01T00:00:00Z", "2024-09-05T00:00:00Z",
         {"2024-09-02T09:00:00Z/2024-09-02T10:00:00Z", "2024-09-03T09:00:00Z/2024-09-03T12:00:00Z"}},
        {"a period with a duration, in the event's zone",
         {"DTSTART:20240902T090000Z", "DTEND:20240902T100000Z",
          "RDATE;VALUE=PERIOD;TZID=America/New_York:20240903T090000/PT2H,20240904T090000/PT30M"},
         "2024-09-03T00:00:00Z", "2024-09-05T00:00:00Z",
         {"2024-09-03T13:00:00Z/2024-09-03T15:00:00Z", "2024-09-04T13:00:00Z/2024-09-04T13:30:00Z"}},
        {"a period that ends before it starts is no occurrence",
         {"DTSTART:20240902T090000Z", "DTEND:20240902T100000Z",
          "RDATE;VALUE=PERIOD:20240903T090000Z/20240903T080000Z,20240904T090000Z/-PT1H"},
         "2024-09-03T00:00:00Z", "2024-09-05T00:00:00Z", {}},
        {"a period whose end does not read lasts as the event does",
         {"DTSTART:19970818T210000Z", "DTEND:19970818T213000Z",
          "RDATE;VALUE=PERIOD:19970819T210000Z/199700819T220000Z,19970820T090000Z/PX,19970821T090000Z/,"
          "19970822T090000Z/19970822,19970823T090000Z"},
         "1997-08-19T00:00:00Z", "1997-08-24T00:00:00Z",
         {"1997-08-19T21:00:00Z/1997-08-19T21:30:00Z", "1997-08-20T09:00:00Z/1997-08-20T09:30:00Z",
          "1997-08-21T09:00:00Z/1997-08-21T09:30:00Z", "1997-08-22T09:00:00Z/1997-08-22T09:30:00Z",
          "1997-08-23T09:00:00Z/1997-08-23T09:30:00Z"}},
        {"a long period still running at the window start",
         {"DTSTART:20240902T090000Z", "DTEND:20240902T100000Z",
          "RDATE;VALUE=PERIOD:20240901T090000Z/P5D"},
         "2024-09-04T00:00:00Z", "2024-09-05T00:00:00Z", {"2024-09-01T09:00:00Z/2024-09-06T09:00:00Z"}},
    };
    for (const char *zoneName : kZones) {
        for (const Case &c : cases) {
            QStringList got;
            for (const Meeting &m : parse(calendar(QStringList{"UID:d"} + c.lines), utc(c.from), utc(c.to),
                                          QTimeZone(zoneName)))
                got << iso(m.start) + "/" + iso(m.end);
            EXPECT_EQ(got, c.expected) << c.name << " under " << zoneName;
        }
    }
}

// The second and third events share the series' UID and name through RECURRENCE-ID the original
// start they stand for. COUNT=5 covers 2 to 6 March at 09:00 Berlin, which is 08:00 UTC. The 3rd
// then appears only at 14:00 UTC under its new title, and the 5th disappears entirely: neither the
// series' occurrence nor the cancelled event itself may surface.
TEST(IcsRecurrence, MovedAndCancelledOccurrencesReplaceTheSeriesDay)
{
    // Built with feed, because calendar wraps just one VEVENT.
    const QByteArray body = feed({
        "BEGIN:VCALENDAR",
        "BEGIN:VEVENT", "UID:s1", "SUMMARY:Series", "DTSTART;TZID=Europe/Berlin:20260302T090000",
        "DTEND;TZID=Europe/Berlin:20260302T093000", "RRULE:FREQ=DAILY;COUNT=5", "END:VEVENT",
        // Moved from Tuesday 09:00 to Tuesday 15:00.
        "BEGIN:VEVENT", "UID:s1", "SUMMARY:Moved", "RECURRENCE-ID;TZID=Europe/Berlin:20260303T090000",
        "DTSTART;TZID=Europe/Berlin:20260303T150000", "DTEND;TZID=Europe/Berlin:20260303T153000", "END:VEVENT",
        // Thursday cancelled.
        "BEGIN:VEVENT", "UID:s1", "STATUS:CANCELLED", "RECURRENCE-ID;TZID=Europe/Berlin:20260305T090000",
        "DTSTART;TZID=Europe/Berlin:20260305T090000", "END:VEVENT",
        "END:VCALENDAR"});
    for (const char *zoneName : {"UTC", "Europe/Berlin"}) {
        const auto meetings = parse(body, utc("2026-03-01T00:00:00Z"), utc("2026-03-10T00:00:00Z"), QTimeZone(zoneName));
        QStringList got;
        // The r suffix stands for isRecurring. The moved occurrence is expected without it,
        // although it belongs to a series.
        for (const Meeting &m : meetings)
            got << iso(m.start) + " " + m.title + (m.isRecurring ? " r" : "");
        EXPECT_EQ(got, QStringList({"2026-03-02T08:00:00Z Series r", "2026-03-03T14:00:00Z Moved",
                                    "2026-03-04T08:00:00Z Series r", "2026-03-06T08:00:00Z Series r"}))
            << zoneName;
    }
}

// A date without a time has no zone of its own, so it covers the user's local day and its instants
// differ from zone to zone, unlike those of the timed rows. The window holds the birthdays of 2025
// and 2026; the EXDATE removes the first, which leaves 5 March 2026. With no DTEND the event lasts
// one day.
TEST(IcsRecurrence, AllDaySeriesLieOnLocalDays)
{
    const QByteArray body = calendar({"UID:bday", "SUMMARY:Birthday", "DTSTART;VALUE=DATE:20240305",
                                      "RRULE:FREQ=YEARLY", "EXDATE;VALUE=DATE:20250305"});
    for (const char *zoneName : kZones) {
        const QTimeZone zone(zoneName);
        const auto meetings = parse(body, utc("2025-01-01T00:00:00Z"), utc("2026-12-31T00:00:00Z"), zone);
        // Has to stop the test on a mismatch, since the checks below index element 0.
        ASSERT_EQ(meetings.size(), 1) << zoneName;
        EXPECT_TRUE(meetings[0].isAllDay);
        EXPECT_EQ(meetings[0].start, WallTime::startOfDay(QDate(2026, 3, 5), zone)) << zoneName;
        // The end is the start of the following day and is built from the date, because adding 24
        // hours would miss it on a day when the clocks change.
        EXPECT_EQ(meetings[0].end, WallTime::startOfDay(QDate(2026, 3, 6), zone)) << zoneName;
    }
}

// The rule has neither COUNT nor UNTIL, and the two years hold at least 730 daily occurrences, yet
// one series stops at 365. A change to the parser's cap has to be made here as well.
TEST(IcsRecurrence, CapsWhatOneSeriesYields)
{
    const QByteArray body = calendar({"UID:many", "DTSTART:20260101T000000Z", "DTEND:20260101T000100Z",
                                      "RRULE:FREQ=DAILY"});
    EXPECT_EQ(parse(body, utc("2026-01-01T00:00:00Z"), utc("2028-01-01T00:00:00Z")).size(), 365);
}

// If the user's address is among the attendees, that attendee's PARTSTAT is the answer, whatever
// the others said; a user who is the organizer counts as accepted, with letter case ignored.
// Without a user the others decide: one acceptance outweighs a decline, and a decline or a
// tentative outweighs NEEDS-ACTION. A TENTATIVE in any of the three status values turns an
// accepted meeting tentative, but not one without attendees.
TEST(IcsParticipation, DecidesTheUsersAnswer)
{
    using P = ParticipationStatus;
    struct Case {
        const char *name;
        QStringList attendees;  // "email PARTSTAT"
        // The rows fill these by position, in this order. Empty braces mean that the value is
        // absent, while an empty string is a value that is present but blank; the row with the
        // empty user address depends on that difference.
        std::optional<QByteArray> organizer, user, status, busy, intended;
        P expected;
    };
    const Case cases[] = {
        {"user declined among acceptors", {"a@x.com ACCEPTED", "me@x.com DECLINED"}, {}, "me@x.com", {}, {}, {}, P::declined},
        {"user as organizer, not listed", {"a@x.com NEEDS-ACTION"}, "ME@x.com", "me@x.com", {}, {}, {}, P::accepted},
        {"no attendees", {}, {}, {}, {}, {}, {}, P::accepted},
        {"no attendees though tentative", {}, {}, {}, {}, "TENTATIVE", {}, P::accepted},
        {"one accepted", {"a@x.com DECLINED", "b@x.com ACCEPTED"}, {}, {}, {}, {}, {}, P::accepted},
        {"declined, none accepted", {"a@x.com DECLINED", "b@x.com NEEDS-ACTION"}, {}, {}, {}, {}, {}, P::declined},
        {"only needs-action", {"a@x.com NEEDS-ACTION"}, {}, {}, {}, {}, {}, P::needsAction},
        {"tentative and needs-action", {"a@x.com TENTATIVE", "b@x.com NEEDS-ACTION"}, {}, {}, {}, {}, {}, P::tentative},
        {"busy status tentative wins", {"a@x.com ACCEPTED"}, {}, {}, {}, "TENTATIVE", {}, P::tentative},
        {"intended status tentative", {"a@x.com ACCEPTED"}, {}, {}, {}, {}, "TENTATIVE", P::tentative},
        {"status tentative", {"a@x.com ACCEPTED"}, {}, {}, "TENTATIVE", {}, {}, P::tentative},
        {"delegated user", {"me@x.com DELEGATED"}, {}, "me@x.com", {}, {}, {}, P::delegated},
        {"empty user address matches nobody", {"@x.com DECLINED"}, {}, "", {}, {}, {}, P::declined},
        {"only delegated answers", {"a@x.com DELEGATED"}, {}, {}, {}, {}, {}, P::accepted},
    };
    for (const Case &c : cases) {
        std::vector<ICSParser::Attendee> attendees;
        for (const QString &a : c.attendees)
            attendees.push_back({a.section(' ', 0, 0).toUtf8(), a.section(' ', 1).toUtf8()});
        EXPECT_EQ(ICSParser::resolveParticipation(attendees, c.organizer, c.user, c.status, c.busy, c.intended),
                  c.expected)
            << c.name;
    }
}

// The quoted CN holds a colon and a semicolon that must not end the value or the parameter. The
// parameter name and its value are in lower case, the scheme in upper case, and the user's address
// comes with other capitals, spaces and a newline; Sam must still be matched, so his decline wins
// over Ana's acceptance.
TEST(IcsParticipation, ReadsAttendeesFromTheFeed)
{
    const QByteArray body = calendar({"UID:p", "DTSTART:20260302T090000Z",
                                      "ATTENDEE;CN=\"Lee: Sam; Jr\";partstat=declined:MAILTO:Sam@Example.com",
                                      "ATTENDEE;PARTSTAT=ACCEPTED:mailto:ana@example.com"});
    const auto mine = parse(body, utc("2026-03-01T00:00:00Z"), utc("2026-03-03T00:00:00Z"), QTimeZone::utc(),
                            QStringLiteral("  SAM@example.com\n"));
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine[0].participation, ParticipationStatus::declined);
    // With no address given, nobody is singled out, and the one acceptance decides.
    const auto anyone = parse(body, utc("2026-03-01T00:00:00Z"), utc("2026-03-03T00:00:00Z"));
    EXPECT_EQ(anyone[0].participation, ParticipationStatus::accepted);
}

TEST(IcsParticipation, FindsTheUsersAddressInAFeedUrl)
{
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {"https://calendar.google.com/calendar/ical/Ana.Lopez%40example.com/private-abc/basic.ics",
         u"ana.lopez@example.com"_qs},
        {"https://outlook.office365.com/owa/calendar/abc/def/calendar.ics", std::nullopt},
        {"https://example.com/cal/%40example.com/basic.ics", std::nullopt},
        {"https://example.com/cal/ana%40/x.ics", std::nullopt},
        {"https://ana@example.com/cal/basic.ics", std::nullopt},
        {"https://example.com/u/bob@example.org/feed", u"bob@example.org"_qs},
        {"https://example.com/u/a@@b.com/feed", std::nullopt},
        {"https://example.com/u/a%40%40b.com/feed", std::nullopt},
        {"https://example.com/u/a@b@c.com/feed", std::nullopt},
    };
    for (const auto &[url, expected] : cases)
        EXPECT_EQ(ICSParser::emailFromFeedURL(QUrl(QString::fromLatin1(url))), expected) << url;
}
