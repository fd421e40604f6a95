#pragma once

#include "model/EnumText.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

enum class SleepRepeat { once, daily, weekly, custom };
MIVORA_ENUM_TEXT(SleepRepeat, 4)

// Localized: Once, Daily, Weekly, Custom.
QString displayName(SleepRepeat repeat);

enum class SleepValidation { valid, noTimes, overlap };

struct SleepSlot {
    QString start;  // "HH:MM"
    QString end;
    bool operator==(const SleepSlot &) const = default;
};

// One quiet window: from start up to, not including, end.
struct SleepWindow {
    QDateTime start;
    QDateTime end;
    bool operator==(const SleepWindow &) const = default;
};

// The quiet-hours schedule. Its texts hold local wall times without a zone;
// everything that turns them into instants takes the user's current time zone.
struct SleepSchedule {
    bool enabled = false;
    SleepRepeat repeatMode = SleepRepeat::daily;
    QString date;  // day key "YYYY-MM-DD"
    QString start = QStringLiteral("22:00");
    QString end = QStringLiteral("07:00");
    QList<QList<SleepSlot>> customSlots = QList<QList<SleepSlot>>(7);  // index 0 = Monday
    std::optional<QString> suppressedUntil;                            // local time stamp

    bool operator==(const SleepSchedule &) const = default;

    // Off, daily 22:00-07:00 from the day of now.
    static SleepSchedule makeDefault(const QDateTime &now, const QTimeZone &zone);

    // ---- Text forms ----------------------------------------------------------
    // Exactly seven day lists: extra days dropped, missing days empty.
    static QList<QList<SleepSlot>> normalizedDays(QList<QList<SleepSlot>> days);
    // "H:MM" / "HH:MM" with hour 0-23 and minute 0-59; nothing for anything else.
    static std::optional<int> minutesOfDay(const QString &time);
    static QString timeString(const QDateTime &date, const QTimeZone &zone);
    // Today (the day of now) at that time; an unreadable time counts as 00:00.
    static QDateTime dateForTime(const QString &time, const QDateTime &now, const QTimeZone &zone);
    static QString dayKey(const QDateTime &date, const QTimeZone &zone);
    static std::optional<QDate> parseDay(const QString &key);
    // The start of that day.
    static std::optional<QDateTime> parseDayKey(const QString &key, const QTimeZone &zone);
    static QString stampString(const QDateTime &date, const QTimeZone &zone);
    // "YYYY-MM-DDTHH:MM[:SS[.fff]]" in local time; a "Z" is dropped, not taken as UTC.
    static std::optional<QDateTime> parseStamp(const QString &stamp, const QTimeZone &zone);
    // 0 = Monday ... 6 = Sunday; 0 when the key cannot be read.
    static int weekdayIndex(const QString &key);

    // ---- Windows -------------------------------------------------------------
    // The windows that begin on day, in slot order.
    QList<SleepWindow> intervals(QDate day, const QTimeZone &zone) const;
    // The latest end of the windows of t's day and the day before that contain t.
    // Looks at neither enabled nor suppressedUntil.
    std::optional<QDateTime> activeUntil(const QDateTime &t, const QTimeZone &zone) const;
    SleepValidation validate() const;
    // Indices of the slots of one day that overlap another slot of that day.
    static QSet<int> overlappingSlots(const QList<SleepSlot> &daySlots);

    // ---- Stored form -----------------------------------------------------------
    QByteArray toJson() const;
    // Nothing (and, when asked, why) when the JSON is not a readable schedule.
    // A missing "date" becomes the day of now.
    static std::optional<SleepSchedule> fromJson(const QByteArray &json, const QDateTime &now, const QTimeZone &zone,
                                                 QString *error = nullptr);

    // ---- Texts shown to the user ---------------------------------------------
    // The popover's one-line summary, e.g. "Daily · 22:00 – 07:00".
    QString menuSummary(const QLocale &locale) const;
    // "22:00 – 07:00 (next day)" when the end is not after the start.
    static QString rangeText(const QString &start, const QString &end);
    static QString turnsOffText(const QString &start, const QString &end);
    // Seven names, Monday first, each with an upper-case first letter.
    static QStringList shortWeekdayNames(const QLocale &locale);
    static QStringList weekdayNames(const QLocale &locale);
    // The start day as abbreviated weekday, day and abbreviated month in the
    // locale's order ("Sat, Mar 1"); the key itself when it cannot be read.
    static QString prettyDate(const QString &dayKey, const QLocale &locale);
};
