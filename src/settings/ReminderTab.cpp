/*
 * Shows the reminders as rows with an editor that opens in place, above the alert, snooze and
 * screen settings. Two members hold what is being done, isAdding_ and editingID_, and the actions
 * set them so that one excludes the other. Those actions then run updateList, which opens or
 * closes the editor, matches the rows to the store, sets the Tab order and moves the keyboard
 * focus, in that order. Deleting goes through the store, whose change signal requests the same
 * update. Removed rows and closed editors are deleted later, because the call may come from one of
 * their own buttons.
 */
#include "settings/ReminderTab.h"

#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Switches.h"
#include "design/ToneLabel.h"
#include "editors/ReminderEditor.h"
#include "editors/ReminderWeekdayCircles.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "settings/CountdownTab.h"
#include "settings/ScreenPicker.h"
#include "settings/SettingsControls.h"
#include "settings/SoundChooser.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <cmath>

namespace {
constexpr Tone kEditTone = Tones::accentText;
constexpr Tone kDeleteTone = Tones::destructive;
constexpr int kIconFrame = 28;
constexpr qreal kIconSize = 15;

QFont inheritedFont() { return bodyFont(14, QFont::Medium); }

// A wrapped label picks a narrow width of its own inside the form's panels;
// give it the room its text needs, up to what a panel has.
void giveWrappedRoom(QLabel *label)
{
    label->setMinimumWidth(qMin(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2, 380));
}

SymbolButton *rowIcon(const QString &symbol, Tone tone, const QString &help, QWidget *parent)
{
    auto *button = new SymbolButton(namedSymbol(symbol), tone, kIconSize, help, parent);
    button->setFixedSize(kIconFrame, kIconFrame);
    return button;
}
}  // namespace

// Keeps the reminder's id and reports clicks with it; the tab does the work. Both labels start
// empty, and updateList fills them through setTexts, for a reused row as well as a new one.
ReminderTabRow::ReminderTabRow(const QUuid &id, QWidget *parent) : QWidget(parent), id_(id)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new ElidedLabel(QString(), Tones::primaryText, inheritedFont(), Qt::ElideRight, this);
    title_->setMaxLines(2);
    summary_ = new LineLabel(QString(), bodyFont(12, QFont::Medium), Tones::secondaryText, this);
    texts->addWidget(title_);
    texts->addWidget(summary_);
    row->addLayout(texts, 1);
    row->addSpacing(8);
    edit_ = rowIcon(QStringLiteral("pencil"), kEditTone, Mivora::tr("Edit this reminder"), this);
    delete_ = rowIcon(QStringLiteral("trash"), kDeleteTone, Mivora::tr("Delete this reminder"), this);
    row->addWidget(edit_, 0, Qt::AlignVCenter);
    row->addWidget(delete_, 0, Qt::AlignVCenter);
    connect(edit_, &QAbstractButton::clicked, this, [this] { Q_EMIT editRequested(id_); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { Q_EMIT deleteRequested(id_); });
}

void ReminderTabRow::setTexts(const QString &title, const QString &summary)
{
    title_->setText(title);
    summary_->setText(summary);
    // The buttons say which reminder they act on.
    edit_->setAccessibleDescription(title);
    delete_->setAccessibleDescription(title);
}

ReminderTab::ReminderTab(const SettingsContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new MivoraForm(this);
    layout->addWidget(page);

    auto *list = new MivoraSection(new MivoraHeader(Mivora::tr("Your reminders")));
    list->addRow(buildReminderList());
    page->addSection(list);
    auto *alerts = new MivoraSection(new MivoraHeader(Mivora::tr("Alerts")));
    alerts->addRow(buildAlerts());
    page->addSection(alerts);
    auto *snooze = new MivoraSection(
        new MivoraHeader(Mivora::tr("Snooze"), Mivora::tr("Tapping Snooze on a reminder brings it back after this long.")));
    snooze->addRow(buildSnooze());
    page->addSection(snooze);
    page->addSection(buildScreens());
    // Read by updateTabOrder, so it must be filled before the first updateList below, and after
    // buildScreens has set screensSection_.
    sectionsAfterList_ = {alerts, snooze, screensSection_};

    // A change of the reminders asks pendingListUpdate_ for the update instead of calling
    // updateList here; the snooze text is set at once.
    connect(context_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::reminders)
            pendingListUpdate_.request();
        else if (s == SettingsStore::Setting::reminderSnoozeMinutes)
            updateSnoozeValue();
    });
    updateList();
    updateSnoozeValue();
}

QWidget *ReminderTab::buildReminderList()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    listBox_ = box;
    // Holds the empty text at index 0, then the rows and the editor. The Add button sits in the
    // outer column, so it stays below them however the list changes.
    listColumn_ = new QVBoxLayout;
    listColumn_->setSpacing(14);
    column->addLayout(listColumn_);
    empty_ = new ToneLabel(Mivora::tr("There are no reminders in the list."), Tones::secondaryText, inheritedFont(), box);
    giveWrappedRoom(empty_);
    listColumn_->addWidget(empty_);
    add_ = new IndigoButton(Mivora::tr("Add new reminder"), IndigoButtonKind::primary, box);
    add_->setCompact(true);
    add_->setSymbol(QStringLiteral("plus"));
    column->addWidget(add_, 0, Qt::AlignLeft);
    connect(add_, &QAbstractButton::clicked, this, &ReminderTab::startAdding);
    return box;
}

QWidget *ReminderTab::buildAlerts()
{
    SettingsStore &store = *context_.settings;
    using S = SettingsStore::Setting;
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    soundRow_ = new MivoraToggleRow(
        Mivora::tr("Sound"),
        Binding<bool>::setting(store, S::reminderSoundEnabled, &SettingsStore::reminderSoundEnabled,
                  &SettingsStore::setReminderSoundEnabled),
        Mivora::tr("Plays the sound chosen below when a reminder appears."), box);
    column->addWidget(soundRow_);
    sound_ = new SoundChooser(Binding<AlertSound>::setting(store, S::reminderAlertSound, &SettingsStore::reminderAlertSound,
                                                           &SettingsStore::setReminderAlertSound),
                              context_.sounds.value_or(SoundActions::system(store)), box);
    column->addWidget(sound_);
    skipRow_ = new MivoraToggleRow(
        Mivora::tr("Skip reminder if I'm in a meeting"),
        Binding<bool>::setting(store, S::reminderSkipIfInMeeting, &SettingsStore::reminderSkipIfInMeeting,
                  &SettingsStore::setReminderSkipIfInMeeting),
        Mivora::tr("When on, a reminder that comes due while any browser tab is on a Meet, Zoom, Teams, Webex, "
                   "BlueJeans, or Whereby call is skipped for good — it is not shown later. Repeating reminders "
                   "still fire at their next time. Off by default."),
        box);
    column->addWidget(skipRow_);
    compactRow_ = new MivoraToggleRow(
        Mivora::tr("Show a small notice in the corner when I'm in a meeting"),
        Binding<bool>::setting(store, S::reminderCompactInMeeting, &SettingsStore::reminderCompactInMeeting,
                  &SettingsStore::setReminderCompactInMeeting),
        Mivora::tr("Instead of covering the whole screen, the reminder appears as a small card in the bottom-right "
                   "corner with its message, Snooze and Got it — so it can't be missed during a call. Not used if "
                   "“Skip reminder if I'm in a meeting” is on. Outside meetings the reminder always fills the "
                   "screen."),
        box);
    column->addWidget(compactRow_);
    return box;
}

QWidget *ReminderTab::buildSnooze()
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *valueRow = new QHBoxLayout;
    valueRow->addWidget(new LineLabel(Mivora::tr("Snooze time"), inheritedFont(), Tones::primaryText, box));
    valueRow->addStretch(1);
    auto *value = new LineLabel(QString(), inheritedFont(), Tones::secondaryText, box);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setNeverCut(true);
    snoozeValue_ = value;
    valueRow->addWidget(value);
    column->addLayout(valueRow);

    // The third part lets the slider follow changes made elsewhere. It hands on just the snooze
    // setting's changes, and the connection ends with the context object it is given.
    Binding<double> minutes{[this] { return snoozeSliderValue(); }, [this](const double &v) { setSnoozeMinutes(v); },
                            [this](QObject *context, std::function<void()> onChange) {
                                connect(context_.settings, &SettingsStore::changed, context,
                                        [onChange](SettingsStore::Setting s) {
                                            if (s == SettingsStore::Setting::reminderSnoozeMinutes)
                                                onChange();
                                        });
                            }};
    slider_ = new IndigoSlider(minutes, snoozeMin, snoozeMax, 1, Mivora::tr("Snooze time"), 18, 6, box);
    column->addWidget(slider_);

    // These two texts are literals and do not follow snoozeMin and snoozeMax; whoever changes the
    // limits has to change them too.
    auto *ends = new QHBoxLayout;
    const QFont endFont = bodyFont(12, QFont::Medium);
    ends->addWidget(new LineLabel(Mivora::tr("1 min"), endFont, Tones::secondaryText, box));
    ends->addStretch(1);
    ends->addWidget(new LineLabel(Mivora::tr("30 min"), endFont, Tones::secondaryText, box));
    column->addLayout(ends);
    return box;
}

MivoraSection *ReminderTab::buildScreens()
{
    SettingsStore &store = *context_.settings;
    ScreenListSource &source = context_.screens ? *context_.screens : SystemScreenList::shared();
    screens_ = new ScreenPickerSection(
        Binding<bool>::setting(store, SettingsStore::Setting::reminderAllScreens, &SettingsStore::reminderAllScreens,
                  &SettingsStore::setReminderAllScreens),
        Binding<QList<qint64>>::setting(store, SettingsStore::Setting::reminderScreenIDs,
                                        &SettingsStore::reminderScreenIDs, &SettingsStore::setReminderScreenIDs),
        source);
    screensSection_ = makeScreensSection(screens_, source);
    return screensSection_;
}

// Leaves editing first, as there is one editor for both uses. Called again while adding, it keeps
// the open editor with its contents, because updateEditor sees the same target.
void ReminderTab::startAdding()
{
    editingID_.reset();
    isAdding_ = true;
    updateList();
}

void ReminderTab::finishAdding()
{
    isAdding_ = false;
    updateList();
}

void ReminderTab::editReminder(const QUuid &id)
{
    isAdding_ = false;
    editingID_ = id;
    updateList();
}

void ReminderTab::finishEditing()
{
    editingID_.reset();
    updateList();
}

// Touches no row. The row goes when the store's change leads to updateList, and an editor open for
// this reminder closes then because its id is no longer found.
void ReminderTab::deleteReminder(const QUuid &id) { context_.settings->deleteReminder(id); }

double ReminderTab::snoozeSliderValue() const { return double(context_.settings->reminderSnoozeMinutes()); }

// 4.6 becomes 5, and a value far above the range becomes snoozeMax. NaN has to be turned away
// first: clamp would pass it through, and converting it to int is undefined.
void ReminderTab::setSnoozeMinutes(double value)
{
    if (std::isnan(value))
        return;
    // Limited first so that the conversion to a whole number cannot overflow;
    // the store limits it again.
    const double limited = std::clamp(value, double(snoozeMin), double(snoozeMax));
    context_.settings->setReminderSnoozeMinutes(int(std::round(limited)));
}

// Lists the rows from top to bottom, leaving out the empty text, the editor and the row hidden
// while it is edited. isHidden is used and not isVisible, so the answer is the same while the tab
// itself is off screen.
QList<ReminderTabRow *> ReminderTab::rows() const
{
    QList<ReminderTabRow *> out;
    for (int i = 0; i < listColumn_->count(); ++i)
        if (auto *r = qobject_cast<ReminderTabRow *>(listColumn_->itemAt(i)->widget()); r && !r->isHidden())
            out.append(r);
    return out;
}

void ReminderTab::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Day words ("Tomorrow") may have changed while the window was closed.
    updateList();
}

// Makes the editor match isAdding_ and editingID_, and returns true when it has opened a new one.
// An editingID_ whose reminder is gone counts as nothing to edit.
bool ReminderTab::updateEditor()
{
    const QList<Reminder> &reminders = context_.settings->reminders();
    std::optional<Reminder> edited;
    if (editingID_) {
        const auto it = std::find_if(reminders.begin(), reminders.end(),
                                     [this](const Reminder &r) { return r.id == *editingID_; });
        if (it != reminders.end())
            edited = *it;
    }
    const bool wanted = isAdding_ || edited;
    // No id means the editor is for adding. Comparing this with editorFor_ tells an editor that
    // can stay from one that must be replaced.
    const std::optional<QUuid> wantedFor = edited ? std::optional<QUuid>(edited->id) : std::nullopt;
    if (editor_ && (!wanted || editorFor_ != wantedFor))
        closeEditor();
    // An editor already open for the right target stays, so a change in the list does not throw
    // away what is being typed.
    if (!wanted || editor_)
        return false;
    auto *editor = new ReminderEditorView(*context_.settings, edited, ReminderEditorView::Placement::settings, listBox_);
    QPointer<ReminderEditorView> guard(editor);
    // A closed editor's late call must not end the state a newer one is in.
    editor->onDone = [this, guard] {
        if (editor_ != guard)
            return;
        if (editorFor_)
            finishEditing();
        else
            finishAdding();
    };
    editor_ = editor;
    editorFor_ = wantedFor;
    return true;
}

void ReminderTab::closeEditor()
{
    // Called from the editor's own Save or Cancel click: deleted later.
    ReminderEditorView *editor = editor_;
    // Checked before the editor is hidden, since hiding moves the focus. A null id stands for the
    // add editor; it matches no row, so updateFocus falls back to the Add button.
    if (editor->isAncestorOf(window()->focusWidget()))
        focusBackTo_ = editorFor_.value_or(QUuid());
    // Cleared before the editor is taken down, so that a late onDone from it is ignored.
    editor_.clear();
    editorFor_.reset();
    listColumn_->removeWidget(editor);
    editor->hide();
    editor->deleteLater();
}

// Reuses rows by id instead of rebuilding them, which keeps the focus and the widgets in place.
// With rows A, B, C and the reminders now A, C, the loop takes A and C out of rows_, and B is what
// remains to be removed.
void ReminderTab::updateList()
{
    const QList<ReminderTabRow *> before = rows();
    const bool opened = updateEditor();
    const Clock &clock = context_.settings->clock();
    const QList<Reminder> &reminders = context_.settings->reminders();
    QHash<QUuid, ReminderTabRow *> kept;
    int index = 1;  // after the empty text
    const auto place = [&](QWidget *widget) {
        // Moves a widget just when it is in the wrong place; a new one has index -1 and is
        // inserted. In the example A stays at 1 and C moves from 3 to 2.
        if (listColumn_->indexOf(widget) != index) {
            listColumn_->removeWidget(widget);
            listColumn_->insertWidget(index, widget);
        }
        ++index;
    };
    for (const Reminder &reminder : reminders) {
        ReminderTabRow *r = rows_.take(reminder.id);
        if (!r) {
            r = new ReminderTabRow(reminder.id, listBox_);
            connect(r, &ReminderTabRow::editRequested, this, &ReminderTab::editReminder);
            connect(r, &ReminderTabRow::deleteRequested, this, &ReminderTab::deleteReminder);
        }
        r->setTexts(reminder.title, reminderSummary(reminder, clock));
        kept.insert(reminder.id, r);
        // The edited row stays in the layout, hidden right after its editor. With B of A and B
        // being edited, A is at 1, the editor at 2 and B at 3.
        const bool editing = editor_ && editorFor_ == reminder.id;
        if (editing)
            place(editor_);
        place(r);
        r->setVisible(!editing);
    }
    // A row may be the one whose button deleted its reminder: delete it later.
    QWidget *focused = window()->focusWidget();
    ReminderTabRow *focusedGone = nullptr;
    for (ReminderTabRow *gone : std::as_const(rows_)) {
        // Found out before the row is hidden, which would move the focus away from its button.
        if (gone->isAncestorOf(focused))
            focusedGone = gone;
        listColumn_->removeWidget(gone);
        gone->hide();
        gone->deleteLater();
    }
    rows_ = kept;
    if (editor_ && !editorFor_)
        place(editor_);
    empty_->setVisible(reminders.isEmpty());
    add_->setVisible(!isAdding_);
    updateTabOrder();
    // The removed row is still alive until control returns to the event loop, so its buttons can
    // be compared. True stands for Edit, and the neighbour's same button gets the focus.
    if (focusedGone)
        focusAfterRemoving(before, focusedGone, focused == focusedGone->editButton());
    updateFocus(opened);
}

// With A, B, C shown, removing B goes to C, removing C goes to B, and removing a sole row goes to
// the Add button.
void ReminderTab::focusAfterRemoving(const QList<ReminderTabRow *> &before, ReminderTabRow *gone, bool onEdit)
{
    // The keyboard stays in the list: on the row that moved up into the
    // removed one's place, else the one above it, else "Add new reminder".
    const qsizetype at = before.indexOf(gone);
    // Several rows may have gone at once, so a neighbour counts if rows_ still maps its id to that
    // same widget.
    const auto still = [this](ReminderTabRow *row) { return rows_.value(row->id()) == row; };
    ReminderTabRow *next = nullptr;
    for (qsizetype i = at + 1; i < before.size() && !next; ++i)
        if (still(before[i]))
            next = before[i];
    for (qsizetype i = at - 1; i >= 0 && !next; --i)
        if (still(before[i]))
            next = before[i];
    if (next)
        (onEdit ? next->editButton() : next->deleteButton())->setFocus(Qt::OtherFocusReason);
    else if (add_->isVisible())
        add_->setFocus(Qt::OtherFocusReason);
}

void ReminderTab::updateTabOrder()
{
    // Rows and editors are made after the sections below them, and an editor
    // after the rows around it: put the Tab order back into reading order.
    QList<QWidget *> stops;
    for (int i = 0; i < listColumn_->count(); ++i)
        if (QWidget *w = listColumn_->itemAt(i)->widget())
            stops += tabStops(w);
    stops.append(add_);
    for (QWidget *section : std::as_const(sectionsAfterList_))
        stops += tabStops(section);
    // Linked in pairs from the front, since each call places the second widget after the first and
    // so builds on the one before.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// Walks the whole focus ring once, starting and ending at the container, because the stops inside
// it need not lie next to each other. The container counts too if it takes Tab focus itself.
QList<QWidget *> ReminderTab::tabStops(QWidget *container)
{
    // The container's own stops, in the order the focus chain has them now.
    QList<QWidget *> stops;
    QWidget *w = container;
    do {
        if (w == container || container->isAncestorOf(w))
            if (w->focusPolicy() & Qt::TabFocus)
                stops.append(w);
        w = w->nextInFocusChain();
    } while (w && w != container);
    return stops;
}

void ReminderTab::updateFocus(bool editorOpened)
{
    // Taken and emptied in one step, so that a later update does not move the focus again.
    const std::optional<QUuid> back = std::exchange(focusBackTo_, std::nullopt);
    if (editorOpened) {
        editor_->show();
        editor_->titleField()->setFocus();
        return;
    }
    // A closed editor hands the focus back to the button that opened it.
    if (!back || editor_)
        return;
    // Finds nothing for the null id of the add editor or for a reminder deleted meanwhile; both go
    // to the Add button if it is visible.
    if (ReminderTabRow *origin = rows_.value(*back))
        origin->editButton()->setFocus();
    else if (add_->isVisible())
        add_->setFocus();
}

void ReminderTab::updateSnoozeValue()
{
    snoozeValue_->setText(formatText(Mivora::tr("%lld min"), qint64(context_.settings->reminderSnoozeMinutes())));
}
