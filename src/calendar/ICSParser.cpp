#include "calendar/ICSParser.h"

#include "calendar/ICSParserPrivate.h"
#include "model/WallTime.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cstring>

using namespace IcsDetail;

namespace {

bool ieq(QByteArrayView a, const char *b)
{
    const qsizetype n = qsizetype(std::strlen(b));
    return a.size() == n && qstrnicmp(a.data(), n, b, n) == 0;
}

QByteArrayView trimBlanks(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t'))
        v.chop(1);
    return v;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

QByteArrayView trimSpace(QByteArrayView v)
{
    while (!v.isEmpty() && isSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isSpace(v.back()))
        v.chop(1);
    return v;
}

QByteArray upper(QByteArrayView v) { return v.toByteArray().toUpper(); }

// Dequotes a parameter value: RFC 5545 lets quoted values hold ":", ";" and ",".
QByteArrayView paramValue(QByteArrayView v)
{
    if (!v.isEmpty() && v.front() == '"') {
        const qsizetype close = v.indexOf('"', 1);
        return close < 0 ? v.sliced(1) : v.sliced(1, close - 1);
    }
    return v;
}

struct ContentLine {
    QByteArrayView name, value, valueParam, tzid, partstat;
};

bool readContentLine(QByteArrayView line, ContentLine &out)
{
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon < 0)
        return false;
    out = {};
    out.value = line.sliced(colon + 1);
    const QByteArrayView head = line.first(colon);
    qsizetype pieceStart = 0;
    bool first = true;
    quoted = false;
    for (qsizetype i = 0; i <= head.size(); ++i) {
        if (i < head.size()) {
            if (head[i] == '"')
                quoted = !quoted;
            if (head[i] != ';' || quoted)
                continue;
        }
        const QByteArrayView piece = head.sliced(pieceStart, i - pieceStart);
        pieceStart = i + 1;
        if (first) {
            out.name = piece;
            first = false;
            continue;
        }
        const qsizetype eq = piece.indexOf('=');
        if (eq <= 0 || eq == piece.size() - 1)
            continue;
        const QByteArrayView name = piece.first(eq);
        const QByteArrayView value = paramValue(piece.sliced(eq + 1));
        if (ieq(name, "VALUE"))
            out.valueParam = value;
        else if (ieq(name, "TZID"))
            out.tzid = value;
        else if (ieq(name, "PARTSTAT"))
            out.partstat = value;
    }
    return true;
}

bool hasBackslash(QByteArrayView v) { return v.indexOf('\\') >= 0; }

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
    allDay = valueParam == QByteArrayView("DATE") || value.size() == 8;
    const bool utc = !value.isEmpty() && value.back() == 'Z';
    if (utc)
        value.chop(1);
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
        t.zone = &ctx.local;
        t.dateOnly = true;
        return t;
    }
    if (p[8] != 'T')
        return std::nullopt;
    const int h = digits(p + 9, 2), mi = digits(p + 11, 2), s = digits(p + 13, 2);
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    t.secs = h * 3600 + mi * 60 + s;
    t.zone = utc ? nullptr : (tzid.isEmpty() ? &ctx.local : ctx.zoneFor(tzid));
    return t;
}

// A property value with its escapes resolved only when it has any.
QByteArrayView plainValue(QByteArrayView v, QByteArray &storage)
{
    if (!hasBackslash(v))
        return v;
    storage = ICSParser::unescapeText(v);
    return storage;
}

template <typename Fn>
void forEachListItem(QByteArrayView v, Fn fn)
{
    qsizetype from = 0;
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
                if (!uid.isEmpty())
                    ev.uid = std::move(uid);
            } else if (ieq(name, "URL")) {
                ev.url = value;
            }
            return;
        case 5:
            if (ieq(name, "DTEND")) {
                ev.end = readDate(plainValue(value, storage), cl.valueParam, cl.tzid, ctx_, allDay);
                ev.endText = value;
            } else if (ieq(name, "RRULE")) {
                ev.rrule = value;
            } else if (ieq(name, "RDATE")) {
                const bool period = cl.valueParam == QByteArrayView("PERIOD");
                forEachListItem(plainValue(value, storage), [&](QByteArrayView item) {
                    if (period && item.indexOf('/') >= 0)
                        item = item.first(item.indexOf('/'));
                    if (auto t = readDate(item, period ? QByteArrayView() : cl.valueParam, cl.tzid, ctx_, allDay))
                        ev.rdates.push_back(*t);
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
                status = upper(trimBlanks(plainValue(value, storage)));
                ev.status = *status;
            }
            return;
        case 7:
            if (ieq(name, "DTSTART")) {
                ev.start = readDate(plainValue(value, storage), cl.valueParam, cl.tzid, ctx_, allDay);
                ev.startText = value;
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
                if (auto email = ICSParser::emailAddress(plainValue(value, storage)))
                    attendees.push_back({*email, cl.partstat.isEmpty() ? QByteArray("NEEDS-ACTION") : upper(cl.partstat)});
            } else if (ieq(name, "DURATION")) {
                if (auto d = ICSParser::parseDuration(trimBlanks(plainValue(value, storage)))) {
                    ev.durationDays = d->first;
                    ev.durationSecs = d->second;
                }
            }
            return;
        case 9:
            if (ieq(name, "ORGANIZER"))
                organizer = ICSParser::emailAddress(plainValue(value, storage));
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
                busy = upper(trimBlanks(plainValue(value, storage)));
            return;
        case 30:
            if (ieq(name, "X-MICROSOFT-CDO-INTENDEDSTATUS"))
                intended = upper(trimBlanks(plainValue(value, storage)));
            return;
        default:
            return;
        }
    }

    void finish(const std::optional<QByteArray> &userEmail)
    {
        ev.participation = ICSParser::resolveParticipation(attendees, organizer, userEmail, status, busy, intended);
    }

    ICSParser::RawEvent ev;

private:
    static QByteArray unescaped(QByteArrayView v)
    {
        return hasBackslash(v) ? ICSParser::unescapeText(v) : v.toByteArray();
    }

    Context &ctx_;
    std::vector<ICSParser::Attendee> attendees;
    std::optional<QByteArray> organizer, status, busy, intended;
};

// Splits the unfolded text into VEVENT blocks and reads each one. Lines of
// components nested in an event (VALARM and the like) are not the event's.
template <typename Fn>
void forEachEvent(QByteArrayView text, Context &ctx, Fn fn)
{
    std::optional<EventReader> open;
    int depth = 0;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype nl = text.indexOf('\n', from);
        if (nl < 0)
            nl = text.size();
        const QByteArrayView line = text.sliced(from, nl - from);
        from = nl + 1;
        const bool begin = line.size() > 6 && qstrnicmp(line.data(), 6, "BEGIN:", 6) == 0;
        const bool end = !begin && line.size() > 4 && qstrnicmp(line.data(), 4, "END:", 4) == 0;
        if (begin && ieq(line.sliced(6), "VEVENT")) {
            open.emplace(ctx);  // a block left open is discarded
            depth = 0;
            continue;
        }
        if (!open)
            continue;
        if (end && ieq(line.sliced(4), "VEVENT")) {
            fn(*open);
            open.reset();
            continue;
        }
        if (begin) {
            ++depth;
        } else if (end && depth > 0) {
            --depth;
        } else if (depth == 0) {
            open->line(line);
        }
    }
}

}  // namespace

// --- context ----------------------------------------------------------------

const QTimeZone *Context::zoneFor(QByteArrayView tzid)
{
    auto it = zones.find(tzid);
    if (it == zones.end()) {
        const QByteArray id = tzid.toByteArray();
        QTimeZone zone(id);
        if (!zone.isValid()) {
            const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
            if (!iana.isEmpty())
                zone = QTimeZone(iana);
        }
        if (!zone.isValid())
            zone = local;
        // A hostile feed could name endless zones; past a few hundred they all read as local.
        if (zones.size() >= 512)
            return &local;
        it = zones.emplace(id, zone).first;
    }
    return &it->second;
}

qint64 IcsDetail::toUtcMs(const ICSParser::LocalTime &t)
{
    static const QTimeZone utc = QTimeZone::utc();
    if (!t.zone || *t.zone == utc)
        return t.wallSecs() * 1000;
    const QDateTime at =
        WallTime::at(QDate::fromJulianDay(t.day), QTime::fromMSecsSinceStartOfDay(t.secs * 1000), *t.zone);
    return at.isValid() ? at.toMSecsSinceEpoch() : t.wallSecs() * 1000;
}

ICSParser::LocalTime IcsDetail::fromUtcMs(qint64 ms, const QTimeZone *zone)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    const QDateTime local = zone ? utc.toTimeZone(*zone) : utc;
    return {local.date().toJulianDay(), local.time().msecsSinceStartOfDay() / 1000, zone};
}

QDate IcsDetail::dateOf(const ICSParser::LocalTime &t) { return QDate::fromJulianDay(t.day); }

// --- meetings ---------------------------------------------------------------

void MeetingSource::prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    const auto text = [](QByteArrayView v) { return QString::fromUtf8(ICSParser::unescapeText(v)); };
    if (!event_.uid.isEmpty()) {
        uid_ = QString::fromUtf8(event_.uid);
    } else {
        // The same feed gives the same id, so a dismissal or a finished countdown sticks.
        static const QUuid ns = QUuid::fromString(u"6b1d3f5e-2a9c-4e57-9a0f-0c2d8e1b7a44");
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
    if (body.size() > maxPayloadBytes) {
        result.error = ParseError::payloadTooLarge;
        return result;
    }
    // Folds are mended on bytes first, so a fold inside a multi-byte character is no error.
    const QByteArray text = unfold(body);
    if (!QByteArrayView(text).isValidUtf8()) {
        result.error = ParseError::notUTF8;
        return result;
    }

    Context ctx;
    ctx.local = localZone.isValid() ? localZone : QTimeZone::utc();
    ctx.windowStartMs = windowStart.toMSecsSinceEpoch();
    ctx.windowEndMs = windowEnd.toMSecsSinceEpoch();

    std::optional<QByteArray> email;
    if (userEmail)
        email = trimSpace(QByteArrayView(userEmail->toUtf8())).toByteArray().toLower();

    std::vector<RawEvent> events;
    forEachEvent(text, ctx, [&](EventReader &reader) {
        reader.finish(email);
        events.push_back(std::move(reader.ev));
    });

    // Moved and cancelled occurrences, by uid.
    QHash<QByteArray, std::vector<LocalTime>> overrides;
    for (const RawEvent &ev : events)
        if (ev.recurrenceId && !ev.uid.isEmpty())
            overrides[ev.uid].push_back(*ev.recurrenceId);

    // Coarse bounds in wall seconds: no zone is more than a day off UTC.
    const qint64 slack = 2 * kDaySecs;
    const qint64 lowWall = ctx.windowStartMs / 1000 - slack;
    const qint64 highWall = ctx.windowEndMs / 1000 + slack;

    QList<Meeting> all;
    for (const RawEvent &ev : events) {
        if (ev.status == "CANCELLED" || !ev.start)
            continue;
        MeetingSource source(ev);
        if (ev.rrule || !ev.rdates.empty()) {
            std::vector<QDate> days;
            if (auto it = overrides.constFind(ev.uid); it != overrides.cend() && !ev.uid.isEmpty()) {
                for (const LocalTime &t : *it)
                    days.push_back(QDateTime::fromMSecsSinceEpoch(toUtcMs(t), Qt::UTC).toTimeZone(ctx.local).date());
            }
            expandRecurrence(source, days, ctx, all);
            continue;
        }
        const qint64 startWall = ev.start->wallSecs();
        if (startWall > highWall)
            continue;
        if (ev.end && ev.end->wallSecs() < lowWall && startWall < lowWall)
            continue;
        const qint64 startMs = toUtcMs(*ev.start);
        if (startMs > ctx.windowEndMs)
            continue;
        qint64 endMs;
        if (ev.end)
            endMs = toUtcMs(*ev.end);
        else if (ev.durationSecs)
            endMs = toUtcMs({ev.start->day + ev.durationDays, ev.start->secs, ev.start->zone}) + *ev.durationSecs * 1000;
        else if (ev.allDay)
            endMs = toUtcMs({ev.start->day + 1, ev.start->secs, ev.start->zone});
        else
            endMs = startMs + 3600 * 1000;
        if (endMs >= ctx.windowStartMs)
            all.append(source.make(startMs, endMs, false));
    }

    QSet<QString> seen;
    seen.reserve(all.size());
    for (Meeting &m : all) {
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
    std::stable_sort(meetings.begin(), meetings.end(),
                     [](const Meeting &a, const Meeting &b) { return a.start < b.start; });
}

// --- lines and values -------------------------------------------------------

QByteArray ICSParser::unfold(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!nl) {
            out.append(p, end - p);
            break;
        }
        const char *lineEnd = (nl > p && nl[-1] == '\r') ? nl - 1 : nl;
        out.append(p, lineEnd - p);
        p = nl + 1;
        if (p < end && (*p == ' ' || *p == '\t'))
            ++p;  // a continuation: joined without its one blank
        else
            out.append('\n');
    }
    // Text ending in a line break has one more, empty, line.
    return out;
}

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
        out.append(value.sliced(from, slash - from));
        if (slash + 1 >= value.size())
            break;  // a backslash that ends the value is dropped
        const char n = value[slash + 1];
        out.append(n == 'n' || n == 'N' ? '\n' : n);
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

std::optional<QByteArray> ICSParser::emailAddress(QByteArrayView value)
{
    const QByteArray lower = trimSpace(value).toByteArray().toLower();
    const qsizetype at = lower.indexOf("mailto:");
    if (at >= 0) {
        const QByteArray rest = trimSpace(QByteArrayView(lower).sliced(at + 7)).toByteArray();
        return rest.isEmpty() ? std::nullopt : std::optional(rest);
    }
    if (lower.contains('@'))
        return lower;
    return std::nullopt;
}

ICSParser::ParsedDate ICSParser::parseDate(QByteArrayView value, QByteArrayView valueParam, QByteArrayView tzid,
                                           const QTimeZone &localZone)
{
    Context ctx;
    ctx.local = localZone;
    ParsedDate out;
    if (auto t = readDate(value, valueParam, tzid, ctx, out.allDay))
        out.date = QDateTime::fromMSecsSinceEpoch(toUtcMs(*t), Qt::UTC);
    return out;
}

std::optional<std::pair<qint64, qint64>> ICSParser::parseDuration(QByteArrayView v)
{
    int sign = 1;
    if (!v.isEmpty() && (v.front() == '+' || v.front() == '-')) {
        sign = v.front() == '-' ? -1 : 1;
        v = v.sliced(1);
    }
    if (v.size() < 3 || v.front() != 'P')
        return std::nullopt;
    qint64 days = 0, secs = 0;
    bool time = false, any = false;
    qint64 number = -1;
    for (qsizetype i = 1; i < v.size(); ++i) {
        const char c = v[i];
        if (c >= '0' && c <= '9') {
            number = (number < 0 ? 0 : number) * 10 + (c - '0');
            if (number > 100000000)
                return std::nullopt;
            continue;
        }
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
        number = -1;
        any = true;
    }
    if (!any || number >= 0)
        return std::nullopt;
    return std::pair(sign * days, sign * secs);
}
