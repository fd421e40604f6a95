/*
 * Feeds iCalendar text to the parser and checks the meetings that come back, from size and
 * encoding limits through line unfolding, property values, zones and end times to whole fixture
 * feeds. Most tests build a small body in place and parse it against one shared window in March
 * 2026; the last two read fixture files from disk. Zone-dependent cases are repeated for each
 * entry of kZones, passing the local zone as an argument, so expectations do not depend on the
 * zone of the machine. Where a result can hold several meetings, its size is asserted before it is
 * indexed.
 */
#include "IcsTestUtil.h"

#include <QFile>

using namespace IcsTest;

namespace {

QByteArray fixture(const char *name)
{
    // MIVORA_TEST_DATA has to expand to a string literal, because the slash is joined to it at
    // compile time; only the file name is appended at run time.
    QFile f(QStringLiteral(MIVORA_TEST_DATA "/") + QLatin1String(name));
    // The ASSERT macros return without a value, so they cannot be used in a function that returns
    // bytes. If the open fails, the test is marked failed with the file name and goes on with an
    // empty body.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

const QDateTime kFrom = utc("2026-03-01T00:00:00Z");
const QDateTime kTo = utc("2026-03-20T00:00:00Z");

// For bodies that should give exactly one meeting inside the window. With an empty result,
// value(0) yields a default-constructed Meeting instead of reading out of range, so the caller's
// own checks still run and fail normally.
Meeting only(const QByteArray &body, const QTimeZone &zone = QTimeZone::utc())
{
    const auto meetings = parse(body, kFrom, kTo, zone);
    EXPECT_EQ(meetings.size(), 1);
    return meetings.value(0);
}

}  // namespace

TEST(IcsParser, RejectsOversizedAndNonUtf8Bodies)
{
    QByteArray body = calendar({"UID:a", "DTSTART:20260302T090000Z"});
    // Pads the body with filler after the calendar until it is exactly at the limit. That size
    // must still parse and yield its meeting; the single byte added later must tip it into
    // payloadTooLarge.
    body += QByteArray(ICSParser::maxPayloadBytes - body.size(), 'x');
    ASSERT_EQ(body.size(), ICSParser::maxPayloadBytes);
    const auto exact = ICSParser::parse(body, kFrom, kTo, std::nullopt, QTimeZone::utc());
    ASSERT_TRUE(exact.ok());
    EXPECT_EQ(exact.meetings.size(), 1);
    body += 'x';
    EXPECT_EQ(ICSParser::parse(body, kFrom, kTo, std::nullopt).error, ICSParser::ParseError::payloadTooLarge);

    // Four ways to break UTF-8: a byte that never occurs in it, an encoded surrogate (U+D800), a
    // lead byte with nothing after it, and an overlong form of the slash.
    for (const QByteArray &bad : {QByteArray("SUMMARY:\xff"), QByteArray("SUMMARY:\xed\xa0\x80"),
                                  QByteArray("SUMMARY:\xc3"), QByteArray("SUMMARY:\xc0\xaf")})
        EXPECT_EQ(ICSParser::parse(bad, kFrom, kTo, std::nullopt).error, ICSParser::ParseError::notUTF8);
}

// Unfolding has to happen before decoding. The fold here splits a two-byte character, so decoding
// each physical line separately would damage both halves. Only one whitespace character goes with
// the line break: the tab is dropped, but the space after it stays and separates "first" from
// "second".
TEST(IcsParser, UnfoldsOnBytesWithEitherLineEnd)
{
    // A fold in the middle of "é" (C3 A9) and a tab fold.
    const QByteArray crlf = "BEGIN:VEVENT\r\nUID:u\r\nDTSTART:20260302T090000Z\r\nSUMMARY:Caf\xc3\r\n \xa9 time\r\n"
                            "DESCRIPTION:first\r\n\t second\r\nEND:VEVENT\r\n";
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    for (const QByteArray &body : {crlf, lf}) {
        const Meeting m = only(body);
        EXPECT_EQ(m.title, u"Café time"_qs);
        EXPECT_EQ(m.description, u"first second"_qs);
    }
    // Empty lines are kept, a lone CR is ordinary content and not a line end, and the final line
    // feed leaves one empty entry at the end of the list.
    EXPECT_EQ(ICSParser::unfoldLines("A\r\n B\r\n\r\nC\rD\n"), QList<QByteArray>({"AB", "", "C\rD", ""}));
}

TEST(IcsParser, NestedComponentsKeepTheirOwnLines)
{
    // LOCATION comes after the nested blocks on purpose: it is read only if the parser returns to
    // the event once END:VALARM closes. The inner X-INNER block checks a second level of depth,
    // and begin:valarm closed by END:VALARM checks that component names match in either case.
    const QByteArray body = calendar({"UID:n", "DTSTART:20260302T090000Z", "SUMMARY:Review",
                                      "DESCRIPTION:Agenda", "ATTENDEE;PARTSTAT=ACCEPTED:mailto:ana@example.com",
                                      "begin:valarm", "DESCRIPTION:Reminder", "SUMMARY:Alarm",
                                      "ATTENDEE:mailto:me@example.com", "BEGIN:X-INNER", "SUMMARY:deeper",
                                      "END:X-INNER", "END:VALARM", "LOCATION:Room 1"});
    const auto meetings = parse(body, kFrom, kTo, QTimeZone::utc(), u"me@example.com"_qs);
    ASSERT_EQ(meetings.size(), 1);
    EXPECT_EQ(meetings[0].title, u"Review"_qs);
    EXPECT_EQ(meetings[0].description, u"Agenda"_qs);
    EXPECT_EQ(meetings[0].location, u"Room 1"_qs);
    // The alarm's attendee is not an attendee of the meeting.
    EXPECT_EQ(meetings[0].participation, ParticipationStatus::accepted);

    const QByteArray lower = "begin:vevent\nuid:x\ndtstart:20260302T090000Z\nend:vevent\n";
    EXPECT_EQ(parse(lower, kFrom, kTo).size(), 1);
    // A trailing space after VEVENT means the line does not open an event, and in the next check
    // an event that is never closed is not reported.
    EXPECT_TRUE(parse("BEGIN:VEVENT \nUID:x\nDTSTART:20260302T090000Z\nEND:VEVENT\n", kFrom, kTo).isEmpty());
    EXPECT_TRUE(parse("BEGIN:VEVENT\nUID:x\nDTSTART:20260302T090000Z\n", kFrom, kTo).isEmpty());
}

TEST(IcsParser, ReadsValuesAndDefaults)
{
    // Repeated properties differ. The empty second UID does not replace the first one, while the
    // empty second SUMMARY does replace "Old", which leaves the default title. In the description,
    // an escaped n or N becomes a line break, an unknown escape such as \x keeps just its letter,
    // and a lone backslash at the end is dropped.
    const Meeting m = only(calendar({"uid:first", "UID:", "SUMMARY:Old", "SUMMARY:",
                                     "DESCRIPTION:a\\, b\\; c\\\\ d\\ne\\Nf\\x\\", "DTSTART:20260302T090000Z"}));
    EXPECT_EQ(m.uid, u"first"_qs);
    // The id joins the uid and the start in epoch seconds; 1772442000 is 2026-03-02 09:00 UTC.
    EXPECT_EQ(m.id, u"first@1772442000"_qs);
    EXPECT_EQ(m.title, u"Meeting"_qs);
    EXPECT_EQ(m.description, u"a, b; c\\ d\ne\nfx"_qs);
    EXPECT_EQ(m.end, m.start.addSecs(3600));
    EXPECT_FALSE(m.isRecurring);
    EXPECT_FALSE(m.calendarName);

    // The later DTSTART counts even though it cannot be read, so the event is dropped instead of
    // falling back to the earlier valid one. STATUS is compared without regard to case or
    // surrounding whitespace.
    EXPECT_TRUE(parse(calendar({"UID:s", "DTSTART:20260302T090000Z", "DTSTART:2026-03-02"}), kFrom, kTo).isEmpty());
    EXPECT_TRUE(parse(calendar({"UID:c", "DTSTART:20260302T090000Z", "STATUS: cancelled\t"}), kFrom, kTo).isEmpty());
}

TEST(IcsParser, ReadsDatesInTheirZones)
{
    struct Case {
        const char *line;
        const char *expectedUtc;  // empty: local wall time 2026-03-02 09:00
        bool allDay;
    };
    // A trailing Z outranks TZID, so the first Berlin row stays at 09:00 UTC while the second, one
    // hour ahead in March, becomes 08:00. Windows zone names resolve like IANA ones, quoted or
    // not. An unknown zone name falls back to the local zone, as does a time with no zone.
    const Case cases[] = {
        {"DTSTART:20260302T090000Z", "2026-03-02T09:00:00Z", false},
        {"DTSTART;TZID=Europe/Berlin:20260302T090000Z", "2026-03-02T09:00:00Z", false},
        {"DTSTART;TZID=Europe/Berlin:20260302T090000", "2026-03-02T08:00:00Z", false},
        {"DTSTART;TZID=\"America/New_York\":20260302T090000", "2026-03-02T14:00:00Z", false},
        {"DTSTART;TZID=W. Europe Standard Time:20260302T090000", "2026-03-02T08:00:00Z", false},
        {"DTSTART;TZID=\"Eastern Standard Time\":20260302T090000", "2026-03-02T14:00:00Z", false},
        {"DTSTART;TZID=My Own Zone:20260302T090000", "", false},
        {"DTSTART:20260302T090000", "", false},
        {"DTSTART;VALUE=DATE:20260302", "", true},
        {"DTSTART:20260302", "", true},
    };
    for (const char *zoneName : kZones) {
        const QTimeZone local(zoneName);
        for (const Case &c : cases) {
            const Meeting m = only(calendar({"UID:d", QString::fromLatin1(c.line)}), local);
            const QDateTime expected = *c.expectedUtc ? utc(c.expectedUtc)
                                       : c.allDay     ? WallTime::startOfDay(QDate(2026, 3, 2), local)
                                                      : wall(u"2026-03-02 09:00"_qs, local);
            EXPECT_EQ(iso(m.start), iso(expected)) << c.line << " under " << zoneName;
            EXPECT_EQ(m.isAllDay, c.allDay) << c.line;
            // With no DTEND, an all-day event ends at the start of the next local day, not after
            // the one hour used for timed events.
            if (c.allDay)
                EXPECT_EQ(iso(m.end), iso(WallTime::startOfDay(QDate(2026, 3, 3), local))) << c.line;
        }
    }
    // The shape is right but the values are impossible, 30 February and hour 25, and must give no
    // date instead of rolling over.
    EXPECT_FALSE(ICSParser::parseDate("20260230T090000Z", {}, {}, QTimeZone::utc()).date);
    EXPECT_FALSE(ICSParser::parseDate("20260302T250000Z", {}, {}, QTimeZone::utc()).date);
    // Eight characters make a date whatever VALUE says.
    EXPECT_TRUE(ICSParser::parseDate("20260302", "DATE-TIME", {}, QTimeZone::utc()).allDay);
}

TEST(IcsParser, EndsFromDtendDurationOrDefault)
{
    const struct {
        QStringList lines;
        qint64 seconds;
    } cases[] = {
        {{"DTSTART:20260302T090000Z", "DTEND:20260302T093000Z"}, 1800},
        {{"DTSTART:20260302T090000Z", "DURATION:PT1H30M"}, 5400},
        {{"DTSTART:20260302T090000Z", "DURATION:P1DT2H"}, 93600},
        {{"DTSTART:20260302T090000Z", "DURATION:bogus"}, 3600},
        {{"DTSTART:20260302T090000Z", "DTEND:20260302T080000Z"}, -3600},
    };
    for (const auto &c : cases) {
        const Meeting m = only(calendar(QStringList{"UID:e"} + c.lines));
        EXPECT_EQ(m.start.secsTo(m.end), c.seconds) << c.lines.join(' ').toStdString();
    }
}

TEST(IcsParser, KeepsWindowEndsDeduplicatesAndSorts)
{
    // Both window ends are inclusive: "late" starts exactly at kTo and "early" ends exactly at
    // kFrom, while "gone" and "after" miss by one second. Of two events with the same uid and
    // start, the first is kept. Equal starts stay in feed order, so b comes before a.
    const QByteArray body = feed({
        "BEGIN:VEVENT", "UID:late", "DTSTART:20260320T000000Z", "END:VEVENT",
        "BEGIN:VEVENT", "UID:b", "SUMMARY:first b", "DTSTART:20260305T090000Z", "END:VEVENT",
        "BEGIN:VEVENT", "UID:a", "DTSTART:20260305T090000Z", "END:VEVENT",
        "BEGIN:VEVENT", "UID:b", "SUMMARY:second b", "DTSTART:20260305T090000Z", "END:VEVENT",
        "BEGIN:VEVENT", "UID:early", "DTSTART:20260228T230000Z", "DTEND:20260301T000000Z", "END:VEVENT",
        "BEGIN:VEVENT", "UID:gone", "DTSTART:20260228T220000Z", "DTEND:20260228T235959Z", "END:VEVENT",
        "BEGIN:VEVENT", "UID:after", "DTSTART:20260320T000001Z", "END:VEVENT",
    });
    QStringList got;
    for (const Meeting &m : parse(body, kFrom, kTo))
        got << m.uid + " " + m.title;
    EXPECT_EQ(got, QStringList({"early Meeting", "b first b", "a Meeting", "late Meeting"}));
}

// Without a UID the parser supplies a 36-character one, the length of a UUID without braces. It
// must come out the same on each parse of the same feed, yet differ between two events that share
// a start.
TEST(IcsParser, EventWithoutUidKeepsItsIdAcrossParses)
{
    const QByteArray body = feed({"BEGIN:VEVENT", "SUMMARY:One", "DTSTART:20260302T090000Z", "END:VEVENT",
                                  "BEGIN:VEVENT", "SUMMARY:Two", "DTSTART:20260302T090000Z", "END:VEVENT"});
    const auto first = parse(body, kFrom, kTo);
    const auto again = parse(body, kFrom, kTo);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].id, again[0].id);
    EXPECT_NE(first[0].id, first[1].id);
    EXPECT_EQ(first[0].uid.size(), 36);
}

TEST(IcsParser, ReadsCommonGenerators)
{
    // For all-day rows the start and end texts are not compared; the loop uses fixed local days, 5
    // to 6 March. Another all-day row on other dates would need that loop changed. An empty link
    // means no meeting URL is expected.
    struct Expect {
        const char *start, *end;
        bool allDay;
        ParticipationStatus participation;
        const char *uid, *title, *link;
    };
    const struct {
        const char *file;
        const char *email;
        std::vector<Expect> meetings;
    } cases[] = {
        {"google.ics", "sam@example.com",
         {{"2026-03-02T08:30:00Z", "2026-03-02T09:00:00Z", false, ParticipationStatus::declined,
           "standup-7h2k@google.com", "Standup", "https://meet.google.com/abc-defg-hij"},
          {"2026-03-05T00:00:00Z", "2026-03-06T00:00:00Z", true, ParticipationStatus::accepted, "offsite-1@google.com",
           "Team offsite", ""},
          {"2026-03-10T13:00:00Z", "2026-03-10T13:30:00Z", false, ParticipationStatus::declined,
           "standup-7h2k@google.com", "Standup (moved)", ""},
          {"2026-03-11T08:30:00Z", "2026-03-11T09:00:00Z", false, ParticipationStatus::declined,
           "standup-7h2k@google.com", "Standup", "https://meet.google.com/abc-defg-hij"},
          {"2026-03-13T08:30:00Z", "2026-03-13T09:00:00Z", false, ParticipationStatus::declined,
           "standup-7h2k@google.com", "Standup", "https://meet.google.com/abc-defg-hij"},
          {"2026-03-16T08:30:00Z", "2026-03-16T09:00:00Z", false, ParticipationStatus::declined,
           "standup-7h2k@google.com", "Standup", "https://meet.google.com/abc-defg-hij"},
          {"2026-03-18T08:30:00Z", "2026-03-18T09:00:00Z", false, ParticipationStatus::declined,
           "standup-7h2k@google.com", "Standup", "https://meet.google.com/abc-defg-hij"}}},
        {"outlook.ics", "",
         {{"2026-03-10T09:00:00Z", "2026-03-10T10:00:00Z", false, ParticipationStatus::tentative,
           "040000008200E00074C5B7101A82E00800000000A0B1C2D3E4F5", "Monthly review",
           "https://teams.microsoft.com/l/meetup-join/19%3Ameeting_NjQ1%40thread.v2/0?context=%7B%22Tid%22%3A%22abc%22%7D"},
          {"2026-03-10T13:00:00Z", "2026-03-10T13:45:00Z", false, ParticipationStatus::accepted, "quoted-tz-1",
           "Quoted zone", "https://acme.zoom.us/my/room"}}},
    };
    // The fixtures pin their zones, so the local zone changes nothing but all-day days.
    for (const auto &c : cases) {
        for (const char *zoneName : kZones) {
            const QTimeZone local(zoneName);
            const auto meetings = parse(fixture(c.file), kFrom, kTo, local,
                                        *c.email ? std::optional(QString::fromLatin1(c.email)) : std::nullopt);
            // Guards the indexing below. A mismatch ends the whole test, so later zones and files
            // are not tried.
            ASSERT_EQ(meetings.size(), qsizetype(c.meetings.size())) << c.file << " " << zoneName;
            for (size_t i = 0; i < c.meetings.size(); ++i) {
                const Expect &e = c.meetings[i];
                const Meeting &m = meetings[qsizetype(i)];
                const QDateTime start = e.allDay ? WallTime::startOfDay(QDate(2026, 3, 5), local) : utc(e.start);
                const QDateTime end = e.allDay ? WallTime::startOfDay(QDate(2026, 3, 6), local) : utc(e.end);
                const auto where = std::string(c.file) + " #" + std::to_string(i) + " " + zoneName;
                EXPECT_EQ(iso(m.start), iso(start)) << where;
                EXPECT_EQ(iso(m.end), iso(end)) << where;
                EXPECT_EQ(m.isAllDay, e.allDay) << where;
                EXPECT_EQ(m.participation, e.participation) << where;
                EXPECT_EQ(m.uid, QString::fromLatin1(e.uid)) << where;
                EXPECT_EQ(m.title, QString::fromUtf8(e.title)) << where;
                // A missing URL becomes a null QString, which compares equal to the empty one
                // built from an empty link.
                EXPECT_EQ(m.meetingURL ? m.meetingURL->toString() : QString(), QString::fromLatin1(e.link)) << where;
            }
        }
    }
}

TEST(IcsParser, FloatingAndAllDayFollowTheLocalZone)
{
    for (const char *zoneName : kZones) {
        const QTimeZone local(zoneName);
        const auto meetings = parse(fixture("icloud.ics"), kFrom, kTo, local);
        ASSERT_EQ(meetings.size(), 3) << zoneName;
        EXPECT_EQ(meetings[0].start, WallTime::startOfDay(QDate(2026, 3, 9), local));
        // The end of an all-day event is exclusive: 9 to 11 March covers two days, the 9th and the
        // 10th.
        EXPECT_EQ(meetings[0].end, WallTime::startOfDay(QDate(2026, 3, 11), local));
        EXPECT_EQ(meetings[1].end, WallTime::startOfDay(QDate(2026, 3, 13), local));
        // A floating time keeps its wall clock reading, so 15:00 is a different instant in each
        // zone.
        EXPECT_EQ(meetings[2].start, wall(u"2026-03-12 15:00"_qs, local));
        EXPECT_EQ(meetings[2].meetingURL, QUrl(u"https://meet.google.com/xyz-abcd-efg"_qs));
    }
}
