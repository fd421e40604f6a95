#pragma once

#include "model/EnumText.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <QList>

#include <array>
#include <optional>

// The user's answer to a meeting invitation; declined meetings get no countdown.
enum class ParticipationStatus { accepted, tentative, needsAction, declined, delegated };
MIVORA_ENUM_TEXT(ParticipationStatus, 5)

// One occurrence of a calendar event.
struct Meeting {
    QString id;  // uid + "@" + start in whole seconds since 1970
    QString uid;
    QString title;
    QDateTime start;  // UTC
    QDateTime end;    // UTC
    std::optional<QString> location;
    std::optional<QString> description;
    std::optional<QUrl> meetingURL;
    bool isRecurring = false;
    std::optional<QString> calendarName;
    ParticipationStatus participation = ParticipationStatus::accepted;
    // A DATE-valued event spanning whole local days: listed, never counted down.
    bool isAllDay = false;

    bool operator==(const Meeting &) const = default;

    // Meeting links (calendar/MeetingLink.cpp): https links on known meeting
    // hosts, a join-looking path preferred.
    static const std::array<const char *, 19> knownMeetingHosts;
    static const std::array<const char *, 9> meetingPathHints;
    static std::optional<QUrl> extractMeetingURL(const QString &text);
    static QList<QUrl> detectLinks(const QString &text);

    static QString makeId(const QString &uid, const QDateTime &start)
    {
        return uid + QLatin1Char('@') + QString::number(start.toSecsSinceEpoch());
    }
};
