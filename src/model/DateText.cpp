/*
 * Turns dates and times into short text in the style of a locale. The format functions take Qt's
 * short pattern and strip the fields that are not to be shown, shortTime and shortDate print with
 * the result, and the relative forms build on those two. Overloads that take an instant first
 * convert it through WallTime to the date or time of day in a zone. shortTime and shortDate give
 * an empty string for invalid input.
 */
#include "model/DateText.h"

#include "model/Clock.h"
#include "model/OptionTypes.h"
#include "model/Text.h"
#include "model/WallTime.h"

#include <QTextBoundaryFinder>

namespace {

// Drops unquoted "B" fields and the blanks that separated them from the rest.
QString withoutDayPeriod(const QString &format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // Quoted text is literal, so a B inside it stays. A doubled quote flips the flag twice and
        // changes nothing.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('B')) {
            // A run such as "BBBB" is one field and goes as a whole.
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('B'))
                ++i;
            while (i + 1 < format.size() && format.at(i + 1).isSpace())
                ++i;
            // Blanks already copied before the field go too: "h:mm B" ends as "h:mm", and "Bh:mm"
            // as "h:mm".
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            continue;
        }
        out.append(c);
    }
    return out.trimmed();
}

// Drops the seconds (and fraction) fields of a time format with the
// separator that joined them to the field before ("HH:mm:ss" is "HH:mm"):
// a time of day is shown to the minute in every locale, the C one included.
QString withoutSeconds(const QString &format)
{
    QString out;
    bool quoted = false;
    qsizetype lastField = -1;  // end of the last field kept in `out`
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && (c == QLatin1Char('s') || c == QLatin1Char('z'))) {
            while (i + 1 < format.size() && format.at(i + 1) == c)
                ++i;
            // Cuts back to the end of the last kept field, which takes the separator along. In
            // "h:mm:ss AP" lastField is 4 when the seconds come, so "h:mm:" becomes "h:mm" and "
            // AP" follows. Dropped fields do not move lastField, so in "HH:mm:ss.zzz" the dot goes
            // with the fraction.
            if (lastField >= 0)
                out.truncate(lastField);
            else  // seconds first: drop what separated them from the next field instead
                while (i + 1 < format.size() && !format.at(i + 1).isLetter() && format.at(i + 1) != QLatin1Char('\''))
                    ++i;
            continue;
        }
        out.append(c);
        if (!quoted && c.isLetter())
            lastField = out.size();
    }
    return out.trimmed();
}

// Keeps a letter together with its combining marks, and a surrogate pair whole, where taking one
// QChar could split them.
QString firstGrapheme(const QString &text)
{
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // toNextBoundary returns -1 when it finds no boundary; one code unit is taken then.
    return text.left(end > 0 ? end : 1);
}

}  // namespace

namespace DateText {

QString shortTimeFormat(const QLocale &locale)
{
    return withoutSeconds(withoutDayPeriod(locale.timeFormat(QLocale::ShortFormat)));
}

QString shortDateFormat(const QLocale &locale) { return withoutDayPeriod(locale.dateFormat(QLocale::ShortFormat)); }

QString shortTime(QTime time, const QLocale &locale)
{
    if (!time.isValid())
        return {};
    // One word for line breaking: a wrapped line never leaves "PM" (or "م") alone.
    return locale.toString(time, shortTimeFormat(locale)).replace(QLatin1Char(' '), QChar(0x00A0));
}

QString shortTime(const QDateTime &instant, const QTimeZone &zone, const QLocale &locale)
{
    return instant.isValid() ? shortTime(WallTime::timeOf(instant, zone), locale) : QString();
}

QString shortTime(const QDateTime &instant, const Clock &clock)
{
    return shortTime(instant, clock.timeZone(), clock.locale());
}

QString shortDate(QDate date, const QLocale &locale)
{
    return date.isValid() ? locale.toString(date, shortDateFormat(locale)) : QString();
}

QString shortDate(const QDateTime &instant, const Clock &clock)
{
    return instant.isValid() ? shortDate(WallTime::dateOf(instant, clock.timeZone()), clock.locale()) : QString();
}

QString relativeDay(QDate date, QDate today, const QLocale &locale)
{
    if (date == today)
        return Mivora::tr("Today");
    // Only these two days get a word; yesterday is printed as a date like the rest.
    if (date == today.addDays(1))
        return Mivora::tr("Tomorrow");
    return shortDate(date, locale);
}

QString relativeDateTime(const QDateTime &instant, const Clock &clock)
{
    if (!instant.isValid())
        return {};
    const QTimeZone zone = clock.timeZone();
    // Both days are taken in the clock's zone. At 23:30 UTC a user at UTC+2 already has the next
    // day, so an instant one hour later is "Today" there, though its UTC date is tomorrow's.
    const QDate today = WallTime::dateOf(clock.now(), zone);
    return relativeDay(WallTime::dateOf(instant, zone), today, clock.locale()) + QLatin1Char(' ') +
           shortTime(instant, clock);
}

QStringList weekdayNames(const QLocale &locale, QLocale::FormatType format)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day)  // Qt counts 1 = Monday ... 7 = Sunday
        names.append(locale.dayName(day, format));
    // The translated names stand in only when the locale has none of the seven. A format other
    // than LongFormat gets the three-letter forms.
    if (std::all_of(names.begin(), names.end(), [](const QString &n) { return n.isEmpty(); })) {
        names = format == QLocale::LongFormat
                    ? QStringList{Mivora::tr("Monday"), Mivora::tr("Tuesday"), Mivora::tr("Wednesday"),
                                  Mivora::tr("Thursday"), Mivora::tr("Friday"), Mivora::tr("Saturday"),
                                  Mivora::tr("Sunday")}
                    : QStringList{Mivora::tr("Mon"), Mivora::tr("Tue"), Mivora::tr("Wed"), Mivora::tr("Thu"),
                                  Mivora::tr("Fri"), Mivora::tr("Sat"), Mivora::tr("Sun")};
    }
    // Runs after the names are chosen, so it covers both sources; languages such as French write
    // weekdays in lower case.
    for (QString &name : names)
        name = capitalizedFirstLetter(name, locale);
    return names;
}

QString weekdayName(QDate date, const QLocale &locale)
{
    // dayOfWeek counts from 1 and the list from 0: Wednesday is day 3 and takes index 2.
    return date.isValid() ? weekdayNames(locale).value(date.dayOfWeek() - 1) : QString();
}

QStringList weekdayLetters(const QLocale &locale)
{
    QStringList letters;
    const QStringList shortNames = weekdayNames(locale, QLocale::ShortFormat);
    for (int day = 1; day <= 7; ++day) {
        QString narrow = locale.standaloneDayName(day, QLocale::NarrowFormat);
        if (narrow.isEmpty())
            narrow = shortNames.value(day - 1);
        // Cut first, then upper-cased by the locale, because case rules differ between languages,
        // as for the Turkish i.
        letters.append(locale.toUpper(firstGrapheme(narrow)));
    }
    return letters;
}

}  // namespace DateText
