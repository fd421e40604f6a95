/*
 * Gives the parser broken, extreme and very large calendars and checks that it comes back with the
 * usable events intact. Each hand-written input is parsed alone over the two fuzz windows, where
 * returning at all is the check, and then again with a well-formed event behind it that must
 * survive. Stored fuzz inputs go through the same two calls. The current time is fixed, so the
 * windows and the good event, one hour later, do not depend on the day the tests run.
 */
#include "IcsTestUtil.h"

#include <QDir>
#include <QFile>

using namespace IcsTest;

namespace {
const QDateTime kNow = utc("2026-03-10T09:00:00Z");

// The fuzz target's two calls: the refresh window and the feed-test window.
void parseLikeTheFuzzer(const QByteArray &body)
{
    const QTimeZone zone("Europe/Berlin");
    // From one day back to eight days ahead, with an address, so that matching the user against
    // attendees runs too. The results of both calls are dropped.
    ICSParser::parse(body, kNow.addSecs(-86400), kNow.addSecs(691200), u"sam@example.com"_qs, zone);
    // From seven days back to sixty days ahead, without an address.
    ICSParser::parse(body, kNow.addSecs(-604800), kNow.addSecs(5184000), std::nullopt, zone);
}
}  // namespace

TEST(IcsRobustness, MalformedInputDropsOnlyWhatIsBroken)
{
    // Bare events with plain LF line ends and no VCALENDAR around them, which the parser is
    // expected to read as well.
    const QByteArray good = "BEGIN:VEVENT\nUID:good\nDTSTART:20260310T100000Z\nEND:VEVENT\n";
    // Among these are blocks that never close, an END without a BEGIN, 30 February as a start, a
    // rule for the 31st of February that can never match, and series in the years 1 and 9999, at
    // the edges of four-digit years.
    const QByteArray hostile[] = {
        "BEGIN:VEVENT\nUID:open\nDTSTART:20260310T100000Z\n",
        "BEGIN:VEVENT\nDTSTART:20260310T100000Z\nRRULE:FREQ=DAILY;COUNT=2147483647;INTERVAL=999999999\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:00010101T000000Z\nRRULE:FREQ=DAILY;COUNT=2147483647;BYDAY=MO\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:00010101T000000Z\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=2;COUNT=5\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:99991231T235959Z\nRRULE:FREQ=YEARLY;INTERVAL=1\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:20260310T100000Z\nRRULE:FREQ=WEEKLY;UNTIL=20200101T000000Z\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:20260310T100000Z\nRRULE:FREQ=YEARLY;BYSETPOS=-366,366;BYDAY=-53MO,53SU\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:20260230T100000Z\nDTEND:2026\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART:20260310T100000Z\nDURATION:P99999999W\nEND:VEVENT\n",
        "BEGIN:VEVENT\nDTSTART;TZID=\"unterminated:20260310T100000\nEND:VEVENT\n",
        "END:VEVENT\nBEGIN:VALARM\nEND:VALARM\nEND:VALARM\n",
        "BEGIN:VEVENT\nBEGIN:VALARM\nBEGIN:VALARM\nEND:VEVENT\n",
    };
    // The broken text goes first, so a parser that lost its place in it would lose the good event
    // too. After the unclosed first input, the next BEGIN:VEVENT has to start a fresh event.
    for (const QByteArray &bad : hostile) {
        parseLikeTheFuzzer(bad);
        const auto meetings = parse(bad + good, kNow.addDays(-1), kNow.addDays(8));
        EXPECT_TRUE(std::any_of(meetings.begin(), meetings.end(), [](const Meeting &m) { return m.uid == u"good"; }))
            << bad.constData();
    }

    // A megabyte-long line, and one event with thousands of exclusions.
    QByteArray longLine = "BEGIN:VEVENT\nUID:long\nDTSTART:20260310T100000Z\nDESCRIPTION:";
    longLine += QByteArray(1 << 20, 'a') + "\nEND:VEVENT\n";
    EXPECT_EQ(parse(longLine, kNow.addDays(-1), kNow.addDays(8)).value(0).description->size(), 1 << 20);
    QByteArray exdates = "BEGIN:VEVENT\nUID:x\nDTSTART:20200101T100000Z\nRRULE:FREQ=DAILY\nEXDATE:";
    // Day 4999 after 1 January 2020 is 8 September 2033, the last one excluded. The window of 9
    // and 10 September therefore shows two occurrences. The list ends in a comma, so its last
    // value is empty.
    for (int i = 0; i < 5000; ++i)
        exdates += QDateTime(QDate(2020, 1, 1), QTime(10, 0), Qt::UTC).addDays(i).toString(u"yyyyMMdd'T'HHmmss'Z',").toLatin1();
    exdates += "\nEND:VEVENT\n";
    EXPECT_EQ(parse(exdates, utc("2033-09-09T00:00:00Z"), utc("2033-09-10T12:00:00Z")).size(), 2);
    EXPECT_TRUE(parse(exdates, kNow.addDays(-1), kNow.addDays(8)).isEmpty());
}

// Inputs the fuzzer found or that stress its paths, replayed in every build.
TEST(IcsRobustness, ReplaysFuzzRegressions)
{
    const QDir dir(QStringLiteral(MIVORA_SOURCE_DIR "/tests/fuzz/regressions"));
    const QStringList files = dir.entryList(QDir::Files);
    // With no files the loop would pass without having tested anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        parseLikeTheFuzzer(f.readAll());
    }
}
