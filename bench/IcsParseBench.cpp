// Parse and expand generated feeds of 5 MB, 1 MB and 200 KB with our parser and,
// side by side when it is installed, with libical.
#include "calendar/ICSParser.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#ifdef MIVORA_HAVE_LIBICAL
#include <libical/ical.h>
#endif

namespace {

const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
const QDateTime kFrom = kNow.addSecs(-86400);
const QDateTime kTo = kNow.addSecs(691200);

const char *kZones =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\nDTSTART:19700308T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nDTSTART:19701101T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// Writes a content line folded at 75 octets, as generators do.
void line(QByteArray &out, const QByteArray &text)
{
    qsizetype at = 0;
    bool first = true;
    while (at < text.size()) {
        const qsizetype n = std::min<qsizetype>(first ? 75 : 74, text.size() - at);
        if (!first)
            out += ' ';
        out += text.mid(at, n);
        out += "\r\n";
        at += n;
        first = false;
    }
}

QByteArray stamp(QDateTime t) { return t.toString(u"yyyyMMdd'T'HHmmss").toLatin1(); }

void eventBody(QByteArray &out, QRandomGenerator &rng, int n)
{
    const QByteArray id = QByteArray::number(n);
    line(out, "SUMMARY:Project sync " + id + " \\, weekly review");
    line(out, "ORGANIZER;CN=Ana Lopez:mailto:ana@example.com");
    for (int a = 0; a < 3; ++a)
        line(out, "ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=" +
                      QByteArray(a == 1 ? "TENTATIVE" : "ACCEPTED") + ";CN=\"Person " + QByteArray::number(a) +
                      ", Team\":mailto:p" + QByteArray::number(a) + "@example.com");
    QByteArray html = "DESCRIPTION:<p>Agenda for item " + id +
                      ":</p><ul><li>Status of the release</li><li>Open questions from the last sync\\, "
                      "and follow-ups</li></ul><p>Join Zoom Meeting: <a href=\"https://example.zoom.us/j/" +
                      QByteArray::number(rng.bounded(1000000000u)) +
                      "?pwd=abcdefABCDEF123456\">https://example.zoom.us/j/8123456789</a></p><p>Meeting ID: 812 "
                      "3456 789\\nPasscode: 424242\\nOne tap mobile: +14155551234\\,\\,8123456789#</p>"
                      "<p>-::~:~::~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:-</p>"
                      "<p>Please do not edit this section of the description.</p>";
    line(out, html);
    line(out, "LOCATION:https://example.zoom.us/j/8123456789");
    line(out, "UID:" + id + "-" + QByteArray::number(rng.generate()) + "@example.com");
    out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:This is an event reminder\r\n"
           "TRIGGER:-P0DT0H10M0S\r\nEND:VALARM\r\n";
}

QByteArray makeFeed(int singles, int weekly, int monthly, int daily)
{
    QRandomGenerator rng(42);
    QByteArray out = "BEGIN:VCALENDAR\r\nPRODID:-//Mivora//Bench//EN\r\nVERSION:2.0\r\nX-WR-TIMEZONE:Europe/Berlin\r\n";
    out += kZones;
    int n = 0;
    const QDateTime base(QDate(2022, 1, 3), QTime(9, 0));
    for (int i = 0; i < singles; ++i, ++n) {
        const QDateTime s = base.addDays(rng.bounded(4 * 365 + 200)).addSecs(1800 * rng.bounded(18));
        out += "BEGIN:VEVENT\r\n";
        line(out, "DTSTART;TZID=Europe/Berlin:" + stamp(s));
        line(out, "DTEND;TZID=Europe/Berlin:" + stamp(s.addSecs(1800)));
        eventBody(out, rng, n);
        out += "END:VEVENT\r\n";
    }
    const char *days[] = {"MO,WE,FR", "TU,TH", "MO", "WE", "FR"};
    for (int i = 0; i < weekly; ++i, ++n) {
        const QDateTime s = base.addDays(rng.bounded(3 * 365) + 365).addSecs(3600 * rng.bounded(8));
        const char *zone = i % 4 == 0 ? "America/New_York" : "Europe/Berlin";
        const QByteArray head = QByteArray(";TZID=") + zone + ":";
        out += "BEGIN:VEVENT\r\n";
        line(out, "DTSTART" + head + stamp(s));
        line(out, "DTEND" + head + stamp(s.addSecs(2700)));
        line(out, "RRULE:FREQ=WEEKLY;WKST=MO;BYDAY=" + QByteArray(days[i % 5]) + (i % 3 == 0 ? ";INTERVAL=2" : ""));
        if (i % 2 == 0)
            line(out, "EXDATE" + head + stamp(s.addDays(7)) + "," + stamp(s.addDays(14)) + "," + stamp(s.addDays(21)));
        eventBody(out, rng, n);
        out += "END:VEVENT\r\n";
        if (i % 5 == 0) {
            // A moved occurrence near now.
            const QByteArray uid = out.mid(out.lastIndexOf("UID:") + 4, out.indexOf("\r\n", out.lastIndexOf("UID:")) - out.lastIndexOf("UID:") - 4);
            QDateTime moved = s;
            while (moved < kNow.addDays(-3))
                moved = moved.addDays(7);
            out += "BEGIN:VEVENT\r\n";
            line(out, "DTSTART" + head + stamp(moved.addSecs(7200)));
            line(out, "DTEND" + head + stamp(moved.addSecs(9000)));
            line(out, "RECURRENCE-ID" + head + stamp(moved));
            line(out, "SUMMARY:Moved sync");
            line(out, "UID:" + uid);
            out += "END:VEVENT\r\n";
        }
    }
    const char *monthDays[] = {"2TU", "-1FR", "1MO", "3WE"};
    for (int i = 0; i < monthly; ++i, ++n) {
        const QDateTime s = base.addDays(rng.bounded(3 * 365)).addSecs(3600 * rng.bounded(8));
        out += "BEGIN:VEVENT\r\n";
        line(out, "DTSTART;TZID=Europe/Berlin:" + stamp(s));
        line(out, "DTEND;TZID=Europe/Berlin:" + stamp(s.addSecs(3600)));
        line(out, "RRULE:FREQ=MONTHLY;BYDAY=" + QByteArray(monthDays[i % 4]));
        eventBody(out, rng, n);
        out += "END:VEVENT\r\n";
    }
    for (int i = 0; i < daily; ++i, ++n) {
        const QDateTime s = QDateTime(QDate(2018, 1, 1), QTime(8, 0)).addDays(rng.bounded(700));
        out += "BEGIN:VEVENT\r\n";
        line(out, "DTSTART;TZID=Europe/Berlin:" + stamp(s));
        line(out, "DTEND;TZID=Europe/Berlin:" + stamp(s.addSecs(900)));
        line(out, QByteArray("RRULE:FREQ=DAILY") + (i % 2 ? ";BYDAY=MO,TU,WE,TH,FR" : "") +
                      (i % 3 == 0 ? ";UNTIL=20270101T000000Z" : ""));
        eventBody(out, rng, n);
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

const QByteArray &bigFeed()
{
    static const QByteArray feed = makeFeed(3300, 400, 200, 60);
    return feed;
}
const QByteArray &midFeed()
{
    static const QByteArray feed = makeFeed(660, 80, 40, 12);
    return feed;
}
const QByteArray &smallFeed()
{
    static const QByteArray feed = makeFeed(140, 16, 6, 4);
    return feed;
}

void runMivora(benchmark::State &state, const QByteArray &feed)
{
    const QTimeZone zone("Europe/Berlin");
    qsizetype meetings = 0;
    for (auto _ : state) {
        const auto result = ICSParser::parse(feed, kFrom, kTo, QStringLiteral("p0@example.com"), zone);
        meetings = result.meetings.size();
        benchmark::DoNotOptimize(meetings);
    }
    state.counters["meetings"] = double(meetings);
    state.counters["MB"] = double(feed.size()) / 1e6;
}

#ifdef MIVORA_HAVE_LIBICAL
void countOccurrence(icalcomponent *, struct icaltime_span *, void *data) { ++*static_cast<qsizetype *>(data); }

void runLibical(benchmark::State &state, const QByteArray &feed)
{
    icaltimezone *utc = icaltimezone_get_utc_timezone();
    const icaltimetype from = icaltime_from_timet_with_zone(kFrom.toSecsSinceEpoch(), 0, utc);
    const icaltimetype to = icaltime_from_timet_with_zone(kTo.toSecsSinceEpoch(), 0, utc);
    qsizetype meetings = 0;
    for (auto _ : state) {
        meetings = 0;
        icalcomponent *cal = icalparser_parse_string(feed.constData());
        for (icalcomponent *ev = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
            icalcomponent_foreach_recurrence(ev, from, to, countOccurrence, &meetings);
        icalcomponent_free(cal);
        benchmark::DoNotOptimize(meetings);
    }
    state.counters["meetings"] = double(meetings);
    state.counters["MB"] = double(feed.size()) / 1e6;
}
#endif

// Feeds that once cost time growing with the square of their size or expanded
// without end: daily series past the meeting cap, a link trailed by a million
// brackets, and ten thousand masters sharing one UID with moved occurrences.
QByteArray hostileFeed(int kind)
{
    QByteArray out = "BEGIN:VCALENDAR\r\n";
    if (kind == 0) {
        for (int i = 0; i < 41759; ++i)
            out += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) +
                   "\r\nDTSTART:20251201T090000Z\r\nDTEND:20251201T093000Z\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\n";
    } else if (kind == 1) {
        out += "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260310T100000Z\r\nDESCRIPTION:https://zoom.us/j/1" +
               QByteArray(1000000, ')') + "\r\nEND:VEVENT\r\n";
    } else {
        for (int i = 0; i < 10000; ++i) {
            const QByteArray day = QDate(2025, 1, 1).addDays(i % 300).toString(u"yyyyMMdd").toLatin1();
            out += "BEGIN:VEVENT\r\nUID:shared\r\nDTSTART:" + day + "T100000Z\r\nRRULE:FREQ=YEARLY\r\n"
                   "RECURRENCE-ID:" + day + "T080000Z\r\nEND:VEVENT\r\n";
        }
    }
    return out + "END:VCALENDAR\r\n";
}

void BM_Mivora_Hostile(benchmark::State &state)
{
    static const QByteArray feeds[] = {hostileFeed(0), hostileFeed(1), hostileFeed(2)};
    const QByteArray &feed = feeds[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(ICSParser::parse(feed, kFrom, kTo, std::nullopt, QTimeZone::utc()).meetings.size());
    state.counters["MB"] = double(feed.size()) / 1e6;
}
BENCHMARK(BM_Mivora_Hostile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Mivora_5MB(benchmark::State &state) { runMivora(state, bigFeed()); }
void BM_Mivora_1MB(benchmark::State &state) { runMivora(state, midFeed()); }
void BM_Mivora_200KB(benchmark::State &state) { runMivora(state, smallFeed()); }
BENCHMARK(BM_Mivora_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mivora_1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mivora_200KB)->Unit(benchmark::kMillisecond);
#ifdef MIVORA_HAVE_LIBICAL
void BM_Libical_5MB(benchmark::State &state) { runLibical(state, bigFeed()); }
void BM_Libical_1MB(benchmark::State &state) { runLibical(state, midFeed()); }
void BM_Libical_200KB(benchmark::State &state) { runLibical(state, smallFeed()); }
BENCHMARK(BM_Libical_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libical_1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libical_200KB)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char **argv)
{
    // MIVORA_BENCH_DUMP=dir writes the generated feeds for ics-dump and other tools.
    if (const QByteArray dir = qgetenv("MIVORA_BENCH_DUMP"); !dir.isEmpty()) {
        for (const auto &[name, feed] : {std::pair("feed-5mb.ics", &bigFeed()), std::pair("feed-1mb.ics", &midFeed()),
                                  std::pair("feed-200kb.ics", &smallFeed())}) {
            QFile f(QString::fromLocal8Bit(dir) + u'/' + QLatin1String(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(*feed);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
