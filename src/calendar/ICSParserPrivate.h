#pragma once

#include "calendar/ICSParser.h"

#include <QHash>

#include <cstring>
#include <map>
#include <memory>

namespace IcsDetail {

constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr qint64 kDaySecs = 86400;

// --- bytes: feeds are ASCII where it matters, so case and blanks are ASCII's.
inline char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c; }

// Compares with an upper-case name, ignoring the case of ASCII letters.
inline bool ieq(QByteArrayView a, QByteArrayView upperName)
{
    if (a.size() != upperName.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upperAscii(a.data()[i]) != upperName.data()[i])
            return false;
    return true;
}

inline const char *findByte(const char *from, const char *end, char c)
{
    return static_cast<const char *>(std::memchr(from, c, size_t(end - from)));
}

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

inline QByteArrayView trimSpace(QByteArrayView v)
{
    while (!v.isEmpty() && isSpace(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isSpace(v.back()))
        v.chop(1);
    return v;
}

// A zone a feed defines: its observances, each an onset (with its rule and
// added dates) from one UTC offset to another.
class FeedZone {
public:
    struct Observance {
        qint64 startDay = 0;
        int startSecs = 0;
        int offsetFrom = 0, offsetTo = 0;
        QByteArray rrule;           // empty without one
        std::vector<qint64> onsets;  // the added dates, UTC seconds
    };
    FeedZone(std::vector<Observance> observances, qint64 *budget);

    qint64 toUtcSecs(qint64 wallSecs) const;
    int offsetAt(qint64 utcSecs) const;

private:
    // Transitions (UTC seconds, offset after) near one stretch of time.
    using Table = std::vector<std::pair<qint64, int>>;
    const Table &tableFor(qint64 utcSecs) const;

    std::vector<Observance> observances_;
    qint64 *budget_;
    mutable std::map<qint64, Table> tables_;
};

// A zone wall times are read in: one of the system's database, or one the
// feed defines itself in a VTIMEZONE.
class Zone {
public:
    explicit Zone(QTimeZone system);
    explicit Zone(std::unique_ptr<FeedZone> defined);
    ~Zone();
    Zone(const Zone &) = delete;
    Zone &operator=(const Zone &) = delete;

    // Milliseconds since 1970 of a wall time (Julian day, seconds of the day).
    qint64 toUtcMs(qint64 day, int secs) const;
    // The calendar day (Julian day number) an instant falls on here.
    qint64 dayOf(qint64 utcMs) const;

private:
    int offsetAt(qint64 utcSecs) const;
    int systemOffsetAt(qint64 utcSecs) const;

    QTimeZone system_;
    bool utc_ = false;
    std::unique_ptr<FeedZone> defined_;
    // A system zone's offsets per stretch of time, read once from its
    // transitions: asking the database at every instant costs far more.
    // Each table opens with the offset in force at the stretch's start.
    using Table = std::vector<std::pair<qint64, int>>;
    mutable std::map<qint64, Table> tables_;
    mutable const Table *lastTable_ = nullptr;
    mutable qint64 lastStretch_ = 0;
};

// Everything one parse shares between its events.
struct Context {
    QTimeZone local;
    std::unique_ptr<Zone> localZone;
    std::map<QByteArray, std::unique_ptr<Zone>, std::less<>> zones;
    // The feed's own VTIMEZONE blocks by TZID, read only when a TZID needs one.
    QHash<QByteArray, QByteArrayView> definitions;
    // Work left for feed-defined zones; a hostile definition cannot take more.
    qint64 zoneBudget = 200000;
    qint64 windowStartMs = 0;
    qint64 windowEndMs = 0;
    // Trimmed and lower-cased; empty when the feed's user is not known.
    QByteArray userEmail;

    void setLocal(const QTimeZone &zone);
    // Reads the VTIMEZONE blocks of an unfolded body, given where each starts.
    void collectDefinitions(QByteArrayView text, const std::vector<qsizetype> &blockStarts);
    // The zone a TZID names: an IANA name, else a Windows name, else the
    // feed's own definition, else the local zone.
    const Zone *zoneFor(QByteArrayView tzid);
};

qint64 toUtcMs(const ICSParser::LocalTime &t);
QDate dateOf(const ICSParser::LocalTime &t);

// Reads a VTIMEZONE block; none when it defines no usable observance.
std::unique_ptr<FeedZone> readFeedZone(QByteArrayView block, Context &ctx);

// The instants (UTC seconds) in [fromUtc, toUtc] of a rule whose occurrences are
// wall times at a fixed offset from UTC, starting at (startDay, startSecs).
// Spends the periods it walks from `budget`.
void fixedOffsetOccurrences(QByteArrayView rrule, qint64 startDay, int startSecs, int offset, qint64 fromUtc,
                            qint64 toUtc, qint64 &budget, std::vector<qint64> &out);

// What the meetings of one event share; texts are decoded once, on first use.
class MeetingSource {
public:
    explicit MeetingSource(const ICSParser::RawEvent &event) : event_(event) {}
    Meeting make(qint64 startMs, qint64 endMs, bool isRecurring);
    const ICSParser::RawEvent &event() const { return event_; }

private:
    void prepare();
    const ICSParser::RawEvent &event_;
    bool prepared_ = false;
    QString uid_, title_;
    std::optional<QString> location_, description_;
    std::optional<QUrl> link_;
};

// The occurrences of a recurring event (RRULE and/or RDATE) that touch the
// window. `overrideDays` is sorted: the local days its moved occurrences replace.
void expandRecurrence(MeetingSource &source, const std::vector<QDate> &overrideDays, Context &ctx,
                      QList<Meeting> &out);

}  // namespace IcsDetail
