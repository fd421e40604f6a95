/*
 * Builds small calendar texts, runs them through the parser and turns the meetings back into
 * strings that tests can compare. A test wraps its lines with calendar or feed, calls parse with a
 * UTC window, and reads the result through starts or iso. Everything is inline because several
 * test files include this header.
 */
#pragma once

#include "calendar/ICSParser.h"
#include "model/WallTime.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace IcsTest {

// The local zones every zone-sensitive case runs under.
inline const char *const kZones[] = {"UTC", "Europe/Berlin", "America/New_York"};

inline QDateTime utc(const char *iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC(); }

// "2026-03-02 09:30" in a zone, as a UTC instant.
inline QDateTime wall(const QString &text, const QTimeZone &zone)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    return WallTime::at(t.date(), t.time(), zone);
}

inline QString iso(const QDateTime &t) { return t.toUTC().toString(Qt::ISODate); }

// Lines joined with CRLF, as feeds are written.
inline QByteArray feed(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// One VEVENT inside a calendar.
inline QByteArray calendar(const QStringList &eventLines)
{
    return feed(QStringList{"BEGIN:VCALENDAR", "VERSION:2.0", "BEGIN:VEVENT"} + eventLines +
                QStringList{"END:VEVENT", "END:VCALENDAR"});
}

struct Parsed {
    QList<Meeting> meetings;
    std::optional<ICSParser::ParseError> error;
};

// A failed parse is recorded as a test failure but does not stop the caller, which still receives
// the list.
inline QList<Meeting> parse(const QByteArray &body, const QDateTime &from, const QDateTime &to,
                            const QTimeZone &zone = QTimeZone::utc(), std::optional<QString> email = std::nullopt)
{
    const auto result = ICSParser::parse(body, from, to, email, zone);
    EXPECT_TRUE(result.ok());
    return result.meetings;
}

inline QStringList starts(const QList<Meeting> &meetings)
{
    QStringList out;
    for (const Meeting &m : meetings)
        out.append(iso(m.start));
    return out;
}

}  // namespace IcsTest

// Stands outside IcsTest because GoogleTest finds PrintTo through the argument's namespace, which
// for QString is the global one.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
