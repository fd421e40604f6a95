/*
 * Turns an iCalendar body into the meetings that touch a time window, sorted by start. The bytes
 * are unfolded into one buffer, the time zone definitions in it are indexed, and each event block
 * is read into a raw event; only then are series expanded and single events placed on the UTC
 * timeline. Raw events hold views into the unfolded buffer and their times point at zones owned by
 * the Context, so both must outlive the events. The Context also carries the window and the user's
 * address, and must have its local zone set before a date is read.
 */
#include "calendar/ICSParser.h"

#include "calendar/ICSParserPrivate.h"
#include "model/WallTime.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>

using namespace IcsDetail;

namespace {

QByteArrayView trimBlanks(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
        v.chop(1);
    return v;
}

QByteArray upper(QByteArrayView v) { return v.toByteArray().toUpper(); }

// Upper-cased; the values feeds nearly always hold need no copy.
QByteArray upperToken(QByteArrayView v)
{
    // The result only wraps these literals, which last as long as the program, so it can be kept
    // without owning its bytes.
    static constexpr QByteArrayView known[] = {"ACCEPTED", "TENTATIVE", "DECLINED", "NEEDS-ACTION", "DELEGATED",
                                               "CONFIRMED", "CANCELLED", "BUSY", "FREE", "OOF"};
    for (QByteArrayView k : known)
        if (ieq(v, k))
            return QByteArray::fromRawData(k.data(), k.size());
    return upper(v);
}

// An address equal to the user's (already lower-cased), ignoring ASCII case as
// the lower-casing of addresses does.
bool sameAddress(QByteArrayView address, const QByteArray &user)
{
    // An empty user address stands for "not known" and matches nobody. The equal sizes also keep
    // user[i] in range below.
    if (user.isEmpty() || address.size() != user.size())
        return false;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const char c = address.data()[i];
        // Only A to Z are folded; bytes of multi-byte characters must match exactly.
        if ((c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c) != user[i])
            return false;
    }
    return true;
}

// The address of an ORGANIZER or ATTENDEE value, trimmed but not lower-cased.
std::optional<QByteArrayView> addressIn(QByteArrayView value)
{
    value = trimSpace(value);
    if (value.isEmpty())
        return std::nullopt;
    // The first "mailto:", in any case, ends at the first colon that has it before.
    const char *begin = value.data();
    const char *end = begin + value.size();
    for (const char *colon = findByte(begin, end, ':'); colon; colon = findByte(colon + 1, end, ':')) {
        if (colon - begin >= 6 && ieq(QByteArrayView(colon - 6, 7), "MAILTO:")) {
            const QByteArrayView rest = trimSpace(QByteArrayView(colon + 1, end));
            // A "mailto:" with nothing after it is no address, even if an "@" stands before it.
            return rest.isEmpty() ? std::nullopt : std::optional(rest);
        }
    }
    // Without "mailto:" a value counts as a bare address when it has an "@"; other kinds of URI
    // give none.
    if (findByte(begin, end, '@'))
        return value;
    return std::nullopt;
}

// Dequotes a parameter value: RFC 5545 lets quoted values hold ":", ";" and ",".
QByteArrayView paramValue(QByteArrayView v)
{
    if (!v.isEmpty() && v.front() == '"') {
        // A quote that is never closed takes the rest of the value. For "Europe/Paris" in quotes
        // the closing one is at index 13, which leaves the 12 characters between.
        const qsizetype close = v.indexOf('"', 1);
        return close < 0 ? v.sliced(1) : v.sliced(1, close - 1);
    }
    return v;
}

// Views into the line that was read, so they last no longer than its text. A parameter that is
// absent stays empty, and the last one wins when it is repeated.
struct ContentLine {
    QByteArrayView name, value, valueParam, tzid, partstat;
};

// One "NAME=value" parameter; `eq` is where its first "=" is, or null.
void readParam(QByteArrayView piece, const char *eqAt, ContentLine &out)
{
    const qsizetype eq = eqAt ? eqAt - piece.data() : -1;
    // Skips a parameter without "=", with an empty name or with an empty value, which leaves its
    // field as if it had not been given.
    if (eq <= 0 || eq == piece.size() - 1)
        return;
    const QByteArrayView name = piece.first(eq);
    const QByteArrayView value = paramValue(piece.sliced(eq + 1));
    if (ieq(name, "VALUE"))
        out.valueParam = value;
    else if (ieq(name, "TZID"))
        out.tzid = value;
    else if (ieq(name, "PARTSTAT"))
        out.partstat = value;
}

// The first of '"', ':', ';' and '=' in [p, end), or end: sixteen bytes at a
// time where the processor has the instructions.
inline const char *nextMarkup(const char *p, const char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), colon = _mm_set1_epi8(':'), semicolon = _mm_set1_epi8(';'),
                  equals = _mm_set1_epi8('=');
    // Needs sixteen readable bytes, so the load never runs past the end; it need not be aligned.
    // The mask has one bit per byte, the lowest for the first byte: matches at bytes 5 and 9 give
    // 0x220, whose five trailing zeros lead to byte 5.
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, colon)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, semicolon), _mm_cmpeq_epi8(v, equals)));
        if (const int mask = _mm_movemask_epi8(hit))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    // Takes the last bytes, fewer than sixteen, or the whole range where the block above is not
    // built.
    for (; p < end; ++p)
        if (*p == '"' || *p == ':' || *p == ';' || *p == '=')
            return p;
    return end;
}

// Splits "NAME;PARAM=VALUE...:value" at the first colon outside double quotes:
// RFC 5545 lets quoted parameter values hold ":", ";" and ",". One pass over
// the name and parameters; the value is not walked.
bool readContentLine(QByteArrayView line, ContentLine &out)
{
    // What each byte means to the walk: most mean nothing.
    const char *p = line.data();
    const char *end = p + line.size();
    const char *pieceStart = p;
    const char *eq = nullptr;
    bool first = true, quoted = false;
    out = {};
    // Each piece between separators is the name at first and a parameter after that.
    // DTSTART;TZID="A:B":20240105T090000 gives the name DTSTART, the parameter TZID="A:B" and then
    // the value, because the colon inside the quotes does not split.
    for (p = nextMarkup(p, end); p < end; p = nextMarkup(p + 1, end)) {
        const char kind = *p;
        if (kind == '"') {
            quoted = !quoted;
        } else if (kind == '=') {
            // Only the first "=" of a piece parts name from value, so a parameter value may hold
            // more of them.
            if (!eq)
                eq = p;
        } else if (!quoted) {
            const QByteArrayView piece(pieceStart, p);
            if (first)
                out.name = piece;
            else
                readParam(piece, eq, out);
            first = false;
            if (kind == ':') {
                out.value = QByteArrayView(p + 1, end);
                return true;
            }
            pieceStart = p + 1;
            eq = nullptr;
        }
    }
    // No colon outside quotes means this is no property line. `out` may be partly filled by then
    // and must not be used.
    return false;
}

bool hasBackslash(QByteArrayView v) { return !v.isEmpty() && findByte(v.data(), v.data() + v.size(), '\\'); }

// Does not check the length: the caller must know that n bytes are there. Signs and blanks count
// as non-digits and give -1, as does any other byte outside 0 to 9, so a result of 0 or more is a
// sound number.
int digits(const char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// Reads a DATE or DATE-TIME value; all-day dates lie on the local day.
std::optional<ICSParser::LocalTime> readDate(QByteArrayView value, QByteArrayView valueParam,
                                             QByteArrayView tzid, Context &ctx, bool &allDay)
{
    // Decided before a final "Z" is cut off, and set even when the value then fails to read. Eight
    // characters make a date without VALUE=DATE too.
    allDay = valueParam == QByteArrayView("DATE") || value.size() == 8;
    const bool utc = !value.isEmpty() && value.back() == 'Z';
    if (utc)
        value.chop(1);
    // The exact lengths, 8 for YYYYMMDD and 15 for YYYYMMDDTHHMMSS, are what lets the fixed
    // offsets below be read without further checks.
    if (allDay ? value.size() != 8 : value.size() != 15)
        return std::nullopt;
    const char *p = value.data();
    const int y = digits(p, 4), mo = digits(p + 4, 2), d = digits(p + 6, 2);
    if (y < 0 || mo < 0 || d < 0)
        return std::nullopt;
    const QDate date(y, mo, d);
    if (!date.isValid())
        return std::nullopt;
    ICSParser::LocalTime t;
    t.day = date.toJulianDay();
    if (allDay) {
        t.zone = ctx.localZone.get();
        // A date has no zone of its own, so any TZID is ignored and the day begins at local
        // midnight.
        t.dateOnly = true;
        return t;
    }
    if (p[8] != 'T')
        return std::nullopt;
    const int h = digits(p + 9, 2), mi = digits(p + 11, 2), s = digits(p + 13, 2);
    // A second of 60 is refused too, which makes the whole value unreadable.
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    // Seconds on the wall clock since midnight: 090530 gives 32400 + 300 + 30 = 32730. Turning
    // them into UTC is left to toUtcMs().
    t.secs = h * 3600 + mi * 60 + s;
    // A null zone means UTC, and a final "Z" wins over a TZID. The other pointers belong to the
    // Context and are good only while it lives.
    t.zone = utc ? nullptr : (tzid.isEmpty() ? ctx.localZone.get() : ctx.zoneFor(tzid));
    return t;
}

// A property value with its escapes resolved only when it has any.
QByteArrayView plainValue(QByteArrayView v, QByteArray &storage)
{
    // The result points either into `v` or into `storage`, so the caller has to keep both until it
    // is done with the view.
    if (!hasBackslash(v))
        return v;
    storage = ICSParser::unescapeText(v);
    return storage;
}

template <typename Fn>
void forEachListItem(QByteArrayView v, Fn fn)
{
    qsizetype from = 0;
    // The "<=" lets an empty value and a trailing comma each give one empty item. "a,b" calls fn
    // at offsets 0 and 2 and then stops with `from` at 4. Callers rely on readDate() to refuse the
    // empty ones.
    while (from <= v.size()) {
        qsizetype comma = v.indexOf(',', from);
        if (comma < 0)
            comma = v.size();
        fn(trimBlanks(v.sliced(from, comma - from)));
        from = comma + 1;
    }
}

// Reads one VEVENT's own lines (nested components already left out).
class EventReader {
public:
    explicit EventReader(Context &ctx) : ctx_(ctx) {}

    // Switching on the length first means a name is compared only with the properties of that
    // length. Properties may come in any order; a repeated single value replaces the earlier one,
    // while RDATE, EXDATE and ATTENDEE add up. Text fields are stored with their escapes, to be
    // resolved only for events that become meetings.
    void line(QByteArrayView text)
    {
        ContentLine cl;
        if (!readContentLine(text, cl))
            return;
        QByteArray storage;
        const QByteArrayView name = cl.name;
        const QByteArrayView value = cl.value;
        bool allDay = false;
        switch (name.size()) {
        case 3:
            if (ieq(name, "UID")) {
                QByteArray uid = unescaped(value);
                // An empty UID leaves the field empty, which makes MeetingSource derive an id from
                // the event's content.
                if (!uid.isEmpty())
                    ev.uid = std::move(uid);
            } else if (ieq(name, "URL")) {
                ev.url = value;
            }
            return;
        case 5:
            if (ieq(name, "DTEND")) {
                ev.end = readDate(plainValue(value, storage), cl.valueParam, cl.tzid, ctx_, allDay);
                // The raw text is kept beside the parsed time because the derived id is hashed
                // from it.
                ev.endText = value;
            } else if (ieq(name, "RRULE")) {
                ev.rrule = value;
            } else if (ieq(name, "RDATE")) {
                const bool period = cl.valueParam == QByteArrayView("PERIOD");
                forEachListItem(plainValue(value, storage), [&](QByteArrayView item) {
                    if (period)
                        readPeriod(item, cl.tzid);
                    else if (auto t = readDate(item, cl.valueParam, cl.tzid, ctx_, allDay))
                        ev.rdates.push_back({*t, std::nullopt});
                });
            }
            return;
        case 6:
            if (ieq(name, "EXDATE")) {
                forEachListItem(plainValue(value, storage), [&](QByteArrayView item) {
                    if (auto t = readDate(item, cl.valueParam, cl.tzid, ctx_, allDay))
                        ev.exdates.push_back(*t);
                });
            } else if (ieq(name, "STATUS")) {
                // Upper-cased here so that the plain comparison with "CANCELLED" in parse() holds
                // for any spelling.
                status = upperToken(trimBlanks(plainValue(value, storage)));
                ev.status = *status;
            }
            return;
        case 7:
            if (ieq(name, "DTSTART")) {
                ev.start = readDate(plainValue(value, storage), cl.valueParam, cl.tzid, ctx_, allDay);
                ev.startText = value;
                // Only DTSTART decides whether the event is all-day; the form of DTEND has no say.
                if (ev.start && allDay)
                    ev.allDay = true;
            } else if (ieq(name, "SUMMARY")) {
                ev.summary = value;
            }
            return;
        case 8:
            if (ieq(name, "LOCATION")) {
                ev.location = value;
            } else if (ieq(name, "ATTENDEE")) {
                // Only the user's own address is ever compared: others are not kept.
                if (const auto address = addressIn(plainValue(value, storage)))
                    attendees.push_back({sameAddress(*address, ctx_.userEmail) ? ctx_.userEmail : QByteArray(),
                                         upperToken(cl.partstat.isEmpty() ? "NEEDS-ACTION" : cl.partstat)});
            } else if (ieq(name, "DURATION")) {
                if (auto d = ICSParser::parseDuration(trimBlanks(plainValue(value, storage)))) {
                    // Set only when the duration reads, so parse() treats an unreadable one as
                    // absent and falls back to a default length.
                    ev.durationDays = d->first;
                    ev.durationSecs = d->second;
                }
            }
            return;
        case 9:
            if (ieq(name, "ORGANIZER")) {
                const auto address = addressIn(plainValue(value, storage));
                // Three states: no value when there is no readable address, an empty one when the
                // organizer is someone else, and the user's address when it is the user.
                organizer = !address ? std::nullopt
                                     : std::optional(sameAddress(*address, ctx_.userEmail) ? ctx_.userEmail : QByteArray());
            }
            return;
        case 11:
            if (ieq(name, "DESCRIPTION"))
                ev.description = value;
            return;
        case 13:
            if (ieq(name, "RECURRENCE-ID")) {
                ev.recurrenceId = readDate(plainValue(value, storage), cl.valueParam, cl.tzid, ctx_, allDay);
            }
            return;
        case 26:
            if (ieq(name, "X-MICROSOFT-CDO-BUSYSTATUS"))
                busy = upperToken(trimBlanks(plainValue(value, storage)));
            return;
        case 30:
            if (ieq(name, "X-MICROSOFT-CDO-INTENDEDSTATUS"))
                intended = upperToken(trimBlanks(plainValue(value, storage)));
            return;
        default:
            return;
        }
    }

    // To be called once the block is complete, before `ev` is moved out: the answer depends on
    // attendees, organizer and status together, and their lines may come in any order.
    void finish(const std::optional<QByteArray> &userEmail)
    {
        ev.participation = ICSParser::resolveParticipation(attendees, organizer, userEmail, status, busy, intended);
    }

    ICSParser::RawEvent ev;

private:
    // "start/end" or "start/duration"; the occurrence lasts until that end.
    void readPeriod(QByteArrayView item, QByteArrayView tzid)
    {
        // Without a slash the whole item is the start. The empty rest then reads as no date, and
        // the occurrence is added without an end of its own.
        const qsizetype slash = item.indexOf('/');
        bool allDay = false;
        const auto start = readDate(item.first(slash < 0 ? item.size() : slash), {}, tzid, ctx_, allDay);
        if (!start || allDay)
            return;
        const QByteArrayView rest = slash < 0 ? QByteArrayView() : item.sliced(slash + 1);
        std::optional<qint64> endMs;
        if (!rest.isEmpty() && (rest.front() == 'P' || rest.front() == '+' || rest.front() == '-')) {
            // Days are added on the calendar before the conversion and seconds after it as elapsed
            // time. Across a clock change P1D therefore ends at the same wall time, while PT24H
            // ends exactly 24 hours later.
            if (const auto d = ICSParser::parseDuration(rest))
                endMs = toUtcMs({start->day + d->first, start->secs, start->zone}) + d->second * 1000;
        } else if (const auto end = readDate(rest, {}, tzid, ctx_, allDay); end && !allDay) {
            endMs = toUtcMs(*end);
        }
        // A sound start with an end that does not read lasts as the event does;
        // an end before its start makes it no period at all.
        if (!endMs || *endMs >= toUtcMs(*start))
            ev.rdates.push_back({*start, endMs});
    }

    // Without escapes the text itself, not a copy: events live only while it does.
    static QByteArray unescaped(QByteArrayView v)
    {
        return hasBackslash(v) ? ICSParser::unescapeText(v) : QByteArray::fromRawData(v.data(), v.size());
    }

    Context &ctx_;
    std::vector<ICSParser::Attendee> attendees;
    std::optional<QByteArray> organizer, status, busy, intended;
};

// Calls fn(line) for every line of unfolded text; fn returns false to stop.
template <typename Fn>
void forEachLine(QByteArrayView text, Fn fn)
{
    const char *p = text.data();
    const char *end = p + text.size();
    for (;;) {
        // Text that ends in a line break gives one more, empty, line, and empty text gives a
        // single empty one.
        const char *nl = p == end ? nullptr : findByte(p, end, '\n');
        if (!fn(QByteArrayView(p, nl ? nl : end)) || !nl)
            return;
        p = nl + 1;
    }
}

// A "BEGIN:" or "END:" line and the component it names.
struct Marker {
    bool begin = false, end = false;
    QByteArrayView name;
};

// The first letter rules out other lines before a prefix is compared. A bare "BEGIN:" or "END:"
// without a name is not a marker and passes as an ordinary line.
Marker markerOf(QByteArrayView line)
{
    const char c = line.isEmpty() ? 0 : upperAscii(line.front());
    if (c != 'B' && c != 'E')
        return {};
    if (line.size() > 6 && ieq(line.first(6), "BEGIN:"))
        return {true, false, line.sliced(6)};
    if (line.size() > 4 && ieq(line.first(4), "END:"))
        return {false, true, line.sliced(4)};
    return {};
}

// Splits the unfolded text into VEVENT blocks and reads each one. Lines of
// components nested in an event (VALARM and the like) are not the event's.
template <typename Fn>
void forEachEvent(QByteArrayView text, Context &ctx, Fn fn)
{
    std::optional<EventReader> open;
    // How many nested components are open inside the event. Lines are handed to the reader only at
    // depth 0, so the DESCRIPTION of an alarm cannot replace the event's own.
    int depth = 0;
    forEachLine(text, [&](QByteArrayView line) {
        const Marker m = markerOf(line);
        if (m.begin && ieq(m.name, "VEVENT")) {
            open.emplace(ctx);  // a block left open is discarded
            depth = 0;
            return true;
        }
        if (!open)
            return true;
        // Closes the event at any depth, so a nested component that was never ended cannot swallow
        // the events after it. An event still open when the text ends is never reported.
        if (m.end && ieq(m.name, "VEVENT")) {
            // Called before the reset, as fn may move the event out of the reader.
            fn(*open);
            open.reset();
            return true;
        }
        if (m.begin)
            ++depth;
        else if (m.end && depth > 0)
            --depth;
        else if (depth == 0)
            open->line(line);
        return true;
    });
}

// Removes folds; `zoneBlocks`, when given, gets where the body of each
// "BEGIN:VTIMEZONE" line starts, so no second walk over a large feed is needed.
QByteArray unfoldNotingZones(QByteArrayView text, std::vector<qsizetype> *zoneBlocks)
{
    static constexpr QByteArrayView zoneBegin("BEGIN:VTIMEZONE");
    // Never longer than the text: written in place, without growing.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *const start = out.data();
    char *w = start;
    char *lineStart = start;
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const char *nl = findByte(p, end, '\n');
        // A carriage return is dropped only directly before the line feed; elsewhere it stays part
        // of the text.
        const char *lineEnd = !nl ? end : (nl > p && nl[-1] == '\r') ? nl - 1 : nl;
        std::memcpy(w, p, size_t(lineEnd - p));
        w += lineEnd - p;
        if (!nl)
            break;
        p = nl + 1;
        // The line break is written only after this look at the next byte, so a fold leaves no
        // trace in the output and the line goes on growing from lineStart.
        if (p < end && (*p == ' ' || *p == '\t')) {
            ++p;  // a continuation: joined without its one blank
            continue;
        }
        // Compared once the line is complete, so a folded marker is recognised too. The position
        // is that of the byte after the line break about to be written: a marker at the very start
        // is 15 bytes long and notes 16.
        if (zoneBlocks && QByteArrayView(lineStart, w) == zoneBegin)
            zoneBlocks->push_back(w + 1 - start);
        *w++ = '\n';
        lineStart = w;
    }
    out.truncate(w - start);
    // Text ending in a line break has one more, empty, line.
    return out;
}
}  // namespace

// --- context ----------------------------------------------------------------

void Context::setLocal(const QTimeZone &zone)
{
    // An invalid zone falls back to UTC. Times read earlier point at the Zone replaced on the next
    // line, so this has to run before any date is read.
    local = zone.isValid() ? zone : QTimeZone::utc();
    localZone = std::make_unique<Zone>(local);
}

// Expects the starts in ascending order, as unfolding notes them. It only records where each
// definition lies; a definition is parsed when zoneFor() first needs it.
void Context::collectDefinitions(QByteArrayView text, const std::vector<qsizetype> &blockStarts)
{
    static constexpr QByteArrayView end("\nEND:VTIMEZONE");
    qsizetype from = 0;
    for (const qsizetype start : blockStarts) {
        // Limits how many definitions one feed can register; those after that are not looked at.
        if (definitions.size() >= 512)
            return;
        // A "BEGIN:VTIMEZONE" inside a block is that block's.
        if (start < from)
            continue;
        from = start;
        const qsizetype close = text.indexOf(end, from);
        const QByteArrayView block = text.sliced(from, (close < 0 ? text.size() : close) - from);
        // The block's own TZID line, outside its observances.
        forEachLine(block, [&](QByteArrayView line) {
            // The first nested component ends the search, so a TZID has to stand before the
            // observances to count.
            if (markerOf(line).begin)
                return false;
            if (line.size() <= 5 || !ieq(line.first(5), "TZID:"))
                return true;
            QByteArray storage;
            const QByteArray id = trimBlanks(plainValue(line.sliced(5), storage)).toByteArray();
            // When two blocks name the same zone, the first one stays.
            if (!definitions.contains(id))
                definitions.insert(id, block);
            return false;
        });
        // A block that is never closed runs to the end of the text, so nothing can follow it.
        if (close < 0)
            return;
        from = close + end.size();
    }
}

// Tries the system's zones, then Windows names, then the feed's own definition, and at last the
// local zone. A name the system knows thus follows the system's rules even if the feed defines it
// as well. The result is cached, the fallback included, so a name is looked up once. The Zone is
// held by pointer, so addresses handed out stay valid as the table grows.
const Zone *Context::zoneFor(QByteArrayView tzid)
{
    auto it = zones.find(tzid);
    if (it != zones.end())
        return it->second.get();
    // A hostile feed could name endless zones; past a few hundred they all read as local.
    if (zones.size() >= 512)
        return localZone.get();
    const QByteArray id = tzid.toByteArray();
    QTimeZone zone(id);
    if (!zone.isValid()) {
        const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
        if (!iana.isEmpty())
            zone = QTimeZone(iana);
    }
    std::unique_ptr<Zone> made;
    if (zone.isValid()) {
        made = std::make_unique<Zone>(zone);
    } else if (const auto def = definitions.constFind(id); def != definitions.cend()) {
        if (auto defined = readFeedZone(*def, *this))
            made = std::make_unique<Zone>(std::move(defined));
    }
    if (!made)
        made = std::make_unique<Zone>(local);
    return zones.emplace(id, std::move(made)).first->second.get();
}

namespace {
// "+HHMM" or "+HHMMSS", under a day either way.
std::optional<int> readUtcOffset(QByteArrayView v)
{
    v = trimBlanks(v);
    // Only the signed forms of 5 or 7 characters pass, which also bounds the digit reads below.
    // "-0530" gives -(18000 + 1800) = -19800 seconds.
    if ((v.size() != 5 && v.size() != 7) || (v.front() != '+' && v.front() != '-'))
        return std::nullopt;
    const int h = digits(v.data() + 1, 2), m = digits(v.data() + 3, 2), sec = v.size() == 7 ? digits(v.data() + 5, 2) : 0;
    if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59)
        return std::nullopt;
    const int secs = h * 3600 + m * 60 + sec;
    return v.front() == '-' ? -secs : secs;
}
}  // namespace

// Collects STANDARD and DAYLIGHT blocks, each judged at its END line because its properties may
// come in any order. Gives null when none is usable, upon which zoneFor() takes the local zone.
std::unique_ptr<FeedZone> IcsDetail::readFeedZone(QByteArrayView block, Context &ctx)
{
    // Bounds on what one definition may hold; real ones have a handful.
    constexpr size_t kMaxObservances = 64;
    constexpr size_t kMaxOnsets = 1000;
    std::vector<FeedZone::Observance> observances;
    // One observance while it is being read. The offsets stay optional to tell a missing or
    // unreadable one from zero, and added onsets wait here until the old offset is known.
    struct Reading {
        FeedZone::Observance o;
        bool hasStart = false;
        std::optional<int> from, to;
        std::vector<ICSParser::LocalTime> added;
    };
    std::optional<Reading> open;
    int depth = 0;
    size_t onsets = 0;
    forEachLine(block, [&](QByteArrayView line) {
        const Marker m = markerOf(line);
        if (m.begin && !open && depth == 0 && (ieq(m.name, "STANDARD") || ieq(m.name, "DAYLIGHT"))) {
            open.emplace();
            return true;
        }
        if (m.begin) {
            ++depth;
            return true;
        }
        // Ends a nested or unrelated component. Only at depth 0 does an END line reach the code
        // below and close the observance, whatever name it carries.
        if (m.end && depth > 0) {
            --depth;
            return true;
        }
        if (!open)
            return true;
        if (m.end) {
            // An observance needs its onset and the offset it moves to.
            if (open->hasStart && open->to && observances.size() < kMaxObservances) {
                FeedZone::Observance &o = open->o;
                o.offsetTo = *open->to;
                // Without a readable old offset the new one stands in, as if the clock did not
                // move at this onset.
                o.offsetFrom = open->from.value_or(*open->to);
                for (const ICSParser::LocalTime &t : open->added) {
                    // The count runs over the whole definition, not per observance, so many blocks
                    // cannot multiply the limit.
                    if (onsets++ >= kMaxOnsets)
                        break;
                    // Onsets are stored in UTC seconds. A local one is read at the offset in force
                    // before it: 02:00 with an old offset of 3600 becomes 01:00 UTC.
                    o.onsets.push_back(t.zone ? t.wallSecs() - o.offsetFrom : t.wallSecs());
                }
                observances.push_back(std::move(o));
            }
            open.reset();
            return true;
        }
        ContentLine cl;
        if (!readContentLine(line, cl))
            return true;
        bool allDay = false;
        if (ieq(cl.name, "DTSTART")) {
            // No TZID is passed on, so reading a definition never leads back into zoneFor(). A
            // bare date is not accepted as an onset.
            if (const auto t = readDate(trimBlanks(cl.value), cl.valueParam, {}, ctx, allDay); t && !allDay) {
                open->o.startDay = t->day;
                open->o.startSecs = t->secs;
                open->hasStart = true;
            }
        } else if (ieq(cl.name, "TZOFFSETFROM")) {
            open->from = readUtcOffset(cl.value);
        } else if (ieq(cl.name, "TZOFFSETTO")) {
            open->to = readUtcOffset(cl.value);
        } else if (ieq(cl.name, "RRULE")) {
            // Copied, so the rule does not depend on the text of the feed.
            open->o.rrule = cl.value.toByteArray();
        } else if (ieq(cl.name, "RDATE") && open->added.size() < kMaxOnsets) {
            // Local onsets carry a zone (read at the observance's old offset); UTC ones none.
            forEachListItem(cl.value, [&](QByteArrayView item) {
                if (auto t = readDate(item, cl.valueParam, {}, ctx, allDay))
                    open->added.push_back(*t);
            });
        }
        return true;
    });
    if (observances.empty())
        return nullptr;
    // Zones built from the feed share one budget that lives in the Context, which therefore has to
    // outlive them.
    return std::make_unique<FeedZone>(std::move(observances), &ctx.zoneBudget);
}

qint64 IcsDetail::toUtcMs(const ICSParser::LocalTime &t)
{
    return t.zone ? t.zone->toUtcMs(t.day, t.secs) : t.wallSecs() * 1000;
}

QDate IcsDetail::dateOf(const ICSParser::LocalTime &t) { return QDate::fromJulianDay(t.day); }

// --- meetings ---------------------------------------------------------------

void MeetingSource::prepare()
{
    // Runs once per event, when its first meeting is made. Occurrences of a series share the texts
    // and the link, and an event outside the window never pays for them.
    if (prepared_)
        return;
    prepared_ = true;
    const auto text = [](QByteArrayView v) { return QString::fromUtf8(ICSParser::unescapeText(v)); };
    if (!event_.uid.isEmpty()) {
        uid_ = QString::fromUtf8(event_.uid);
    } else {
        // The same feed gives the same id, so a dismissal or a finished countdown sticks.
        static const QUuid ns = QUuid::fromString(u"6b1d3f5e-2a9c-4e57-9a0f-0c2d8e1b7a44");
        // The parts are single unfolded lines and hold no line break, so joining them with one
        // keeps different splits of the same characters from giving the same key.
        QByteArray key = event_.startText.toByteArray();
        key += '\n';
        key += event_.summary.toByteArray();
        key += '\n';
        key += event_.endText.toByteArray();
        uid_ = QUuid::createUuidV5(ns, key).toString(QUuid::WithoutBraces);
    }
    title_ = event_.summary.isEmpty() ? QString() : text(event_.summary);
    if (title_.isEmpty())
        title_ = QStringLiteral("Meeting");
    if (!event_.location.isEmpty()) {
        // A value can be empty once its escapes are resolved, a lone backslash for example; it
        // then counts as not given.
        location_ = text(event_.location);
        if (location_->isEmpty())
            location_.reset();
    }
    if (!event_.description.isEmpty()) {
        description_ = text(event_.description);
        if (description_->isEmpty())
            description_.reset();
    }
    QStringList parts;
    if (!event_.url.isEmpty()) {
        // An address that is not http or https is left out of the text searched for a link.
        if (auto url = ICSParser::parseHTTPURL(ICSParser::unescapeText(event_.url)))
            parts.append(url->toString(QUrl::FullyEncoded));
    }
    if (location_)
        parts.append(*location_);
    if (description_)
        parts.append(*description_);
    if (!parts.isEmpty())
        link_ = Meeting::extractMeetingURL(parts.join(QLatin1Char('\n')));
}

Meeting MeetingSource::make(qint64 startMs, qint64 endMs, bool isRecurring)
{
    prepare();
    Meeting m;
    m.uid = uid_;
    m.start = QDateTime::fromMSecsSinceEpoch(startMs, Qt::UTC);
    m.end = QDateTime::fromMSecsSinceEpoch(endMs, Qt::UTC);
    // Names one occurrence: uid "a" starting at 1700000000000 ms gives "a@1700000000". parse()
    // drops duplicates by this id, so starts within the same second of one uid count as the same
    // meeting.
    m.id = uid_ + QLatin1Char('@') + QString::number(startMs / 1000);
    m.title = title_;
    m.location = location_;
    m.description = description_;
    m.meetingURL = link_;
    m.isRecurring = isRecurring;
    m.participation = event_.participation;
    m.isAllDay = event_.allDay;
    return m;
}

// --- entry point ------------------------------------------------------------

ICSParser::Result ICSParser::parse(QByteArrayView body, const QDateTime &windowStart, const QDateTime &windowEnd,
                                   const std::optional<QString> &userEmail, const QTimeZone &localZone)
{
    Result result;
    // Tested before the body is copied, so an oversized one costs no memory here.
    if (body.size() > maxPayloadBytes) {
        result.error = ParseError::payloadTooLarge;
        return result;
    }
    // Folds are mended on bytes first, so a fold inside a multi-byte character is no error.
    std::vector<qsizetype> zoneBlocks;
    const QByteArray text = unfoldNotingZones(body, &zoneBlocks);
    if (!QByteArrayView(text).isValidUtf8()) {
        result.error = ParseError::notUTF8;
        return result;
    }

    // The order matters: the local zone and the definitions have to be in place before the events
    // are read, since their dates resolve zones on the way. `text` and `ctx` must both stay until
    // the meetings are made.
    Context ctx;
    ctx.setLocal(localZone);
    ctx.collectDefinitions(text, zoneBlocks);
    ctx.windowStartMs = windowStart.toMSecsSinceEpoch();
    ctx.windowEndMs = windowEnd.toMSecsSinceEpoch();

    std::optional<QByteArray> email;
    // Trimmed and lower-cased, the form sameAddress() expects of the user's side.
    if (userEmail)
        email = trimSpace(QByteArrayView(userEmail->toUtf8())).toByteArray().toLower();
    ctx.userEmail = email.value_or(QByteArray());

    std::vector<RawEvent> events;
    // Events are gathered first and expanded later, because a moved occurrence may stand before or
    // after its series in the feed.
    forEachEvent(text, ctx, [&](EventReader &reader) {
        reader.finish(email);
        events.push_back(std::move(reader.ev));
    });

    // Moved and cancelled occurrences: the local days they take from their
    // series, by uid, indexed once so a feed of many masters stays linear.
    QHash<QByteArray, std::vector<QDate>> overrideDays;
    // Cancelled overrides count here as well: they take their day from the series and are then
    // skipped below, which is how a single cancelled occurrence disappears. The day is the local
    // one, whatever zone the RECURRENCE-ID was written in.
    for (const RawEvent &ev : events)
        if (ev.recurrenceId && !ev.uid.isEmpty())
            overrideDays[ev.uid].push_back(QDate::fromJulianDay(ctx.localZone->dayOf(toUtcMs(*ev.recurrenceId))));
    for (std::vector<QDate> &days : overrideDays) {
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
    }
    static const std::vector<QDate> noDays;

    // Coarse bounds in wall seconds: no zone is more than a day off UTC.
    const qint64 slack = 2 * kDaySecs;
    const qint64 lowWall = ctx.windowStartMs / 1000 - slack;
    const qint64 highWall = ctx.windowEndMs / 1000 + slack;

    QList<Meeting> all;
    for (const RawEvent &ev : events) {
        // Counts before duplicates are removed and stops the work early. The same test after the
        // loop covers what the last event added. An error leaves the result without meetings, as
        // they are moved into it only at the end.
        if (all.size() > maxMeetings) {
            result.error = ParseError::tooManyMeetings;
            return result;
        }
        if (ev.status == "CANCELLED" || !ev.start)
            continue;
        MeetingSource source(ev);
        // RDATE alone makes a series too, even without a rule.
        if (ev.rrule || !ev.rdates.empty()) {
            const auto it = ev.uid.isEmpty() ? overrideDays.cend() : overrideDays.constFind(ev.uid);
            expandRecurrence(source, it == overrideDays.cend() ? noDays : *it, ctx, all);
            continue;
        }
        const qint64 startWall = ev.start->wallSecs();
        // These two tests use plain wall seconds and spare a zone conversion for events far from
        // the window. They only discard; the exact tests in UTC follow.
        if (startWall > highWall)
            continue;
        if (ev.end && ev.end->wallSecs() < lowWall && startWall < lowWall)
            continue;
        const qint64 startMs = toUtcMs(*ev.start);
        if (startMs > ctx.windowEndMs)
            continue;
        // DTEND comes first, then DURATION, then one day for an all-day event and one hour for any
        // other. The day is added on the calendar, so an all-day event ends at the next local
        // midnight even when a clock change makes it 23 or 25 hours long.
        qint64 endMs;
        if (ev.end)
            endMs = toUtcMs(*ev.end);
        else if (ev.durationSecs)
            endMs = toUtcMs({ev.start->day + ev.durationDays, ev.start->secs, ev.start->zone}) + *ev.durationSecs * 1000;
        else if (ev.allDay)
            endMs = toUtcMs({ev.start->day + 1, ev.start->secs, ev.start->zone});
        else
            endMs = startMs + 3600 * 1000;
        // Both edges belong to the window: a meeting that ends exactly at its start or begins
        // exactly at its end is kept.
        if (endMs >= ctx.windowStartMs)
            all.append(source.make(startMs, endMs, false));
    }
    if (all.size() > maxMeetings) {
        result.error = ParseError::tooManyMeetings;
        return result;
    }

    QSet<QString> seen;
    seen.reserve(all.size());
    for (Meeting &m : all) {
        // The first meeting with an id stays, in the order of the feed.
        if (seen.contains(m.id))
            continue;
        seen.insert(m.id);
        result.meetings.append(std::move(m));
    }
    sortByStart(result.meetings);
    return result;
}

void ICSParser::sortByStart(QList<Meeting> &meetings)
{
    // Keys read once, ties kept in order by their index; each meeting moves once.
    std::vector<std::pair<qint64, qsizetype>> order;
    order.reserve(size_t(meetings.size()));
    for (qsizetype i = 0; i < meetings.size(); ++i)
        order.emplace_back(meetings[i].start.toMSecsSinceEpoch(), i);
    // Pairs compare by start and then by index, which makes the result stable. Starts of 20, 10
    // and 10 sort to (10,1), (10,2), (20,0).
    std::sort(order.begin(), order.end());
    QList<Meeting> sorted;
    sorted.reserve(meetings.size());
    for (const auto &entry : order)
        sorted.append(std::move(meetings[entry.second]));
    meetings = std::move(sorted);
}

// --- lines and values -------------------------------------------------------

QByteArray ICSParser::unfold(QByteArrayView text) { return unfoldNotingZones(text, nullptr); }

QList<QByteArray> ICSParser::unfoldLines(QByteArrayView text)
{
    const QByteArray joined = unfold(text);
    QList<QByteArray> lines = joined.split('\n');
    if (!text.isEmpty() && text.back() == '\n' && (lines.isEmpty() || !lines.back().isEmpty()))
        lines.append(QByteArray());
    return lines;
}

QByteArray ICSParser::unescapeText(QByteArrayView value)
{
    QByteArray out;
    out.reserve(value.size());
    qsizetype from = 0;
    while (from < value.size()) {
        const qsizetype slash = value.indexOf('\\', from);
        if (slash < 0) {
            out.append(value.sliced(from));
            break;
        }
        // Plain stretches are copied whole, and the result is never longer than the input, so the
        // reserved space is enough.
        out.append(value.sliced(from, slash - from));
        if (slash + 1 >= value.size())
            break;  // a backslash that ends the value is dropped
        const char n = value[slash + 1];
        out.append(n == 'n' || n == 'N' ? '\n' : n);
        // Skips the backslash and its character together, so an escaped backslash followed by "n"
        // yields a backslash and an "n", not a line break. Characters other than "n" and "N" stand
        // for themselves.
        from = slash + 2;
    }
    return out;
}

std::optional<QUrl> ICSParser::parseHTTPURL(QByteArrayView value)
{
    const QUrl url(QString::fromUtf8(trimBlanks(value)));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;
    return url;
}

// Returns a lower-cased copy, so it can be kept after the value is gone, unlike the view from
// addressIn().
std::optional<QByteArray> ICSParser::emailAddress(QByteArrayView value)
{
    if (const auto address = addressIn(value))
        return address->toByteArray().toLower();
    return std::nullopt;
}

ICSParser::ParsedDate ICSParser::parseDate(QByteArrayView value, QByteArrayView valueParam, QByteArrayView tzid,
                                           const QTimeZone &localZone)
{
    // This Context knows no feed definitions, so a TZID that is neither a system nor a Windows
    // name reads as the local zone. It has to live until the conversion below, which follows the
    // zone pointer.
    Context ctx;
    ctx.setLocal(localZone);
    ParsedDate out;
    if (auto t = readDate(value, valueParam, tzid, ctx, out.allDay))
        out.date = QDateTime::fromMSecsSinceEpoch(toUtcMs(*t), Qt::UTC);
    return out;
}

// Returns days and seconds apart so that callers can add days on the calendar and seconds as
// elapsed time. "P1DT1H30M" gives (1, 5400).
std::optional<std::pair<qint64, qint64>> ICSParser::parseDuration(QByteArrayView v)
{
    int sign = 1;
    if (!v.isEmpty() && (v.front() == '+' || v.front() == '-')) {
        sign = v.front() == '-' ? -1 : 1;
        v = v.sliced(1);
    }
    // The shortest form is "P1D", three characters; the letters are accepted in upper case only.
    if (v.size() < 3 || v.front() != 'P')
        return std::nullopt;
    qint64 days = 0, secs = 0;
    bool time = false, any = false;
    qint64 number = -1;
    for (qsizetype i = 1; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            number = (number < 0 ? 0 : number) * 10 + (c - '0');
            // Checked after every digit, so the number cannot overflow however many digits follow.
            if (number > 100000000)
                return std::nullopt;
            continue;
        }
        // "T" is taken once and not in the middle of a number. After it "M" means minutes; before
        // it "M" is refused, so a duration in months does not read.
        if (c == 'T' && !time && number < 0) {
            time = true;
            continue;
        }
        if (number < 0)
            return std::nullopt;
        if (!time && c == 'W')
            days += number * 7;
        else if (!time && c == 'D')
            days += number;
        else if (time && c == 'H')
            secs += number * 3600;
        else if (time && c == 'M')
            secs += number * 60;
        else if (time && c == 'S')
            secs += number;
        else
            return std::nullopt;
        // Back to "no digits yet", so that a second unit letter without a number is refused.
        number = -1;
        any = true;
    }
    // Digits left without a unit, as in "P1DT5", make the whole value unreadable.
    if (!any || number >= 0)
        return std::nullopt;
    // The sign applies to both parts: "-P1DT2H" gives (-1, -7200).
    return std::pair(sign * days, sign * secs);
}
