#pragma once

#include "model/Meeting.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace IcsDetail {
class Zone;
}

// Turns one iCalendar feed body into the meetings that touch a time window.
// Stateless: every call starts from nothing.
class ICSParser {
public:
    enum class ParseError { payloadTooLarge, notUTF8, tooManyMeetings };
    static constexpr qsizetype maxPayloadBytes = 5242880;
    // No real calendar holds this many meetings in a window; a feed that does
    // is refused whole rather than expanded without end.
    static constexpr qsizetype maxMeetings = 20000;

    struct Result {
        QList<Meeting> meetings;
        std::optional<ParseError> error;
        bool ok() const { return !error; }
    };

    // Both window ends are inclusive. `localZone` is the user's zone: floating
    // times, all-day days and the same-day test of moved occurrences use it.
    static Result parse(QByteArrayView body, const QDateTime &windowStart, const QDateTime &windowEnd,
                        const std::optional<QString> &userEmail,
                        const QTimeZone &localZone = QTimeZone::systemTimeZone());

    // A wall-clock time on a day (Julian day number, seconds of the day) in a
    // zone; null zone means UTC. All-day values are local midnight.
    struct LocalTime {
        qint64 day = 0;
        int secs = 0;
        const IcsDetail::Zone *zone = nullptr;
        bool dateOnly = false;
        // Wall seconds as if the wall time were UTC; good for coarse comparisons.
        qint64 wallSecs() const { return (day - 2440588) * 86400 + secs; }
    };
    struct ParsedDate {
        std::optional<QDateTime> date;  // UTC
        bool allDay = false;
    };

    // An added occurrence; a PERIOD value carries its own end.
    struct RDate {
        LocalTime at;
        std::optional<qint64> endMs;
    };

    struct Attendee {
        QByteArray email;     // lower-cased
        QByteArray partstat;  // upper-cased; "NEEDS-ACTION" when absent
    };

    // What one VEVENT says before expansion. Text fields stay as escaped
    // UTF-8 bytes until a meeting is built from them.
    struct RawEvent {
        QByteArray uid;  // unescaped; empty when the event has none
        QByteArrayView summary, location, description, url;
        QByteArrayView startText, endText;  // for the stable id of an event without UID
        std::optional<LocalTime> start, end;
        std::optional<qint64> durationSecs;  // from DURATION, when there is no DTEND
        qint64 durationDays = 0;
        bool allDay = false;
        std::optional<QByteArrayView> rrule;
        std::vector<LocalTime> exdates;
        std::vector<RDate> rdates;
        std::optional<LocalTime> recurrenceId;
        QByteArray status;
        ParticipationStatus participation = ParticipationStatus::accepted;
    };

    // --- line and value reading -------------------------------------------
    // Removes folds on bytes; lines are separated by '\n' in the result.
    static QByteArray unfold(QByteArrayView text);
    static QList<QByteArray> unfoldLines(QByteArrayView text);
    static QByteArray unescapeText(QByteArrayView value);
    static std::optional<QUrl> parseHTTPURL(QByteArrayView value);
    static std::optional<QByteArray> emailAddress(QByteArrayView value);
    static ParsedDate parseDate(QByteArrayView value, QByteArrayView valueParam, QByteArrayView tzid,
                                const QTimeZone &localZone);
    // Whole-second seconds of an RFC 5545 DURATION as (days, seconds); none when unreadable.
    static std::optional<std::pair<qint64, qint64>> parseDuration(QByteArrayView value);

    // --- recurrence ---------------------------------------------------------
    // 1 = Sunday ... 7 = Saturday, with an ordinal (0 = every such weekday).
    struct ByDay {
        int ordinal = 0;
        int weekday = 0;
        bool operator==(const ByDay &) const = default;
    };
    static std::vector<ByDay> parseByDay(QByteArrayView text);

    // --- participation ------------------------------------------------------
    static ParticipationStatus participationFromPartstat(QByteArrayView text);
    static ParticipationStatus resolveParticipation(const std::vector<Attendee> &attendees,
                                                    const std::optional<QByteArray> &organizer,
                                                    const std::optional<QByteArray> &userEmail,
                                                    const std::optional<QByteArray> &status,
                                                    const std::optional<QByteArray> &busyStatus,
                                                    const std::optional<QByteArray> &intendedStatus);
    static std::optional<QString> emailFromFeedURL(const QUrl &url);

    static void sortByStart(QList<Meeting> &meetings);
};
