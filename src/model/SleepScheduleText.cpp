// The texts through which the user sees a sleep schedule.

#include "model/DateText.h"
#include "model/OptionTypes.h"
#include "model/SleepSchedule.h"
#include "model/Text.h"

namespace {
// Joined between parts of one-line summaries; never translated.
const QString kDot = QStringLiteral(" \u00B7 ");
const QString kDash = QStringLiteral(" \u2013 ");

// The test is "not after", so equal times also count as ending the next day: 22:00 to 07:00
// compares 1320 with 420, and 08:00 to 08:00 compares 480 with 480. An unreadable time counts as
// 0, so an unreadable end gives true for any start.
bool endsNextDay(const QString &start, const QString &end)
{
    return SleepSchedule::minutesOfDay(start).value_or(0) >= SleepSchedule::minutesOfDay(end).value_or(0);
}

QStringList mondayFirstNames(const QLocale &locale, QLocale::FormatType format)
{
    return DateText::weekdayNames(locale, format);
}

// One piece of a Qt date format: a field ("dddd", "yyyy"), a quoted literal or other literal text.
struct FormatToken {
    // A quoted literal keeps its quotes here, so the text can go back into a format unchanged.
    QString text;
    bool field = false;
};

// Each character lands in exactly one token, in order, so joining the texts gives the format back.
// "dddd, MMMM d, yyyy" becomes seven tokens: four fields with the literals ", ", " " and ", "
// between them.
QList<FormatToken> tokenize(const QString &format)
{
    static const QString kFieldLetters = QStringLiteral("dMyHhmszaAptg");
    QList<FormatToken> tokens;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype j = i + 1;
        if (c == QLatin1Char('\'')) {
            while (j < format.size() && format[j] != QLatin1Char('\''))
                ++j;
            // Steps past the closing quote. The limit matters for a quote that is never closed:
            // its token then runs to the end of the format.
            j = std::min(j + 1, format.size());
            tokens.append({format.mid(i, j - i), false});
        } else if (kFieldLetters.contains(c)) {
            while (j < format.size() && format[j] == c)
                ++j;
            tokens.append({format.mid(i, j - i), true});
        } else {
            while (j < format.size() && format[j] != QLatin1Char('\'') && !kFieldLetters.contains(format[j]))
                ++j;
            if (!tokens.isEmpty() && !tokens.last().field && !tokens.last().text.startsWith(QLatin1Char('\'')))
                tokens.last().text += format.mid(i, j - i);
            else
                tokens.append({format.mid(i, j - i), false});
        }
        i = j;
    }
    return tokens;
}

// The locale's long date arrangement cut down to abbreviated weekday, day and
// abbreviated month ("dddd, MMMM d, yyyy" -> "ddd, MMM d";
// "dddd, d. MMMM yyyy" -> "ddd, d. MMM"): Qt has no date templates of its own.
QString weekdayDayMonthFormat(const QLocale &locale)
{
    QList<FormatToken> tokens = tokenize(locale.dateFormat(QLocale::LongFormat));
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].field || !tokens[i].text.startsWith(QLatin1Char('y')))
            continue;
        // Drop the year with the literal text that ties it to its neighbours:
        // before it when it ends the format, after it otherwise.
        qsizetype from = i, to = i + 1;
        // True when no field follows the year; literal text may still follow it.
        const bool last = std::none_of(tokens.begin() + i + 1, tokens.end(), [](const FormatToken &t) { return t.field; });
        if (last) {
            // In "dddd, MMMM d, yyyy" the year is token 6, so from moves back to 5 and the ", "
            // goes too, leaving "dddd, MMMM d". Text after the year is dropped with it.
            while (from > 0 && !tokens[from - 1].field)
                --from;
            to = tokens.size();
        } else {
            // In "yyyy MMMM d, dddd" the year and the space after it go, leaving "MMMM d, dddd".
            while (to < tokens.size() && !tokens[to].field)
                ++to;
        }
        tokens.remove(from, to - from);
        // The loop's ++i then lands on the token that moved into the gap. This may set i to -1
        // when the year came first, which works because qsizetype is signed.
        i = from - 1;
    }
    QString out;
    for (const FormatToken &t : tokens) {
        // Only the full names are shortened; a day or month written another way, such as "d" or
        // "MMM", stays as the locale has it.
        if (t.field && t.text == QLatin1String("dddd"))
            out += QStringLiteral("ddd");
        else if (t.field && t.text == QLatin1String("MMMM"))
            out += QStringLiteral("MMM");
        else
            out += t.text;
    }
    // A locale whose long format has no weekday or month would lose half of the summary, so a
    // fixed arrangement replaces it: "d MMMM yyyy" is cut to "d MMM", lacks "ddd" and gives way.
    const bool usable = out.contains(QLatin1String("ddd")) && out.contains(QLatin1Char('M'));
    return usable ? out.trimmed() : QStringLiteral("ddd, d MMM");
}
}  // namespace

QString displayName(SleepRepeat repeat)
{
    switch (repeat) {
    case SleepRepeat::once: return Mivora::tr("Once");
    case SleepRepeat::daily: return Mivora::tr("Daily");
    case SleepRepeat::weekly: return Mivora::tr("Weekly");
    case SleepRepeat::custom: return Mivora::tr("Custom");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

QString SleepSchedule::menuSummary(const QLocale &locale) const
{
    // Being off outranks the repeat mode, so the stored times or date stay out of the summary.
    if (!enabled)
        return Mivora::tr("Off");
    switch (repeatMode) {
    case SleepRepeat::once:
        return Mivora::tr("Once") + kDot + prettyDate(date, locale);
    case SleepRepeat::daily:
    case SleepRepeat::weekly:
        return displayName(repeatMode) + kDot + start + kDash + end;
    case SleepRepeat::custom: {
        qint64 count = 0;
        // Counting over the normalized days leaves out entries beyond the seventh. Two slots on
        // Monday and one on Friday give 3.
        for (const auto &day : normalizedDays(customSlots))
            count += day.size();
        return Mivora::tr("Custom") + kDot + formatText(Mivora::tr("Times per week: %lld"), count);
    }
    }
    return {};
}

QString SleepSchedule::rangeText(const QString &start, const QString &end)
{
    QString text = start + kDash + end;
    // 22:00 to 07:00 gets the suffix, 09:00 to 17:00 does not.
    if (endsNextDay(start, end))
        text += QStringLiteral(" (") + Mivora::tr("next day") + QLatin1Char(')');
    return text;
}

QString SleepSchedule::turnsOffText(const QString &start, const QString &end)
{
    // Uses the same test as rangeText, so the two texts agree about the day for the same pair of
    // times.
    return endsNextDay(start, end) ? Mivora::tr("Turns off the next morning.") : Mivora::tr("Turns off the same day.");
}

QStringList SleepSchedule::shortWeekdayNames(const QLocale &locale)
{
    return mondayFirstNames(locale, QLocale::ShortFormat);
}

QStringList SleepSchedule::weekdayNames(const QLocale &locale) { return mondayFirstNames(locale, QLocale::LongFormat); }

QString SleepSchedule::prettyDate(const QString &dayKey, const QLocale &locale)
{
    const auto day = parseDay(dayKey);
    if (!day)
        return dayKey;
    // The locale supplies both the order and the names. The capital is set on the finished text,
    // so it falls on whichever part comes first.
    return capitalizedFirstLetter(locale.toString(*day, weekdayDayMonthFormat(locale)), locale);
}
