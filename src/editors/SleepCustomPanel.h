#pragma once

#include "design/Binding.h"
#include "model/SleepSchedule.h"

#include <QList>
#include <QLocale>
#include <QPointer>
#include <QWidget>

class LineLabel;
class MivoraDayCircle;
class QVBoxLayout;
class SleepInputBox;
class SleepPlainButton;
class SleepTimePicker;
class ToneLabel;

// One start–end row of the custom panel, at a fixed position of the day.
class SleepSlotRow final : public QWidget {
    Q_OBJECT
public:
    SleepSlotRow(int index, Binding<QString> start, Binding<QString> end, const QLocale &locale,
                 QWidget *parent = nullptr);
    int index() const { return index_; }
    void present(const QString &dayName, bool overlaps);
    SleepInputBox *box() const { return box_; }
    SleepTimePicker *startPicker() const { return start_; }
    SleepTimePicker *endPicker() const { return end_; }
    SleepPlainButton *removeButton() const { return remove_; }
    ToneLabel *overlapLabel() const { return overlap_; }

private:
    int index_;
    SleepInputBox *box_;
    SleepTimePicker *start_;
    SleepTimePicker *end_;
    SleepPlainButton *remove_;
    ToneLabel *overlap_;
};

// The per-weekday slots of a custom schedule: seven day chips, the selected
// day's start–end rows with overlaps marked, and add, remove and copy. It
// keeps no state: it writes the editor's draft and day through the two
// bindings and follows them. Rows are reused by position; rows no longer
// needed are deleted later, never inside their own click.
class SleepCustomPanel final : public QWidget {
    Q_OBJECT
public:
    SleepCustomPanel(Binding<SleepSchedule> draft, Binding<int> selectedDay, QLocale locale, QWidget *parent = nullptr);

    void selectDay(int day);
    void refresh();

    const QList<MivoraDayCircle *> &chips() const { return chips_; }
    QList<SleepSlotRow *> rows() const;
    LineLabel *dayTitle() const { return dayTitle_; }
    SleepPlainButton *copyButton() const { return copy_; }
    ToneLabel *emptyLabel() const { return empty_; }
    SleepPlainButton *addButton() const { return add_; }
    LineLabel *addLabel() const { return addText_; }

private:
    void buildChips(QVBoxLayout *column);
    void buildDayHeader(QVBoxLayout *column);
    void buildAddButton(QVBoxLayout *column);
    void syncRows(const QList<SleepSlot> &daySlots, const QString &dayName);
    Binding<QString> slotTime(int index, bool end);
    void write(const SleepSchedule &schedule) { draft_.set(schedule); }
    int day() const;

    Binding<SleepSchedule> draft_;
    Binding<int> selectedDay_;
    QLocale locale_;
    QList<MivoraDayCircle *> chips_;
    LineLabel *dayTitle_ = nullptr;
    SleepPlainButton *copy_ = nullptr;
    ToneLabel *empty_ = nullptr;
    QVBoxLayout *rowsLayout_ = nullptr;
    QList<QPointer<SleepSlotRow>> rows_;
    SleepPlainButton *add_ = nullptr;
    LineLabel *addText_ = nullptr;
};
