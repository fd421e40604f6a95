/*
 * Keeps the popover's sections in one column ordered by slot and brings them up to date together.
 * A signal from a watched service, or a section's stateChanged(), marks the view stale and queues
 * updateNow(), which runs updateSection() on each section and then settles the row of tiles. While
 * the popover is hidden only the stale mark is kept; setShown(true) notifies the sections and
 * updates at once. Apart from the header and the two tiles, a section sits in a Reveal that
 * carries its slot number and the gap above it.
 */
#include "menubar/MenuBarView.h"

#include "design/Accessibility.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Transition.h"
#include "menubar/ActionBar.h"
#include "menubar/Banners.h"
#include "menubar/DayMeetingList.h"
#include "menubar/MeetingActions.h"
#include "menubar/PopoverHeader.h"
#include "menubar/ReminderSections.h"
#include "menubar/ScheduleMeetingSection.h"
#include "menubar/SleepTile.h"
#include "menubar/UpNextCard.h"
#include "model/AppEvents.h"
#include "model/SettingsStore.h"
#include "model/UpdateService.h"
#include "scheduling/MeetingScheduler.h"
#include "scheduling/MeetingSource.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <optional>

namespace {
const char *const kSlotProperty = "popoverSlot";
}  // namespace

PopoverSection::PopoverSection(MenuBarView &view, QWidget *parent) : QWidget(parent), view_(view) {}

HostedSection::HostedSection(MenuBarView &view, QWidget *content, std::function<void()> update)
    : PopoverSection(view), content_(content), update_(std::move(update))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void HostedSection::updateSection()
{
    if (update_)
        update_();
}

MenuBarView::MenuBarView(Dependencies deps, QWidget *parent) : QWidget(parent), deps_(std::move(deps))
{
    setObjectName(QStringLiteral("MenuBarView"));
    setFixedWidth(kWidth);
    // Fields, switches and labels without a face of their own use the body face.
    setFont(bodyFont(14, QFont::Medium));
    // It fills all of itself (paintEvent), so the window and the scroll view
    // need not fill their background under it at every frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);  // a plain fill: growing, only the new part is painted
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // Sections below the header bring their gap with them, so it comes and goes with them.
    column_->setSpacing(0);
    // The view's minimum and maximum sizes follow the layout, so its height changes with the
    // sections that are present.
    column_->setSizeConstraint(QLayout::SetMinAndMaxSize);

    tilesRow_ = new QWidget(this);
    // Both tiles share this row, which takes the reminders tile's slot number as its own place in
    // the column.
    tilesRow_->setProperty(kSlotProperty, int(PopoverSlot::remindersTile));
    tiles_ = new QHBoxLayout(tilesRow_);
    tiles_->setContentsMargins(0, 0, 0, 0);
    tiles_->setSpacing(kSpacing);
    tiles_->setAlignment(Qt::AlignTop);
    tilesRow_->hide();
    // Created before addSections(), so meetingActions() is already valid when the section
    // constructors receive the view.
    actions_ = new MeetingActions(*this);

    addSections();
    watchServices();
}

MenuBarView::~MenuBarView() = default;

void MenuBarView::addSections()
{
    addSection(PopoverSlot::header, new PopoverHeader(*this));
    addSection(PopoverSlot::updateBanner, new UpdateBanner(*this));
    addSection(PopoverSlot::sleepBanner, new SleepBanner(*this));
    addSection(PopoverSlot::dayPager, new DayPager(*this));
    addSection(PopoverSlot::upNextCard, new UpNextCard(*this));
    addSection(PopoverSlot::dayMeetingList, new DayMeetingList(*this));
    addSection(PopoverSlot::scheduleMeeting, new ScheduleMeetingSection(*this));
    auto *sleepTile = new SleepTile(settings(), &scheduler(), [this] { openSettingsTab(SettingsTab::sleep); });
    addSection(PopoverSlot::sleepTile, new HostedSection(*this, sleepTile, [sleepTile] { sleepTile->updateStatus(); }));
    addReminderSections(*this);
    addSection(PopoverSlot::actionBar, new ActionBar(*this));
    addSection(PopoverSlot::statusLine, new StatusLine(*this));
}

void MenuBarView::watchServices()
{
    connect(deps_.settings, &SettingsStore::changed, this, &MenuBarView::scheduleUpdate);
    connect(deps_.scheduler, &MeetingScheduler::isPausedChanged, this, &MenuBarView::scheduleUpdate);
    connect(deps_.scheduler, &MeetingScheduler::nextMeetingChanged, this, &MenuBarView::scheduleUpdate);
    connect(deps_.meetings, &MeetingSource::meetingsChanged, this, &MenuBarView::scheduleUpdate);
    if (deps_.updates)
        connect(deps_.updates, &UpdateService::availableChanged, this, &MenuBarView::scheduleUpdate);
    // Colours are taken at paint time: a theme switch repaints, it rebuilds nothing.
    connect(&AppEvents::shared(), &AppEvents::appearanceModeChanged, this, [this] {
        update();
        for (QWidget *child : findChildren<QWidget *>())
            child->update();
    });
}

void MenuBarView::addSection(PopoverSlot slot, PopoverSection *section)
{
    Q_ASSERT(section);
    if (PopoverSection *old = sections_.take(slot)) {
        // Replaced (tests put probes in filled slots); it may be inside a call of its own.
        QWidget *gone = placed(old);
        gone->hide();
        // The old widget stays in its layout until it is really deleted. Without the property its
        // slot reads as 0, which is never greater than another slot, so columnIndexFor() does not
        // take it for an insertion point.
        gone->setProperty(kSlotProperty, QVariant());
        gone->deleteLater();
    }
    sections_.insert(slot, section);
    section->setProperty(kSlotProperty, int(slot));
    const auto place = [this, slot](QWidget *widget) -> QWidget * {
        // The header is the first row and has no gap above it, so it goes in without a Reveal.
        if (slot == PopoverSlot::header)
            return widget;
        auto *reveal = new Reveal(widget, kSpacing, this);
        // The column's item is the Reveal, not the section, so columnIndexFor() has to find the
        // slot number here.
        reveal->setProperty(kSlotProperty, widget->property(kSlotProperty));
        return reveal;
    };
    if (slot == PopoverSlot::remindersTile || slot == PopoverSlot::sleepTile) {
        // Index 0 for reminders and the end for sleep keep their left-to-right order, whichever is
        // added first.
        tiles_->insertWidget(slot == PopoverSlot::remindersTile ? 0 : tiles_->count(), section, 1, Qt::AlignTop);
        // Until it is wrapped, the row itself is looked up and not found; afterwards placed()
        // returns its Reveal, which is in the column, so the row is wrapped only once.
        if (column_->indexOf(placed(tilesRow_)) < 0)
            column_->insertWidget(columnIndexFor(PopoverSlot::remindersTile), place(tilesRow_));
        tilesRow_->show();
    } else {
        column_->insertWidget(columnIndexFor(slot), place(section));
    }
    // A section added while the popover is open missed setShown(), so it is told here, before the
    // queued update reaches it.
    if (shown_)
        section->popoverShown();
    stale_ = true;
    scheduleUpdate();
}

QWidget *MenuBarView::placed(QWidget *section) const
{
    auto *reveal = qobject_cast<Reveal *>(section->parentWidget());
    return reveal && reveal->content() == section ? reveal : section;
}

// Finds the first item with a greater slot and inserts before it, or at the end if there is none.
// With header (0), sleepBanner (2) and dayPager (3) in place, updateBanner (1) gets index 1.
int MenuBarView::columnIndexFor(PopoverSlot slot) const
{
    for (int i = 0; i < column_->count(); ++i) {
        const QWidget *placed = column_->itemAt(i)->widget();
        if (placed && placed->property(kSlotProperty).toInt() > int(slot))
            return i;
    }
    return column_->count();
}

void MenuBarView::scheduleUpdate()
{
    // Set even while hidden or already pending, so no change is lost; the test below only limits
    // how many calls are queued.
    stale_ = true;
    if (pending_ || !shown_)
        return;
    pending_ = true;
    // Queued: every signal of this pass of the event loop ends in one update.
    QMetaObject::invokeMethod(this, &MenuBarView::updateNow, Qt::QueuedConnection);
}

void MenuBarView::updateNow()
{
    pending_ = false;
    // A queued call can arrive after the popover closed, or after setShown() has already updated
    // directly; then there is nothing to do.
    if (!shown_ || !stale_)
        return;
    // Cleared before the sections run, so a stateChanged() from inside updateSection() queues
    // another pass instead of being wiped out.
    stale_ = false;
    ++updatePasses_;
    std::optional<Transaction> transaction;
    // The flag serves one update only. The transaction lives to the end of this function and so
    // covers the tiles row too.
    if (std::exchange(animateNextUpdate_, false))
        transaction.emplace(Motion::kPopoverMs);
    for (PopoverSection *section : std::as_const(sections_))
        section->updateSection();
    // Must follow the loop, because it reads whether the tiles have just shown or hidden
    // themselves.
    updateTilesRow();
}

void MenuBarView::updateTilesRow()
{
    // The row takes no space when neither tile shows.
    const bool any = std::any_of(sections_.cbegin(), sections_.cend(), [this](const PopoverSection *s) {
        // isHidden() tells whether the tile itself was hidden. isVisible() would also be false
        // whenever the row is hidden, and the row could then never come back.
        return s->parentWidget() == tilesRow_ && !s->isHidden();
    });
    setPresent(tilesRow_, any);
}

void MenuBarView::animateStoreAction(const std::function<void()> &body)
{
    // Set only while shown, as a hidden popover has nothing to animate. The stateChanged() below
    // guarantees a pass that uses up the flag, even if the body emits no signal.
    animateNextUpdate_ = shown_;
    body();
    stateChanged();
}

void MenuBarView::openSettingsTab(SettingsTab tab)
{
    Q_EMIT closeRequested();
    if (deps_.openSettingsTab)
        deps_.openSettingsTab(tab);
}

void MenuBarView::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    if (!shown) {
        for (PopoverSection *section : std::as_const(sections_))
            section->popoverHidden();
        Transition::finishAll(this);
        return;
    }
    // Only the day goes back to today; the other fields of State keep their values between
    // openings.
    state_.dayOffset = 0;
    animateNextUpdate_ = false;  // each opening starts in its final state
    for (PopoverSection *section : std::as_const(sections_))
        section->popoverShown();
    stale_ = true;
    // Runs directly rather than queued, so the sections hold current values before the first
    // paint.
    updateNow();
}

bool MenuBarView::focusNextPrevChild(bool next)
{
    // Sections are rebuilt in place; Tab follows where things are now.
    Accessibility::orderTabsByReading(this);
    return QWidget::focusNextPrevChild(next);
}

void MenuBarView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), adaptiveColor(Tones::windowBackground));
}
