/*
 * Builds the whole form once in the constructor, then lets the controls write each edit straight
 * into a draft that the form owns. Changes that affect other controls go through a setter that
 * updates the draft, emits a signal so bound controls read it again, and recomputes which parts
 * are shown. Extra times live twice, as entries in the draft and as widget rows in a hash, tied
 * together by their id. Return and the Save button lead to one save step, which either shows the
 * refusal text or marks the form as saved and calls the owner's callback. Cancel and Esc call that
 * callback directly.
 */
#include "editors/ReminderEditor.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Colors.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Pickers.h"
#include "design/SymbolButtons.h"
#include "design/SymbolView.h"
#include "design/Switches.h"
#include "design/Symbols.h"
#include "design/ToneLabel.h"
#include "editors/ReminderWeekdayCircles.h"
#include "model/SettingsStore.h"
#include "model/Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr qreal kPanelRadius = 18;
constexpr Tone kPanelFill{0x16171F, 0xFAFAF7};
constexpr Tone kRemoveFill{0x33354A, 0xE2E0D8};

// Passing the owner to the constructor installs the layout on it, so the owner must not have a
// layout yet. The zero margins keep nested rows flush with the form's own inset.
QHBoxLayout *bareRow(QWidget *owner, int spacing)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}
}  // namespace

// The initialiser list reads the clock through the store parameter: an existing reminder is opened
// in the clock's time zone, and without one the draft starts blank. The build order below matters,
// because later steps use widgets that earlier ones create.
ReminderEditorView::ReminderEditorView(SettingsStore &store, const std::optional<Reminder> &reminder,
                                       Placement placement, QWidget *parent)
    : QWidget(parent), store_(store), inPopover_(placement == Placement::popover),
      draft_(reminder ? ReminderDraft::editing(*reminder, store.clock().timeZone())
                      : ReminderDraft::blank(store.clock()))
{
    setAccessibleName(inPopover_ ? Mivora::tr("New reminder") : Mivora::tr("Reminder"));
    auto *column = new QVBoxLayout(this);
    const int inset = inPopover_ ? 0 : 14;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(10);
    // The title's change handler uses save_, which stays null until buildButtons runs. That works
    // because the field receives its text in its constructor, before the handler is connected.
    buildFields(column);
    column->addWidget(buildWhenRow());
    column->addWidget(buildRepeatRow());
    column->addWidget(custom_ = buildCustomSection());
    // The empty line is created here to take its place above the buttons; buildMessageLine fills
    // it afterwards.
    messageLine_ = new QWidget(this);
    column->addWidget(messageLine_);
    column->addWidget(buildButtons());
    buildMessageLine();
    // Has to come last: it dereferences custom_, circles_, messageLine_ and message_, which the
    // steps above create.
    updateShownParts();
}

void ReminderEditorView::buildFields(QVBoxLayout *column)
{
    if (inPopover_)
        column->addWidget(new MivoraSectionLabel(Mivora::tr("New reminder"), this));
    title_ = new QLineEdit(draft_.title, this);
    title_->setPlaceholderText(Mivora::tr("What do you want to be reminded of?"));
    title_->setAccessibleName(title_->placeholderText());
    MivoraInputModifier::apply(title_, !inPopover_);
    // Each keystroke updates the draft first and then asks it again whether saving is possible, so
    // the button's state follows the new text and not the previous one.
    connect(title_, &QLineEdit::textChanged, this, [this](const QString &text) {
        draft_.title = text;
        save_->setEnabled(draft_.canSave());
    });
    column->addWidget(title_);
}

QWidget *ReminderEditorView::buildWhenRow()
{
    auto *row = new QWidget(this);
    auto *layout = bareRow(row, inPopover_ ? 8 : 10);
    const QLocale locale = store_.clock().locale();
    date_ = new MivoraDatePicker(locale, !inPopover_, row);
    time_ = new MivoraTimePicker(locale, !inPopover_, row);
    date_->setAccessibleName(Mivora::tr("When"));
    time_->setAccessibleName(Mivora::tr("Time"));
    // The draft's values go in before the handlers are connected, so filling the pickers cannot
    // count as an edit.
    date_->setDateQuietly(draft_.date);
    time_->setTimeQuietly(draft_.time);
    // No minimum: a live minimum moves the value under the user's fingers;
    // the save rules judge the time instead.
    connect(date_, &QDateEdit::dateChanged, this, [this](QDate date) { draft_.date = date; });
    // Rebuilding the time from hour and minute drops seconds: 09:30:45 is kept as 09:30:00.
    connect(time_, &QTimeEdit::timeChanged, this, [this](QTime time) { draft_.time = QTime(time.hour(), time.minute()); });
    layout->addWidget(date_);
    layout->addWidget(time_);
    layout->addStretch(1);
    return row;
}

QWidget *ReminderEditorView::buildRepeatRow()
{
    auto *row = new QWidget(this);
    auto *layout = bareRow(row, inPopover_ ? 8 : 10);
    auto *label = new ToneLabel(Mivora::tr("Repeat"), Tones::secondaryText, bodyFont(12, QFont::Bold), row);
    const QList<IndigoSegmentOption<ReminderRepeat>> options = {
        {ReminderRepeat::once, Mivora::tr("Once")},
        {ReminderRepeat::daily, Mivora::tr("Daily")},
        {ReminderRepeat::weekly, Mivora::tr("Weekly")},
        {ReminderRepeat::custom, Mivora::tr("Custom")},
    };
    // The three parts read the rule, write it and subscribe to changes. Writing goes through
    // setRule, not straight to the draft, because the custom section must appear or vanish with
    // the choice. The subscriber's context object is the receiver, so Qt drops the connection when
    // that object is destroyed.
    Binding<ReminderRepeat> rule{[this] { return draft_.rule; }, [this](const ReminderRepeat &r) { setRule(r); },
                                 [this](QObject *context, std::function<void()> fn) {
                                     connect(this, &ReminderEditorView::draftChanged, context, std::move(fn));
                                 }};
    repeat_ = makeIndigoPopup(options, rule, Mivora::tr("Repeat"), row);
    if (inPopover_)
        repeat_->setToolTip(Mivora::tr("How often this reminder should repeat."));
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addWidget(repeat_, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return row;
}

// Stacks the button for adding a time, the weekly switch with its day circles, and a separate
// container for the time rows. The container lets rows come and go without disturbing what is
// above them.
QWidget *ReminderEditorView::buildCustomSection()
{
    auto *section = new QWidget(this);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(inPopover_ ? 6 : 8);

    auto *add = new SymbolTextButton(QStringLiteral("plus.circle"), Mivora::tr("Add time"), bodyFont(12, QFont::Bold),
                                     Tones::accentText, section);
    if (inPopover_)
        add->setToolTip(Mivora::tr("Also remind me at another time on this day."));
    connect(add, &QAbstractButton::clicked, this, &ReminderEditorView::addExtraTime);
    addTime_ = add;
    column->addWidget(add);

    auto *weekly = new QWidget(section);
    auto *weeklyColumn = new QVBoxLayout(weekly);
    weeklyColumn->setContentsMargins(0, 0, 0, 0);
    weeklyColumn->setSpacing(10);
    // The empty third part means the switch gets no change notice through this binding. Its own
    // clicks arrive in setRepeatWeekly, which updates the rest of the form.
    Binding<bool> on{[this] { return draft_.repeatWeekly; }, [this](const bool &v) { setRepeatWeekly(v); }, {}};
    repeatWeekly_ = new MivoraSwitch(Mivora::tr("Repeat it"), on, {}, weekly);
    // Writing the days does not emit draftChanged; the circles refresh themselves after a click.
    // The subscription is for changes made elsewhere, such as by the weekly switch.
    Binding<QSet<int>> days{[this] { return draft_.days; },
                            [this](const QSet<int> &d) { draft_.days = d; },
                            [this](QObject *context, std::function<void()> fn) {
                                connect(this, &ReminderEditorView::draftChanged, context, std::move(fn));
                            }};
    circles_ = new ReminderWeekdayCircles(days, store_.clock().locale(), weekly);
    weeklyColumn->addWidget(repeatWeekly_, 0, Qt::AlignLeft);
    weeklyColumn->addWidget(circles_);
    column->addWidget(weekly);

    auto *rows = new QWidget(section);
    rowsColumn_ = new QVBoxLayout(rows);
    rowsColumn_->setContentsMargins(0, 0, 0, 0);
    rowsColumn_->setSpacing(inPopover_ ? 6 : 8);
    column->addWidget(rows);
    // Rows for times already in the draft are added only now, since addExtraTimeRow needs
    // rowsColumn_ and its parent widget.
    for (const auto &time : draft_.extraTimes)
        addExtraTimeRow(time);
    return section;
}

// Adds the widgets for one time that is already in the draft; it does not change the draft itself.
// Both handlers capture the id and not a position, because removing a row shifts the positions of
// those after it.
void ReminderEditorView::addExtraTimeRow(const ReminderDraft::ExtraTime &time)
{
    auto *row = new QWidget(rowsColumn_->parentWidget());
    auto *layout = bareRow(row, 8);
    auto *picker = new MivoraTimePicker(store_.clock().locale(), !inPopover_, row);
    picker->setAccessibleName(Mivora::tr("Time"));
    picker->setTimeQuietly(time.time);
    // Looks the entry up by id at the moment of the edit. If three times exist and the first is
    // removed, the third row still finds its own entry, now at index 1; an id no longer in the
    // draft changes nothing.
    connect(picker, &QTimeEdit::timeChanged, this, [this, id = time.id](QTime t) {
        for (auto &extra : draft_.extraTimes)
            if (extra.id == id)
                extra.time = QTime(t.hour(), t.minute());
    });
    SymbolCircleButton::Look look;
    look.symbol = QStringLiteral("xmark");
    look.fill = kRemoveFill;
    auto *remove = new SymbolCircleButton(look, row);
    remove->setToolTip(Mivora::tr("Remove this time"));
    remove->setAccessibleName(Mivora::tr("Remove this time"));
    connect(remove, &QAbstractButton::clicked, this, [this, id = time.id] { removeExtraTime(id); });
    layout->addWidget(picker);
    // In the popover the expanding spacer pushes the remove button to the trailing edge. In the
    // settings form the button stays beside the picker and the stretch after it takes the spare
    // width.
    if (inPopover_)
        layout->addSpacerItem(new QSpacerItem(4, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(remove);
    if (!inPopover_)
        layout->addStretch(1);
    rows_.insert(time.id, ExtraRow{row, picker, remove});
    rowsColumn_->addWidget(row);
    // Qt does not automatically show a child added to a parent that is already visible, which is
    // the case when a time is added while the form is open.
    row->show();
}

QWidget *ReminderEditorView::buildButtons()
{
    auto *row = new QWidget(this);
    auto *layout = bareRow(row, 10);
    cancel_ = new IndigoButton(Mivora::tr("Cancel"), IndigoButtonKind::secondary, row);
    save_ = new IndigoButton(Mivora::tr("Save"), IndigoButtonKind::primary, row);
    for (IndigoButton *b : {cancel_, save_})
        b->setCompact(true);
    // Sets the starting state, because the title's handler runs only once the text changes.
    save_->setEnabled(draft_.canSave());
    connect(cancel_, &QAbstractButton::clicked, this, &ReminderEditorView::finish);
    connect(save_, &QAbstractButton::clicked, this, &ReminderEditorView::requestSave);
    layout->addWidget(cancel_);
    layout->addWidget(save_);
    layout->addStretch(1);
    return row;
}

void ReminderEditorView::buildMessageLine()
{
    auto *layout = bareRow(messageLine_, 6);
    const auto warning = [](QPainter &p, const QRectF &box, const QColor &color) {
        Symbols::paint(p, QStringLiteral("exclamationmark.triangle.fill"), box, color);
    };
    // The colour is given as a function, so it can be worked out again for the current theme. The
    // icon is aligned to the top to stay beside the first line when the message wraps.
    auto *icon = new SymbolView(warning, 13, [] { return adaptiveColor(Tones::systemOrange); }, messageLine_);
    message_ = new ToneLabel(QString(), Tones::systemOrange, bodyFont(12, QFont::DemiBold), messageLine_);
    message_->setWordWrap(true);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(message_, 1);
}

// Translates a position in the draft into its row through the id. An index out of range, such as 2
// with two extra times, or an id without a row yields an empty ExtraRow, so the three accessors
// below return null.
ReminderEditorView::ExtraRow ReminderEditorView::extraRow(int index) const
{
    if (index < 0 || index >= draft_.extraTimes.size())
        return {};
    return rows_.value(draft_.extraTimes[index].id);
}

QWidget *ReminderEditorView::extraTimeRow(int index) const { return extraRow(index).widget; }
MivoraTimePicker *ReminderEditorView::extraTimePicker(int index) const { return extraRow(index).picker; }
QAbstractButton *ReminderEditorView::removeTimeButton(int index) const { return extraRow(index).remove; }

// Relies on the draft putting the new time at the end of its list, since the row is built from the
// last entry.
void ReminderEditorView::addExtraTime()
{
    draft_.addExtraTime(store_.clock().timeZone());
    addExtraTimeRow(draft_.extraTimes.last());
}

// The id refers to the copy held by the remove button's handler. Deferring the row's deletion
// therefore also keeps that reference valid until this method has returned.
void ReminderEditorView::removeExtraTime(const QUuid &id)
{
    draft_.removeExtraTime(id);
    // The click that asked for this is still running inside the row.
    if (QWidget *row = rows_.take(id).widget) {
        // A hidden widget takes no room in a layout, so the rows below close up before the
        // deferred deletion happens.
        row->hide();
        row->deleteLater();
    }
}

// The draft must change before the signal, because listeners read it back at once. Only the rule
// is assigned: going from Custom to Daily and back hides the custom section without this method
// clearing its times or days.
void ReminderEditorView::setRule(ReminderRepeat rule)
{
    draft_.rule = rule;
    Q_EMIT draftChanged();
    updateShownParts();
}

// The draft gets to react to the switch before the signal goes out, so the circles read the days
// as they stand after that reaction.
void ReminderEditorView::setRepeatWeekly(bool on)
{
    draft_.repeatWeekly = on;
    draft_.repeatWeeklyChanged(on);
    Q_EMIT draftChanged();
    updateShownParts();
}

// Derives visibility from current state alone, so it can be called after any change. The circles
// sit inside the custom section: with a daily rule they stay unseen even when repeatWeekly is
// true.
void ReminderEditorView::updateShownParts()
{
    custom_->setVisible(draft_.rule == ReminderRepeat::custom);
    circles_->setVisible(draft_.repeatWeekly);
    messageLine_->setVisible(!message_->text().isEmpty());
}

void ReminderEditorView::showMessage(const QString &text)
{
    message_->setText(text);
    message_->setAccessibleName(text);
    updateShownParts();
}

// Return can arrive while the Save button is disabled, so the check is made here as well as on the
// button.
void ReminderEditorView::requestSave()
{
    if (!draft_.canSave())
        return;
    trySave();
}

void ReminderEditorView::trySave()
{
    // The owner deletes the form with deleteLater, so another click or key press may still arrive
    // after a successful save; this keeps it from storing the reminder twice.
    if (saved_)
        return;
    if (const auto refused = draft_.save(store_)) {
        showMessage(*refused);
        return;
    }
    // Set before the callback runs, so that a save triggered from within the callback is already
    // turned away.
    saved_ = true;
    finish();
}

// Calls a copy of the callback, so the owner may replace or clear onDone while it is running.
// Without a callback nothing happens.
void ReminderEditorView::finish()
{
    if (auto done = onDone)
        done();
}

// A held Return is swallowed: auto-repeat events are accepted but start no save. With a blank
// title, Return in the popover's title field reaches trySave and shows the refusal, while
// elsewhere requestSave stops quietly if the draft cannot be saved.
void ReminderEditorView::keyPressEvent(QKeyEvent *e)
{
    // Fields pass Return on; focused buttons keep it for themselves.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // In the popover Return in the title submits whatever it holds, so a
        // blank title is told why nothing was saved.
        if (!e->isAutoRepeat() && inPopover_ && QApplication::focusWidget() == title_)
            trySave();
        else if (!e->isAutoRepeat())
            requestSave();
        e->accept();
        return;
    }
    // Esc closes the form as Cancel does, saving nothing; the next Esc closes the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Accepting the event keeps it from travelling on to the parent widgets, so one press
        // closes the form only.
        e->accept();
        finish();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ReminderEditorView::paintEvent(QPaintEvent *)
{
    if (inPopover_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(roundedPath(QRectF(rect()), kPanelRadius), adaptiveColor(kPanelFill));
}

// The tab order is worked out again before each move, so a row added since the last Tab takes its
// place by position and not by creation time.
bool ReminderEditorView::focusNextPrevChild(bool next)
{
    // Rows of times are rebuilt in place; Tab follows where things are now.
    Accessibility::orderTabsByReading(this);
    return QWidget::focusNextPrevChild(next);
}
