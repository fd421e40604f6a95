/*
 * Maps a locale to seven weekday items and uses that one list for the summary text and for the row
 * of buttons, so both share the same order and numbering. The buttons hold no selection of their
 * own: a click reads the set of days through the binding, changes it, writes it back and then
 * repaints every circle from what the binding returns.
 */
#include "editors/ReminderWeekdayCircles.h"

#include "design/Switches.h"
#include "model/DateText.h"
#include "model/Reminder.h"
#include "model/Text.h"

#include <QHBoxLayout>

QList<WeekdayItem> weekdayCircleItems(const QLocale &locale)
{
    const QStringList shortNames = DateText::weekdayNames(locale, QLocale::ShortFormat);
    const QStringList fullNames = DateText::weekdayNames(locale, QLocale::LongFormat);
    const QStringList letters = DateText::weekdayLetters(locale);
    // Index i counts from Monday, while the stored numbers count from Sunday as 1, so i = 0 gives
    // 2 and i = 6 gives 1. The name lists are read by the same index.
    const int weekdays[] = {2, 3, 4, 5, 6, 7, 1};
    QList<WeekdayItem> items;
    for (int i = 0; i < 7; ++i)
        items.append({weekdays[i], shortNames.value(i), letters.value(i), fullNames.value(i)});
    return items;
}

// Walks the fixed weekday list instead of the input, which settles order and repeats: {1, 2, 2, 9}
// gives Monday's label, then Sunday's.
QString repeatDaysText(const QList<int> &days, const QLocale &locale)
{
    QStringList labels;
    for (const WeekdayItem &item : weekdayCircleItems(locale))
        if (days.contains(item.weekday))
            labels.append(item.label);
    return labels.join(QLatin1Char(' '));
}

QString reminderSummary(const Reminder &reminder, const Clock &clock)
{
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts{DateText::relativeDateTime(reminder.fireDate, clock)};
    if (reminder.repeatRule != ReminderRepeat::once)
        parts.append(displayName(reminder.repeatRule));
    // The count adds one for the first time, which is not among laterTimes: two later times read
    // as 3. A custom reminder that is not weekly and has no later times ends after its rule.
    if (reminder.isWeeklyCustom())
        parts.append(repeatDaysText(reminder.repeatDays, clock.locale()));
    else if (reminder.repeatRule == ReminderRepeat::custom && !reminder.laterTimes.isEmpty())
        parts.append(formatText(Mivora::tr("Times: %lld"), qint64(reminder.laterTimes.size() + 1)));
    return parts.join(separator);
}

ReminderWeekdayCircles::ReminderWeekdayCircles(Binding<QSet<int>> days, const QLocale &locale, QWidget *parent)
    : QWidget(parent), days_(std::move(days))
{
    auto *row = new MivoraDayRow(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    // circles_ and weekdays_ are filled together and must keep matching indexes, because
    // updateSelection pairs them by position.
    for (const WeekdayItem &item : weekdayCircleItems(locale)) {
        auto *circle = new MivoraDayCircle(item.letter, false, false, item.fullName, row);
        row->addCircle(circle);
        circles_.append(circle);
        weekdays_.append(item.weekday);
        connect(circle, &QAbstractButton::clicked, this, [this, weekday = item.weekday] { toggle(weekday); });
    }
    days_.watch(this, [this] { updateSelection(); });
    updateSelection();
}

void ReminderWeekdayCircles::toggle(int weekday)
{
    QSet<int> days = days_.get();
    // remove() reports whether the day was there, so one call both unticks and decides: from {2,
    // 4}, clicking 4 leaves {2}, and clicking 6 gives {2, 4, 6}.
    if (!days.remove(weekday))
        days.insert(weekday);
    days_.set(days);
    // Needed because a binding may store the new set without notifying its watchers.
    updateSelection();
}

void ReminderWeekdayCircles::updateSelection()
{
    const QSet<int> days = days_.get();
    for (qsizetype i = 0; i < circles_.size(); ++i)
        circles_[i]->setSelected(days.contains(weekdays_[i]));
}
