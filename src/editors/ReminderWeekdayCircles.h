#pragma once

#include "design/Binding.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QWidget>

class Clock;
class MivoraDayCircle;
struct Reminder;

// One weekday as the reminder views show it.
struct WeekdayItem {
    int weekday = 0;   // 1 = Sunday ... 7 = Saturday
    QString label;     // short name, first letter upper-cased ("Mon")
    QString letter;    // one grapheme of the narrow standalone name ("M")
    QString fullName;  // for assistive tools ("Monday")
};

// The seven weekdays Monday first, whatever the locale's first day.
// Circles use the narrow names: the short names of some locales (Arabic,
// Traditional Chinese) all begin with the same character.
QList<WeekdayItem> weekdayCircleItems(const QLocale &locale);

// The short names of the given weekdays, Monday first, joined by a space;
// order, repeats and numbers outside 1...7 make no difference.
QString repeatDaysText(const QList<int> &days, const QLocale &locale);

// The one-line description of a stored reminder: when it fires next (relative
// day and time in the clock's zone and locale), then its rule, then its
// weekdays or its number of times, joined by " · ".
QString reminderSummary(const Reminder &reminder, const Clock &clock);

// The row of seven round weekday buttons, Monday first; a click ticks or
// unticks its day through the binding.
class ReminderWeekdayCircles final : public QWidget {
    Q_OBJECT
public:
    ReminderWeekdayCircles(Binding<QSet<int>> days, const QLocale &locale, QWidget *parent = nullptr);

    // Monday first.
    const QList<MivoraDayCircle *> &circles() const { return circles_; }

private:
    void toggle(int weekday);
    void updateSelection();

    Binding<QSet<int>> days_;
    QList<MivoraDayCircle *> circles_;
    QList<int> weekdays_;
};
