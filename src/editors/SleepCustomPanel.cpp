/*
 * Shows one weekday of a custom schedule at a time and turns clicks into new drafts. A click
 * handler asks a SleepCustomDays function for a changed copy of the draft and hands it to write(),
 * which sets the draft binding. A change of the draft or of the selected day then runs refresh(),
 * which updates the chips, the header and the add button and lets syncRows() match the row widgets
 * to the day's slots. Rows hold a position, not a day: their pickers and remove buttons look up
 * the selected day at the moment they are used.
 */
#include "editors/SleepCustomPanel.h"

#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Switches.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepEditorModel.h"
#include "design/Symbols.h"
#include "model/DateText.h"
#include "model/Text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr Tone kPlusGlyph{0x16171F, 0x1D1E2C};
}  // namespace

// ---- SleepSlotRow -----------------------------------------------------------------

SleepSlotRow::SleepSlotRow(int index, Binding<QString> start, Binding<QString> end, const QLocale &locale,
                           QWidget *parent)
    : QWidget(parent), index_(index)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    box_ = new SleepInputBox(SleepColors::inputBorder, 1, this);
    // Positions count from 0 and the label from 1, so index 0 reads "Time 1 starts". The qint64
    // matches the %lld in the text.
    start_ = new SleepTimePicker(formatText(Mivora::tr("Time %lld starts"), qint64(index + 1)), std::move(start), locale,
                                 box_);
    box_->row()->addWidget(start_);
    auto *arrow = new SymbolView(QStringLiteral("arrow.right"), 11, SleepColors::muted, box_);
    box_->row()->addWidget(arrow, 0, Qt::AlignVCenter);
    end_ = new SleepTimePicker(formatText(Mivora::tr("Time %lld ends"), qint64(index + 1)), std::move(end), locale, box_);
    box_->row()->addWidget(end_);
    box_->row()->addStretch(1);
    box_->row()->addSpacing(4);

    // The row only exposes this button. SleepCustomPanel connects its click, as removing a slot
    // means writing a whole new schedule.
    remove_ = new SleepPlainButton(box_);
    remove_->setFixedSize(26, 26);
    remove_->setRadius(13);
    remove_->setToolTip(Mivora::tr("Remove this time"));
    auto *x = new SymbolView(QStringLiteral("xmark"), 11, SleepColors::muted, remove_);
    remove_->row()->addWidget(x, 0, Qt::AlignCenter);
    box_->row()->addWidget(remove_, 0, Qt::AlignVCenter);
    column->addWidget(box_);

    overlap_ = new ToneLabel(Mivora::tr("Overlaps another time on this day"), SleepColors::error,
                             bodyFont(11.5, QFont::Medium), this);
    column->addWidget(overlap_);
}

// Brings the row in line with the slot it now stands for. syncRows() calls this on a new row
// straight after creating it and on a reused row at every refresh, because the day's name, the
// overlap mark and the times may all have changed while the widget stayed.
void SleepSlotRow::present(const QString &dayName, bool overlaps)
{
    box_->setBorder(overlaps ? SleepColors::error : SleepColors::inputBorder, overlaps ? 1.5 : 1);
    overlap_->setVisible(overlaps);
    remove_->setAccessibleName(formatText(Mivora::tr("Remove time %lld on %@"), qint64(index_ + 1), dayName));
    // The bindings made by slotTime() have no observer, so without these two calls the pickers
    // would keep the times of the previously shown day or draft.
    start_->sync();
    end_->sync();
}

// ---- SleepCustomPanel ----------------------------------------------------------------

SleepCustomPanel::SleepCustomPanel(Binding<SleepSchedule> draft, Binding<int> selectedDay, QLocale locale,
                                   QWidget *parent)
    : QWidget(parent), draft_(std::move(draft)), selectedDay_(std::move(selectedDay)), locale_(std::move(locale))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    buildChips(column);
    column->addWidget(new ToneLabel(Mivora::tr("Tap a day to set its times. A dot means the day has times set."),
                                    SleepColors::muted, bodyFont(11.5, QFont::Medium), this));
    buildDayHeader(column);
    empty_ = new ToneLabel(Mivora::tr("No times yet. Sleep mode won't turn on this day."), SleepColors::muted,
                           bodyFont(12, QFont::Medium), this);
    column->addWidget(empty_);
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(10);
    column->addLayout(rowsLayout_);
    buildAddButton(column);

    // Either value can change alone: tapping a day that already has slots may change only the day,
    // and editing a time changes only the draft. The first refresh() must follow the build steps,
    // since it uses the widgets they create.
    draft_.watch(this, [this] { refresh(); });
    selectedDay_.watch(this, [this] { refresh(); });
    refresh();
}

// Appends the chips in weekday order, so the position in chips_ is the day number that refresh()
// and selectDay() use.
void SleepCustomPanel::buildChips(QVBoxLayout *column)
{
    auto *row = new MivoraDayRow(this);
    const QStringList letters = DateText::weekdayLetters(locale_);
    for (int d = 0; d < 7; ++d) {
        // value() gives an empty letter instead of failing if the locale's list is short.
        auto *chip = new MivoraDayCircle(letters.value(d), false, false, QString(), row);
        connect(chip, &QAbstractButton::clicked, this, [this, d] { selectDay(d); });
        row->addCircle(chip);
        chips_.append(chip);
    }
    column->addWidget(row);
}

void SleepCustomPanel::buildDayHeader(QVBoxLayout *column)
{
    auto *header = new QHBoxLayout;
    dayTitle_ = new LineLabel(QString(), bodyFont(13, QFont::Bold), SleepColors::title, this);
    header->addWidget(dayTitle_, 0, Qt::AlignVCenter);
    header->addStretch(1);
    header->addSpacing(6);
    copy_ = new SleepPlainButton(this);
    copy_->row()->addWidget(new LineLabel(Mivora::tr("Copy to all days"), bodyFont(12, QFont::Bold), SleepColors::accent, copy_));
    copy_->setAccessibleName(Mivora::tr("Copy to all days"));
    // Replaces the slots of the other six days too. The draft and the day are read at the click,
    // not when the button is built.
    connect(copy_, &QAbstractButton::clicked, this, [this] { write(SleepCustomDays::copyToAllDays(draft_.get(), day())); });
    header->addWidget(copy_, 0, Qt::AlignVCenter);
    column->addLayout(header);
}

// The label starts empty because refresh() chooses its wording by whether the day has slots.
void SleepCustomPanel::buildAddButton(QVBoxLayout *column)
{
    add_ = new SleepPlainButton(this);
    auto *plus = new SymbolView(
        [](QPainter &p, const QRectF &box, const QColor &color) {
            p.setPen(Qt::NoPen);
            p.setBrush(adaptiveColor(SleepColors::accent));
            p.drawEllipse(box);
            // In a 24-pixel box the inset leaves an 11-pixel plus inside the disc: 24 - 2 × 6.5 =
            // 11.
            Symbols::paint(p, QStringLiteral("plus"), box.adjusted(6.5, 6.5, -6.5, -6.5), color);
        },
        24, [] { return adaptiveColor(kPlusGlyph); }, add_);
    add_->row()->addWidget(plus, 0, Qt::AlignVCenter);
    addText_ = new LineLabel(QString(), bodyFont(12.5, QFont::Bold), SleepColors::accent, add_);
    add_->row()->addWidget(addText_, 0, Qt::AlignVCenter);
    connect(add_, &QAbstractButton::clicked, this, [this] { write(SleepCustomDays::addAnotherTime(draft_.get(), day())); });
    column->addWidget(add_, 0, Qt::AlignLeft);
}

// The day used for indexing here. A bound value of 9 reads as 6 and -1 as 0, while the binding
// itself keeps what it holds.
int SleepCustomPanel::day() const { return SleepCustomDays::clampedDay(selectedDay_.get()); }

void SleepCustomPanel::selectDay(int d)
{
    // The day goes first, so a refresh caused by the new draft already shows the tapped day. An
    // empty day gets its default slot by being tapped; a day with slots keeps them.
    selectedDay_.set(d);
    write(SleepCustomDays::addDefaultSlotIfEmpty(draft_.get(), d));
}

// Binds one end of the slot at this position of whichever day is selected when it is called. The
// QPointer makes reads return an empty text and writes do nothing once the panel is gone.
Binding<QString> SleepCustomPanel::slotTime(int index, bool end)
{
    QPointer<SleepCustomPanel> self(this);
    return {[self, index, end]() -> QString {
                if (!self)
                    return {};
                const auto daySlots = SleepSchedule::normalizedDays(self->draft_.get().customSlots).at(self->day());
                // A row can outlast its slot for a moment, for instance when the new day has fewer
                // slots and syncRows() has not yet run.
                if (index >= daySlots.size())
                    return {};
                return end ? daySlots[index].end : daySlots[index].start;
            },
            [self, index, end](const QString &time) {
                if (self)
                    self->write(SleepCustomDays::setSlotTime(self->draft_.get(), self->day(), index, end, time));
            },
            {}};
}

QList<SleepSlotRow *> SleepCustomPanel::rows() const
{
    QList<SleepSlotRow *> out;
    for (const auto &row : rows_)
        if (row)
            out.append(row);
    return out;
}

void SleepCustomPanel::refresh()
{
    const SleepSchedule schedule = draft_.get();
    // Normalizing first gives the seven lists that the loop and days[d] index, whatever number
    // customSlots holds.
    const auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    const int d = day();
    for (int i = 0; i < 7; ++i) {
        chips_[i]->setSelected(i == d);
        chips_[i]->setShowsDot(!days[i].isEmpty());
        chips_[i]->setAccessibleName(SleepCustomDays::chipAccessibilityText(schedule, i, i == d, locale_));
    }
    const QString dayName = SleepSchedule::weekdayNames(locale_).at(d);
    const bool hasSlots = !days[d].isEmpty();
    dayTitle_->setText(dayName);
    copy_->setVisible(hasSlots);
    empty_->setVisible(!hasSlots);
    const QString addText = hasSlots ? Mivora::tr("Add another time") : Mivora::tr("Add a time");
    addText_->setText(addText);
    add_->setAccessibleName(addText);
    syncRows(days[d], dayName);
}

void SleepCustomPanel::syncRows(const QList<SleepSlot> &daySlots, const QString &dayName)
{
    // A remove button may be what called us: rows go later, not now.
    while (rows_.size() > daySlots.size()) {
        // Rows go from the end, so the remaining ones keep positions 0 to n - 1. Removing slot 0
        // of three deletes the third widget, and the first two then show the old slots 1 and 2.
        QPointer<SleepSlotRow> row = rows_.takeLast();
        if (row) {
            // deleteLater() leaves the row alive until control returns to the event loop, so it is
            // hidden and taken out of the layout at once.
            row->hide();
            rowsLayout_->removeWidget(row);
            row->deleteLater();
        }
    }
    while (rows_.size() < daySlots.size()) {
        const int index = int(rows_.size());
        auto *row = new SleepSlotRow(index, slotTime(index, false), slotTime(index, true), locale_, this);
        // The captured index stays right because a row never changes its position.
        connect(row->removeButton(), &QAbstractButton::clicked, this,
                [this, index] { write(SleepCustomDays::removeTime(draft_.get(), day(), index)); });
        rowsLayout_->addWidget(row);
        rows_.append(row);
    }
    // The set holds positions in the day's list, which are also the row positions.
    const QSet<int> overlapping = SleepSchedule::overlappingSlots(daySlots);
    for (int i = 0; i < rows_.size(); ++i)
        rows_[i]->present(dayName, overlapping.contains(i));
}
