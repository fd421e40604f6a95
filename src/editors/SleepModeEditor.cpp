/*
 * Edits a working copy of the stored schedule, draft_, and puts it in the store when save()
 * succeeds. The controls reach the draft through bindings whose writes end in setDraft(); it emits
 * draftChanged, which runs refresh() and informs the bindings' observers. The weekday shown by the
 * custom panel is not part of the schedule, so it has its own binding and signal. The reminder
 * alarm switch bypasses the draft: it is bound to the store and needs no save.
 */
#include "editors/SleepModeEditor.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Fonts.h"
#include "design/Switches.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepCustomPanel.h"
#include "editors/SleepEditorModel.h"
#include "editors/SleepModeCard.h"
#include "editors/SleepRepeatDropdown.h"
#include "design/Symbols.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "model/WallTime.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr Tone kBell{0xA9ABFF, 0x7071AE};
// How long after a save its timer takes the check mark off the button.
constexpr auto kSavedFlash = std::chrono::milliseconds(1600);

// The summary line; on an orange-tinted rounded ground while the draft cannot be saved.
class SummaryRow final : public QWidget {
public:
    using QWidget::QWidget;
    // Needs the row's layout to exist already; buildScheduleCard() installs it before the first
    // refresh().
    void setInvalid(bool invalid)
    {
        invalid_ = invalid;
        // The padding is there just for the tinted ground. Without the tint the text lines up with
        // the rest of the card.
        const int pad = invalid ? 10 : 0;
        layout()->setContentsMargins(pad, pad, pad, pad);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!invalid_)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedPath(QRectF(rect()), 14), withAlpha(adaptiveColor(SleepColors::warning), 0.14));
    }

private:
    bool invalid_ = false;
};

ToneLabel *mutedText(const QString &text, qreal size, QFont::Weight weight, QWidget *parent)
{
    return new ToneLabel(text, SleepColors::muted, bodyFont(size, weight), parent);
}
}  // namespace

// Gives other widgets the draft without tying them to the editor's lifetime. Once the editor is
// gone, a read returns a default schedule and a write does nothing.
Binding<SleepSchedule> SleepModeEditor::draftBinding()
{
    QPointer<SleepModeEditor> self(this);
    return {[self] { return self ? self->draft_ : SleepSchedule(); },
            [self](const SleepSchedule &draft) {
                if (self)
                    self->setDraft(draft);
            },
            [self](QObject *context, std::function<void()> onChange) {
                // With context as the receiver, Qt drops the connection when the watching object
                // is destroyed.
                if (self)
                    connect(self.data(), &SleepModeEditor::draftChanged, context, std::move(onChange));
            }};
}

Binding<int> SleepModeEditor::selectedDayBinding()
{
    // The panel follows this binding: a tap that only changes the day (the
    // draft stays equal) must still redraw the day's rows.
    QPointer<SleepModeEditor> self(this);
    return {[self] { return self ? self->selectedDay_ : 0; },
            [self](const int &day) {
                // Tapping the day already shown emits nothing.
                if (self && self->selectedDay_ != day) {
                    self->selectedDay_ = day;
                    Q_EMIT self->selectedDayChanged();
                }
            },
            [self](QObject *context, std::function<void()> onChange) {
                if (self)
                    connect(self.data(), &SleepModeEditor::selectedDayChanged, context, std::move(onChange));
            }};
}

// Narrows the draft to one field for a single control. It shares the whole draft's observer, so
// the control is also told when some other field changes, and its writes pass through the equality
// check in setDraft().
template <typename T>
Binding<T> SleepModeEditor::draftField(T SleepSchedule::*field)
{
    const Binding<SleepSchedule> draft = draftBinding();
    return {[draft, field] { return draft.get().*field; },
            [draft, field](const T &value) {
                // The draft is copied at the moment of writing, so edits made through other
                // controls since the binding was built are kept.
                SleepSchedule next = draft.get();
                next.*field = value;
                draft.set(next);
            },
            draft.observe};
}

// Binds a plain member that is not part of the draft, here the dropdown's open state. There is no
// signal behind it and no observer, so the redraw after a write has to come from the after
// function.
template <typename T>
Binding<T> SleepModeEditor::stateBinding(T SleepModeEditor::*member, std::function<void(SleepModeEditor &)> after)
{
    QPointer<SleepModeEditor> self(this);
    return {[self, member] { return self ? self.data()->*member : T(); },
            [self, member, after](const T &value) {
                if (!self)
                    return;
                self.data()->*member = value;
                if (after)
                    after(*self);
            },
            {}};
}

SleepModeEditor::SleepModeEditor(SettingsStore &store, MeetingScheduler *scheduler, Options options, QWidget *parent)
    : QWidget(parent), store_(store), options_(std::move(options))
{
    // Loaded before the controls exist, so they start at the stored values without animating to them.
    draft_ = store.sleepSchedule();
    // With no slots on any day the panel opens on Monday.
    selectedDay_ = firstDayWithSlots(draft_).value_or(0);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(12);
    if (options_.showsModeCard) {
        modeCard_ = new SleepModeCard(store, scheduler, options_.compact, this);
        page->addWidget(modeCard_);
    }
    page->addWidget(buildScheduleCard(options_.compact));
    page->addWidget(buildAlarmCard(options_.compact));
    page->addWidget(buildSaveRow(options_.compact));
    page->addStretch(1);
    // Connected once the build steps are done, because refresh() uses the widgets they create. The
    // call below is needed as draft_ was assigned above without a signal.
    connect(this, &SleepModeEditor::draftChanged, this, &SleepModeEditor::refresh);
    refresh();
}

SleepModeEditor::~SleepModeEditor() = default;

QWidget *SleepModeEditor::buildScheduleCard(bool compact)
{
    auto *card = new SleepCard(compact, this);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(14);
    column->addWidget(buildHeader(card));
    // This block and the note below it are alternatives: refresh() shows the fields while the
    // schedule is enabled and the note otherwise.
    enabledBlock_ = buildFields(card);
    column->addWidget(enabledBlock_);
    disabledNote_ = mutedText(Mivora::tr("Sleep mode only turns on when you switch it on above."), 12, QFont::Medium, card);
    column->addWidget(disabledNote_);

    auto *summaryRow = new SummaryRow(card);
    auto *row = new QHBoxLayout(summaryRow);
    row->setSpacing(8);
    row->setContentsMargins(0, 0, 0, 0);
    summaryIcon_ = new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 12, SleepColors::warning, summaryRow);
    row->addWidget(summaryIcon_, 0, Qt::AlignTop);
    summary_ = mutedText(QString(), 12, QFont::Medium, summaryRow);
    row->addWidget(summary_, 1);
    summaryRow_ = summaryRow;
    column->addWidget(summaryRow_);
    return card;
}

QWidget *SleepModeEditor::buildHeader(QWidget *parent)
{
    auto *header = new SleepSwitchRow({}, 0, SleepColors::muted, Mivora::tr("Schedule"), Mivora::tr("Automatic schedule"),
                                      draftField(&SleepSchedule::enabled), parent);
    header->note()->setText(Mivora::tr("Turn on and off automatically"));
    scheduleSwitch_ = header->switchControl();
    return header;
}

QWidget *SleepModeEditor::buildFields(QWidget *parent)
{
    auto *block = new QWidget(parent);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto *dateField = new QVBoxLayout;
    dateField->setSpacing(6);
    dateLabel_ = mutedText(QString(), 12, QFont::Bold, block);
    dateField->addWidget(dateLabel_);
    auto *dateBox = new SleepInputBox(SleepColors::inputBorder, 1, block);
    const Clock &clock = store_.clock();
    // The label starts empty and is set by refresh(). The lambda refers to the store's clock
    // itself, which must therefore outlive the picker, and asks it on each call, so today's date
    // moves on at midnight or with the time zone.
    datePicker_ = new SleepDatePicker(QString(), draftField(&SleepSchedule::date),
                                      [&clock] { return WallTime::dateOf(clock.now(), clock.timeZone()); },
                                      clock.locale(), dateBox);
    dateBox->row()->addWidget(datePicker_, 1);
    dateField->addWidget(dateBox);
    column->addLayout(dateField);

    auto *times = new QVBoxLayout;
    times->setSpacing(6);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(10);
    columns->addWidget(buildTimeColumn(block, Mivora::tr("Turns on"), false), 1, Qt::AlignTop);
    columns->addWidget(buildTimeColumn(block, Mivora::tr("Turns off"), true), 1, Qt::AlignTop);
    times->addLayout(columns);
    timesNote_ = mutedText(QString(), 11.5, QFont::Medium, block);
    times->addWidget(timesNote_);
    column->addLayout(times);

    QPointer<SleepModeEditor> self(this);
    // The dropdown holds no draft of its own: it reads the current one through the first function
    // and reports a choice through the last, which goes to pickRepeat().
    dropdown_ = new SleepRepeatDropdown([self] { return self ? self->draft_ : SleepSchedule(); },
                                        stateBinding(&SleepModeEditor::repeatOpen_, [](SleepModeEditor &e) {
                                            // Uses dropdown_, so the open state must not be
                                            // written before the constructor call has returned and
                                            // the member is set.
                                            e.dropdown_->refresh();
                                        }),
                                        [self](SleepRepeat kind) {
                                            if (self)
                                                self->pickRepeat(kind);
                                        },
                                        store_.clock().locale(), block);
    column->addWidget(dropdown_);
    // The panel shares the editor's draft and day, so its edits update the summary and the save
    // button like those of any other field.
    customPanel_ = new SleepCustomPanel(draftBinding(), selectedDayBinding(), store_.clock().locale(), block);
    column->addWidget(customPanel_);
    return block;
}

QWidget *SleepModeEditor::buildTimeColumn(QWidget *parent, const QString &title, bool end)
{
    auto *field = new QWidget(parent);
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(mutedText(title, 12, QFont::Bold, field));
    auto *box = new SleepInputBox(SleepColors::inputBorder, 1, field);
    // The end flag picks both the schedule field here and, below, the member that keeps the
    // picker. The two choices must agree, or startPicker_ would edit the end time.
    auto *picker = new SleepTimePicker(title, draftField(end ? &SleepSchedule::end : &SleepSchedule::start),
                                       store_.clock().locale(), box);
    box->row()->addWidget(picker);
    box->row()->addStretch(1);
    column->addWidget(box);
    (end ? endPicker_ : startPicker_) = picker;
    return field;
}

QWidget *SleepModeEditor::buildAlarmCard(bool compact)
{
    auto *card = new SleepCard(compact, this);
    // Reads and writes the setting in the store directly, so a flip counts at once and does not
    // depend on the draft being valid.
    auto allow = Binding<bool>::setting(store_, SettingsStore::Setting::sleepAllowReminderAlarms,
                                        &SettingsStore::sleepAllowReminderAlarms,
                                        &SettingsStore::setSleepAllowReminderAlarms);
    auto *row = new SleepSwitchRow(QStringLiteral("bell.fill"), 16, kBell, Mivora::tr("Allow Reminder alarms"),
                                   Mivora::tr("Allow Reminder alarms"), allow, card);
    alarmSwitch_ = row->switchControl();
    alarmNote_ = row->note();
    card->contentLayout()->addWidget(row);
    const auto updateNote = [this] { alarmNote_->setText(SleepEditorText::reminderAlarmNote(store_.sleepAllowReminderAlarms())); };
    allow.watch(this, updateNote);
    updateNote();
    return card;
}

QWidget *SleepModeEditor::buildSaveRow(bool compact)
{
    auto *holder = new QWidget(this);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 4, 0, 0);
    saveButton_ = new IndigoButton(Mivora::tr("Save schedule"), IndigoButtonKind::primary, holder);
    saveButton_->setCompact(compact);
    saveButton_->setMinWidth(170);
    saveButton_->setAccessibleName(Mivora::tr("Save schedule"));
    connect(saveButton_, &QAbstractButton::clicked, this, [this] { save(); });
    row->addWidget(saveButton_, 0, Qt::AlignHCenter);
    return holder;
}

void SleepModeEditor::loadDraft()
{
    // Assigned directly instead of through setDraft(), which would stay silent for an equal draft.
    // The signal has to go out anyway, because the selected day may have changed. If no day has
    // slots, the current day stays.
    draft_ = store_.sleepSchedule();
    if (const auto day = firstDayWithSlots(draft_))
        selectedDay_ = *day;
    Q_EMIT draftChanged();  // the panel reads the day as it follows the draft
}

void SleepModeEditor::setDraft(const SleepSchedule &draft)
{
    // Stops echoes: a control that writes back the value it was just given ends here instead of
    // starting another round of draftChanged.
    if (draft == draft_)
        return;
    draft_ = draft;
    Q_EMIT draftChanged();
}

void SleepModeEditor::pickRepeat(SleepRepeat kind)
{
    // Only the repeat kind changes. The times, date and custom slots stay in the draft, so
    // switching to another kind and back loses nothing.
    SleepSchedule next = draft_;
    next.repeatMode = kind;
    setDraft(next);
}

bool SleepModeEditor::save()
{
    // The stored schedule is read at the moment of saving, so a silencing set while the page was
    // open is kept. An invalid draft returns false with the store untouched, even though the
    // button is then disabled, since save() can also be called directly.
    const auto schedule = scheduleToSave(draft_, store_.sleepSchedule());
    if (!schedule)
        return false;
    store_.setSleepSchedule(*schedule);
    // The saved form may differ from the draft in its normalized slots and its silencing, so the
    // draft takes it over.
    setDraft(*schedule);
    setSavedFlash(true);
    if (options_.onSaved)
        options_.onSaved();
    // Each save schedules its own reset; the first one to fire clears the
    // mark. Timers belong to the editor, so none outlives it.
    QPointer<SleepModeEditor> self(this);
    // options_.clock must be set by the time of the first save. The returned timer is kept in
    // flashTimers_ until setSavedFlash() clears the list.
    flashTimers_.push_back(options_.clock->startTimer(kSavedFlash, false, [self] {
        if (self)
            self->setSavedFlash(false);
    }));
    return true;
}

void SleepModeEditor::setSavedFlash(bool shown)
{
    // The call to hide the mark comes from a timer held in flashTimers_, so clearing the list
    // right here would destroy that timer during its own callback. The clearing is queued for the
    // event loop instead, and Qt drops it if the editor is destroyed first. With saves at 0 and
    // 1000 ms, the mark goes at 1600 ms and the timer due at 2600 ms is discarded.
    if (!shown && savedFlash_) {
        // Pending resets of earlier saves are moot once the mark is off.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Another save may have lit the mark again before this runs. Its timer is in the
                // same list and must survive, or the mark would stay on.
                if (!savedFlash_)
                    flashTimers_.clear();
            },
            Qt::QueuedConnection);
    }
    savedFlash_ = shown;
    saveButton_->setSymbol(shown ? QStringLiteral("checkmark.circle.fill") : QString());
}

// Redraws what depends on the draft. It runs after each draftChanged and sets widgets directly,
// without writing to the draft.
void SleepModeEditor::refresh()
{
    const SleepValidation validation = draft_.validate();
    const bool valid = validation == SleepValidation::valid;
    const QLocale locale = store_.clock().locale();
    enabledBlock_->setVisible(draft_.enabled);
    disabledNote_->setVisible(!draft_.enabled);
    // Hidden only when the schedule is off and the draft is valid. A disabled schedule with
    // overlapping slots still blocks saving, so the reason stays visible.
    summaryRow_->setVisible(draft_.enabled || !valid);
    dateLabel_->setText(SleepEditorText::startsOnLabel(draft_.repeatMode));
    datePicker_->setLabel(dateLabel_->text());
    timesNote_->setText(SleepEditorText::timesNote(draft_));
    customPanel_->setVisible(draft_.repeatMode == SleepRepeat::custom);
    // The dropdown was given a plain function to read the draft, not an observer, so it has to be
    // told here.
    dropdown_->refresh();

    // The cast holds because buildScheduleCard() puts a SummaryRow in summaryRow_; another widget
    // type there would break it.
    static_cast<SummaryRow *>(summaryRow_)->setInvalid(!valid);
    summaryIcon_->setVisible(!valid);
    summary_->setText(SleepEditorText::summaryText(draft_, locale));
    summary_->setTone(valid ? SleepColors::muted : SleepColors::warning);
    saveButton_->setEnabled(valid);
}

// Qt calls this when Tab or Shift+Tab moves the focus. Sorting just before the base class picks
// the next widget takes in rows added since the last key press.
bool SleepModeEditor::focusNextPrevChild(bool next)
{
    // Rows of times are rebuilt in place; Tab follows where things are now.
    Accessibility::orderTabsByReading(this);
    return QWidget::focusNextPrevChild(next);
}
