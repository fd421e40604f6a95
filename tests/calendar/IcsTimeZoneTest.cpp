// Zones a feed defines itself in VTIMEZONE blocks under names no database knows.
#include "IcsTestUtil.h"

using namespace IcsTest;

namespace {

// As desktop mail clients export them: onsets in 1601, yearly rules.
const QStringList kOutlookBerlin = {
    "BEGIN:VTIMEZONE", "TZID:(UTC+01:00) Amsterdam\\, Berlin\\, Bern\\, Rome", "BEGIN:STANDARD",
    "DTSTART:16010101T030000", "TZOFFSETFROM:+0200", "TZOFFSETTO:+0100", "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10",
    "END:STANDARD", "BEGIN:DAYLIGHT", "DTSTART:16010101T020000", "TZOFFSETFROM:+0100", "TZOFFSETTO:+0200",
    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3", "END:DAYLIGHT", "END:VTIMEZONE"};
// TZOFFSETFROM is the offset in force before the change, and the onset is read with it: 02:00 at
// -0500 is 07:00 UTC in March, and 02:00 at -0400 is 06:00 UTC in November. The database knows
// US/Eastern but not this spelling, so only the block can resolve it.
const QStringList kUsEastern = {
    "BEGIN:VTIMEZONE", "TZID:US-Eastern", "BEGIN:STANDARD", "DTSTART:19671029T020000",
    "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11", "TZOFFSETFROM:-0400", "TZOFFSETTO:-0500", "TZNAME:EST",
    "END:STANDARD", "BEGIN:DAYLIGHT", "DTSTART:19870405T020000", "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3",
    "TZOFFSETFROM:-0500", "TZOFFSETTO:-0400", "TZNAME:EDT", "END:DAYLIGHT", "END:VTIMEZONE"};

// Zones are passed as whole blocks with their BEGIN and END, events as bare property lines. Each
// event gets its own UID, e0, e1 and so on, to keep the events of one feed apart.
QByteArray withZones(const QList<QStringList> &zones, const QList<QStringList> &events)
{
    QStringList lines{"BEGIN:VCALENDAR", "VERSION:2.0"};
    for (const QStringList &z : zones)
        lines << z;
    int n = 0;
    for (const QStringList &e : events)
        lines << QStringList{"BEGIN:VEVENT", QStringLiteral("UID:e%1").arg(n++)} << e << QStringList{"END:VEVENT"};
    lines << "END:VCALENDAR";
    return feed(lines);
}

QStringList startsUnder(const QByteArray &body, const char *from, const char *to, const QTimeZone &local)
{
    return starts(parse(body, utc(from), utc(to), local));
}

}  // namespace

// A wall time read through the feed's block must give the same instant as WallTime::at gives for
// the database zone that the block mirrors. This includes the times with no single answer: 02:30
// on 29 March 2026 does not exist in Berlin and 02:30 on 25 October happens twice, so both sides
// have to settle them alike.
TEST(IcsTimeZone, FeedDefinedZonesReadWallTimesWhereverTheUserIs)
{
    struct Case {
        const char *name;
        const QStringList *zone;
        // The Berlin name is quoted here because it contains commas, whereas the block's TZID line
        // escapes them with backslashes. The parser has to bring both spellings to the same name.
        const char *tzid;  // as written in DTSTART
        const char *real;  // the database zone the definition mirrors
        QStringList walls;  // "yyyyMMddTHHmmss"
    };
    // Both sides of both changes, a time in the spring gap and one in the repeated autumn hour.
    const Case cases[] = {
        {"Berlin", &kOutlookBerlin, "\"(UTC+01:00) Amsterdam, Berlin, Bern, Rome\"", "Europe/Berlin",
         {"20260328T090000", "20260330T090000", "20260329T023000", "20261024T090000", "20261025T023000",
          "20261026T090000", "20260115T120000", "20260715T120000"}},
        {"New York", &kUsEastern, "US-Eastern", "America/New_York",
         {"20260307T090000", "20260309T090000", "20260308T023000", "20261031T090000", "20261101T013000",
          "20261102T090000", "20270115T120000"}},
    };
    for (const Case &c : cases) {
        QList<QStringList> events;
        QStringList expected;
        const QTimeZone real(c.real);
        for (const QString &w : c.walls) {
            events << QStringList{QStringLiteral("DTSTART;TZID=%1:%2").arg(c.tzid, w)};
            // The text splits around the T at index 8: 20260328T090000 gives the date 20260328 and
            // the time 090000.
            expected << iso(WallTime::at(QDate::fromString(w.left(8), u"yyyyMMdd"),
                                         QTime::fromString(w.mid(9), u"HHmmss"), real));
        }
        // The walls are grouped by topic, not by time, while the parser returns meetings by start.
        // ISO strings in UTC sort in time order.
        expected.sort();
        const QByteArray body = withZones({*c.zone}, events);
        for (const char *local : kZones)
            EXPECT_EQ(startsUnder(body, "2026-01-01T00:00:00Z", "2027-02-01T00:00:00Z", QTimeZone(local)), expected)
                << c.name << " under " << local;
    }
}

// The change on 1 November falls between the first and second occurrence. 09:00 on 26 October is
// at -0400 and so 13:00 UTC; on 2 November it is at -0500 and so 14:00 UTC. The end moves along,
// which keeps each meeting one hour long.
TEST(IcsTimeZone, SeriesInAFeedZoneKeepTheirWallTimeAcrossItsChanges)
{
    const QByteArray body = withZones({kUsEastern}, {{"DTSTART;TZID=US-Eastern:20261026T090000",
                                                      "DTEND;TZID=US-Eastern:20261026T100000",
                                                      "RRULE:FREQ=WEEKLY;COUNT=3"}});
    for (const char *local : kZones) {
        QStringList got;
        for (const Meeting &m : parse(body, utc("2026-10-01T00:00:00Z"), utc("2026-12-01T00:00:00Z"), QTimeZone(local)))
            got << iso(m.start) + "/" + iso(m.end);
        EXPECT_EQ(got, QStringList({"2026-10-26T13:00:00Z/2026-10-26T14:00:00Z",
                                    "2026-11-02T14:00:00Z/2026-11-02T15:00:00Z",
                                    "2026-11-09T14:00:00Z/2026-11-09T15:00:00Z"}))
            << local;
    }
}

// A name the database knows wins over a block of the same name: 09:00 in Europe/Berlin stays 08:00
// UTC, although the block's +0500 would make it 04:00. A name that neither the database nor a
// usable block explains is read in the user's local zone. My Own Zone has no block at all.
TEST(IcsTimeZone, KnownNamesAndBrokenDefinitionsFallBackAsBefore)
{
    const QStringList bogusBerlin = {"BEGIN:VTIMEZONE", "TZID:Europe/Berlin", "BEGIN:STANDARD",
                                     "DTSTART:19700101T000000", "TZOFFSETFROM:+0500", "TZOFFSETTO:+0500",
                                     "END:STANDARD", "END:VTIMEZONE"};
    // Without TZOFFSETTO the observance does not say which offset applies after its onset.
    const QStringList noOffset = {"BEGIN:VTIMEZONE", "TZID:Nowhere Land", "BEGIN:STANDARD", "DTSTART:19700101T000000",
                                  "TZOFFSETFROM:+0300", "END:STANDARD", "END:VTIMEZONE"};
    // Here the offset is present but out of range.
    const QStringList badOffset = {"BEGIN:VTIMEZONE", "TZID:Else Where", "BEGIN:DAYLIGHT", "DTSTART:19700101T000000",
                                   "TZOFFSETTO:+2500", "END:DAYLIGHT", "END:VTIMEZONE"};
    const QStringList empty = {"BEGIN:VTIMEZONE", "TZID:Empty Zone", "END:VTIMEZONE"};
    // A fixed-offset zone with only a standard part.
    const QStringList fixed = {"BEGIN:VTIMEZONE", "TZID:Fixed Plus Five", "BEGIN:STANDARD", "DTSTART:16010101T000000",
                               "TZOFFSETFROM:+0530", "TZOFFSETTO:+0530", "END:STANDARD", "END:VTIMEZONE"};
    const QByteArray body = withZones({bogusBerlin, noOffset, badOffset, empty, fixed},
                                      {{"DTSTART;TZID=Europe/Berlin:20260302T090000", "SUMMARY:database"},
                                       {"DTSTART;TZID=Nowhere Land:20260302T090000", "SUMMARY:local"},
                                       {"DTSTART;TZID=Else Where:20260302T090000", "SUMMARY:local"},
                                       {"DTSTART;TZID=Empty Zone:20260302T090000", "SUMMARY:local"},
                                       {"DTSTART;TZID=My Own Zone:20260302T090000", "SUMMARY:local"},
                                       {"DTSTART;TZID=Fixed Plus Five:20260302T090000", "SUMMARY:fixed"}});
    for (const char *localName : kZones) {
        const QTimeZone local(localName);
        const auto meetings = parse(body, utc("2026-03-01T00:00:00Z"), utc("2026-03-04T00:00:00Z"), local);
        // No event may be dropped for its zone, and the loop below would not notice, as it looks
        // only at what came back.
        ASSERT_EQ(meetings.size(), 6) << localName;
        // The title tells which reading an event should get, so the order does not matter. At
        // +0530, 09:00 is 03:30 UTC; the local ones differ by zone, for example 14:00 UTC under
        // New York.
        for (const Meeting &m : meetings) {
            const QString expected = m.title == u"database" ? u"2026-03-02T08:00:00Z"_qs
                                     : m.title == u"fixed"  ? u"2026-03-02T03:30:00Z"_qs
                                                            : iso(wall(u"2026-03-02 09:00"_qs, local));
            EXPECT_EQ(iso(m.start), expected) << m.title.toStdString() << " under " << localName;
        }
    }
}

TEST(IcsTimeZone, HostileDefinitionsStayBounded)
{
    // Many observances with daily rules, and events spread over centuries, read
    // through the zone: the work is capped and every event still yields.
    QStringList zone{"BEGIN:VTIMEZONE", "TZID:Busy"};
    // The start dates cycle through 1601-01-01 to 1601-01-28: 101 plus i % 28, padded to four
    // digits, gives 0101 to 0128.
    for (int i = 0; i < 200; ++i)
        zone << QStringList{"BEGIN:DAYLIGHT", QStringLiteral("DTSTART:1601%1T000000").arg(101 + i % 28, 4, 10, QChar('0')),
                            QStringLiteral("TZOFFSETFROM:+0%100").arg(i % 10), QStringLiteral("TZOFFSETTO:+0%100").arg((i + 1) % 10),
                            "RRULE:FREQ=DAILY;BYHOUR=1", "END:DAYLIGHT"};
    zone << "END:VTIMEZONE";
    QList<QStringList> events;
    // A thousand yearly series, each starting on 2 March of its own year. The window holds one 2
    // March, so each series gives at most one meeting. Those from 1700 to 2026 have begun, which
    // makes 327, and the single event brings the total to 328.
    for (int y = 1700; y < 2700; ++y)
        events << QStringList{QStringLiteral("DTSTART;TZID=Busy:") + QString::number(y) + QStringLiteral("0302T090000"), "RRULE:FREQ=YEARLY"};
    events << QStringList{"DTSTART;TZID=Busy:20260302T090000"};
    const auto meetings = parse(withZones({zone}, events), utc("2026-03-01T00:00:00Z"), utc("2026-03-04T00:00:00Z"));
    // The series that started by 2026 and the single event all land on 2 March, whatever offset they got.
    EXPECT_EQ(meetings.size(), 2026 - 1700 + 1 + 1);
}

// The test takes its wall times from each zone's own list of changes and its expectations from
// WallTime::at, so it shows where the parser's reading and that function part ways.
TEST(IcsTimeZone, DatabaseZonesPutWallTimesWhereWallTimeDoes)
{
    // Wall times on both sides of many of each zone's changes (gaps, repeated
    // hours, a skipped day, half-hour and negative daylight saving), from the
    // 1890s to where only the zone's rule tells, all read in one feed.
    const char *const zones[] = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Pacific/Apia",
                                 "America/Sao_Paulo", "Africa/Casablanca", "Europe/Dublin", "Asia/Kathmandu"};
    const QDateTime from = utc("1890-01-01T00:00:00Z"), to = utc("2090-01-01T00:00:00Z");
    for (const char *name : zones) {
        const QTimeZone zone(name);
        // If the system lacks the zone, the comparisons below would mean nothing.
        ASSERT_TRUE(zone.isValid()) << name;
        QStringList lines{"BEGIN:VCALENDAR"};
        QStringList expected;
        int n = 0;
        // The argument is a wall time counted as though it were UTC, so adding seconds is plain
        // arithmetic that no clock change disturbs. Berlin's change on 29 March 2026 is at 01:00
        // UTC; adding the old offset of 3600 gives 02:00 on the wall, and 1800 more gives 02:30,
        // inside the gap.
        const auto add = [&](qint64 wallSecs) {
            const QDateTime w = QDateTime::fromSecsSinceEpoch(wallSecs, Qt::UTC);
            lines << "BEGIN:VEVENT" << QStringLiteral("UID:%1").arg(n++)
                  << QStringLiteral("DTSTART;TZID=%1:%2").arg(QLatin1String(name), w.toString(u"yyyyMMdd'T'HHmmss"))
                  << "END:VEVENT";
            expected << iso(WallTime::at(w.date(), w.time(), zone));
        };
        const auto changes = zone.transitions(from, to);
        for (qsizetype i = 0; i < changes.size(); ++i) {
            const qint64 at = changes[i].atUtc.toSecsSinceEpoch();
            // One second before the change the old offset still holds.
            const int before = zone.offsetFromUtc(changes[i].atUtc.addSecs(-1)), after = changes[i].offsetFromUtc;
            // Every change of a tenth of the years and every jump of hours; a sample of the rest.
            if (changes[i].atUtc.date().year() % 10 != 0 && std::abs(after - before) <= 7200 && i % 5 != 0)
                continue;
            // Probing from both offsets covers the wall clock as it is left and as it is entered,
            // with one second on either side for the exact edges. Some times come up twice, such
            // as 02:30 in Berlin's spring gap, which is 1800 after 02:00 and 1800 before 03:00.
            for (int offset : {before, after})
                for (qint64 d : {-5400, -3600, -1800, -1, 0, 1, 1800, 3600, 5400, 86400})
                    add(at + offset + d);
        }
        // Adds dates independent of the changes, with month and day varied by year: 1890 gives 15
        // July at 12:30. The day never exceeds 28, so the date exists in every month.
        for (int y = 1890; y < 2090; y += 7)
            add(QDateTime(QDate(y, 1 + y % 12, 1 + y % 28), QTime(12, 30), Qt::UTC).toSecsSinceEpoch());
        lines << "END:VCALENDAR";
        // Events were added change by change, not in time order, so both lists are sorted.
        // Repeated instants stay in, so a lost duplicate still shows as a difference.
        std::sort(expected.begin(), expected.end());
        QStringList got = starts(parse(feed(lines), from, to));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << name;
    }
}
