#pragma once

#include "calendar/ICSParser.h"

#include <map>

namespace IcsDetail {

constexpr qint64 kUnixEpochJulianDay = 2440588;
constexpr qint64 kDaySecs = 86400;

// Everything one parse shares between its events.
struct Context {
    QTimeZone local;
    std::map<QByteArray, QTimeZone, std::less<>> zones;
    qint64 windowStartMs = 0;
    qint64 windowEndMs = 0;

    // The zone a TZID names: an IANA name, else a Windows name, else the local zone.
    const QTimeZone *zoneFor(QByteArrayView tzid);
};

qint64 toUtcMs(const ICSParser::LocalTime &t);
ICSParser::LocalTime fromUtcMs(qint64 ms, const QTimeZone *zone);
QDate dateOf(const ICSParser::LocalTime &t);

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

// The occurrences of a recurring event (RRULE and/or RDATE) that touch the window.
void expandRecurrence(MeetingSource &source, const std::vector<QDate> &overrideDays, Context &ctx,
                      QList<Meeting> &out);

}  // namespace IcsDetail
