/*
 * Shows one day's meetings as rows in the popover and forwards clicks on them to the view's
 * MeetingActions. A refresh enters through updateSection, which picks the day's meetings from the
 * view's clock, settings and state, cuts the list when it is collapsed, places rows by meeting id
 * and then hands each row its current data. Rows keep a copy of their meeting and write nothing to
 * the store themselves. The selected day and the "See more" choice live in the view's state, not
 * here, so updateSection must run again after either changes.
 */
#include "menubar/DayMeetingList.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Containers.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "design/LineLabel.h"
#include "design/Transition.h"
#include "menubar/MeetingActions.h"
#include "menubar/MeetingButtons.h"
#include "menubar/MeetingTexts.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverTexts.h"
#include "menubar/SeeMoreButton.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "model/WallTime.h"
#include "scheduling/MeetingSource.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr qreal kBadgeFont = 10;
}  // namespace

MeetingRowFace::MeetingRowFace(QWidget *parent) : PaintedButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(40);
}

QFont MeetingRowFace::timeFont() { return displayFont(14, QFont::Bold); }

// Does nothing when meeting, text and column are all unchanged, so a refresh with the same data
// causes no repaint. The text and the column are compared too because a new locale or time zone
// can alter them while the meeting stays equal.
void MeetingRowFace::setMeeting(const Meeting &meeting, const QString &timeText, int timeColumn)
{
    if (meeting == meeting_ && timeText == time_ && timeColumn == timeColumn_)
        return;
    meeting_ = meeting;
    time_ = timeText;
    timeColumn_ = timeColumn;
    // A disabled button emits no clicked signal, so a row without a link never reaches openLink
    // through its face.
    setEnabled(meeting.meetingURL.has_value());
    QStringList name{timeText, meeting.title};
    if (meeting.isRecurring)
        name << Mivora::tr("Repeating meeting");
    if (meeting.calendarName && !meeting.calendarName->isEmpty())
        name << *meeting.calendarName;
    setAccessibleName(name.join(QStringLiteral(", ")));
    setToolTip(QString());
    update();
}

void MeetingRowFace::paintFace(QPainter &p)
{
    // Drawn at full strength even without a link: the row is text, not a dimmed control.
    p.setOpacity(1);
    const QRectF r(rect());
    QFont timeFont = MeetingRowFace::timeFont();
    // A time wider than its column is first shrunk to fit, though not below 80 % of 14 px, and
    // then elided. At 80 px wide in a 66 px column the factor is 0.825 and the font 11.55 px; at
    // 100 px the factor stops at 0.8, giving 11.2 px, and the ellipsis does the rest.
    const qreal timeWidth = QFontMetricsF(timeFont).horizontalAdvance(time_);
    if (timeWidth > timeColumn_)
        setFontPixelSize(timeFont, 14 * std::max(0.8, timeColumn_ / timeWidth));
    p.setFont(timeFont);
    p.setPen(adaptiveColor(Tones::accentText));
    drawFaceText(p, QRectF(0, 0, timeColumn_, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                 QFontMetricsF(timeFont).elidedText(time_, Qt::ElideRight, timeColumn_));

    const qreal left = timeColumn_ + 8, width = r.width() - left;
    const bool badge = meeting_.calendarName && !meeting_.calendarName->isEmpty();
    const QFont titleFont = bodyFont(14, QFont::DemiBold), badgeFont = bodyFont(kBadgeFont, QFont::Bold);
    const QFontMetricsF tm(titleFont), bm(badgeFont);
    const qreal badgeHeight = bm.height() + 2;
    // Title and badge are centred as one block: the badge adds its own height and a 3 px gap, and
    // without one the title alone sits in the middle.
    const qreal block = tm.height() + (badge ? 3 + badgeHeight : 0);
    const qreal top = r.center().y() - block / 2;
    // The two-arrow mark as wide as the system's 9 pt symbol, legible at that size.
    constexpr qreal kMark = 11;
    // The mark's 11 px and a 5 px gap are taken from the title's room before eliding, so a long
    // title is cut earlier and the mark still fits behind it. With 200 px of width the title of a
    // repeating meeting gets 184.
    const qreal mark = meeting_.isRecurring ? kMark + 5 : 0;
    const QString title = tm.elidedText(oneLineText(meeting_.title), Qt::ElideRight, std::max(0.0, width - mark));
    p.setFont(titleFont);
    p.setPen(adaptiveColor(Tones::primaryText));
    drawFaceText(p, QRectF(left, top, width, tm.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (meeting_.isRecurring)
        Symbols::paint(p, QStringLiteral("arrow.triangle.2.circlepath"),
                       QRectF(left + tm.horizontalAdvance(title) + 5, top + tm.height() / 2 - kMark / 2, kMark, kMark),
                       adaptiveColor(Tones::secondaryText));
    if (badge) {
        // The 12 px are the chip's padding, 6 on each side of the name; the chip below adds them
        // back, so it never grows past the title's width.
        const QString name = bm.elidedText(*meeting_.calendarName, Qt::ElideRight, width - 12);
        const QRectF chip(left, top + tm.height() + 3, bm.horizontalAdvance(name) + 12, badgeHeight);
        p.fillPath(roundedPath(chip, chip.height() / 2), adaptiveColor(Tones::border));
        p.setFont(badgeFont);
        p.setPen(adaptiveColor(Tones::secondaryText));
        drawFaceText(p, chip, Qt::AlignCenter, name);
    }
}

MeetingRow::MeetingRow(MenuBarView &view, QWidget *parent) : QWidget(parent), view_(view)
{
    face_ = new MeetingRowFace(this);
    join_ = new JoinMeetingButton(this);
    skip_ = new SkipMeetingButton(false, this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(6);
    row->addWidget(face_, 1);
    row->addWidget(join_, 0, Qt::AlignVCenter);
    row->addWidget(skip_, 0, Qt::AlignVCenter);
    // The handlers read meeting_ at the time of the click, so a row reused for newer data acts on
    // that data without being connected again.
    connect(face_, &QAbstractButton::clicked, this, [this] { view_.meetingActions().openLink(meeting_); });
    connect(join_, &QAbstractButton::clicked, this, [this] { view_.meetingActions().join(meeting_); });
    // Skipping removes this row on the next update, outside this click.
    connect(skip_, &QAbstractButton::clicked, this, [this] { view_.meetingActions().skip(meeting_); });
}

// Must follow construction before the row is of use, since until then meeting_ is a default one.
// The column width depends on locale and font alone, not on this meeting's time, which keeps the
// titles of all rows aligned.
void MeetingRow::setMeeting(const Meeting &meeting)
{
    meeting_ = meeting;
    const Clock &clock = view_.clock();
    face_->setMeeting(meeting, MeetingTexts::meetingTimeText(meeting, clock.timeZone(), clock.locale()),
                      MeetingTexts::timeColumnWidth(clock.locale(), MeetingRowFace::timeFont()));
    // A hidden button takes no space in the layout, so the face widens into its place.
    join_->setVisible(meeting.meetingURL.has_value());
}

// Builds both alternatives, the panel of rows and the "No meetings" panel, once and for good;
// updateSection later decides which is present. Each sits in a Reveal with no layout spacing
// around it, so an absent part leaves no gap.
DayMeetingList::DayMeetingList(MenuBarView &view) : PopoverSection(view)
{
    setAttribute(Qt::WA_StaticContents);
    panel_ = new MivoraPanel(0, 20, Tones::surface, this);
    panel_->contentLayout()->setContentsMargins(0, 4, 0, 4);
    panel_->contentLayout()->setSpacing(0);
    auto *rowsLayout = new QVBoxLayout;
    rowsLayout->setSpacing(0);
    panel_->contentLayout()->addLayout(rowsLayout);
    rows_ = std::make_unique<RevealRows>(rowsLayout);
    seeMore_ = new SeeMoreButton(panel_);
    panel_->contentLayout()->addWidget(new Reveal(seeMore_, 0, panel_));
    noMeetings_ = new MivoraPanel(16, 20, Tones::surface, this);
    noMeetings_->contentLayout()->addWidget(
        new LineLabel(Mivora::tr("No meetings"), bodyFont(14, QFont::DemiBold), Tones::secondaryText, noMeetings_));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new Reveal(panel_, 0, this));
    column->addWidget(new Reveal(noMeetings_, 0, this));
    connect(seeMore_, &QAbstractButton::clicked, this, [this] {
        // Written this->view() because the constructor's parameter of the same name hides the
        // accessor, and the lambda does not capture that parameter. The flag flips inside the
        // action given to animateStoreAction.
        this->view().animateStoreAction(
            [this] { this->view().state().showAllMeetings = !this->view().state().showAllMeetings; });
    });
}

// Defined here, where RevealRows is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
DayMeetingList::~DayMeetingList() = default;

// Today's list comes from the upcoming meetings without the first; another day's list is taken
// whole, as no card shows part of it.
QList<Meeting> DayMeetingList::meetingsOfSelectedDay() const
{
    MenuBarView &v = view();
    const QDateTime now = v.clock().now();
    const QTimeZone zone = v.clock().timeZone();
    const QList<Meeting> meetings = v.meetings().meetings();
    if (v.state().dayOffset == 0) {
        QList<Meeting> upcoming =
            PopoverTexts::upcomingMeetingsToday(meetings, v.settings().dismissedMeetings(), now, zone);
        if (!upcoming.isEmpty())
            upcoming.removeFirst();  // the card shows it
        return upcoming;
    }
    // The date is taken in the clock's zone before the offset is added, so "today" turns over at
    // that zone's midnight and not at UTC's.
    const QDate day = WallTime::dateOf(now, zone).addDays(v.state().dayOffset);
    return MeetingTexts::meetingsOfDay(meetings, v.settings().dismissedMeetings(), day, now, zone);
}

void DayMeetingList::updateSection()
{
    const QList<Meeting> all = meetingsOfSelectedDay();
    // Fewer than three meetings count as expanded whatever the flag says. With five meetings and
    // the flag off, two are shown and three are reported as still to come; with two, both are
    // shown and "See more" is absent.
    const bool expanded = view().state().showAllMeetings || all.size() < 3;
    const QList<Meeting> shown = expanded ? all : all.mid(0, 2);
    placeRows(shown);
    rows_->setRowsToCome(int(all.size() - shown.size()));
    seeMore_->setText(view().state().showAllMeetings ? Mivora::tr("See less") : Mivora::tr("See more"));
    seeMore_->setAccessibleName(seeMore_->text());
    setPresent(seeMore_, all.size() >= 3);
    setPresent(panel_, !shown.isEmpty());
    // An empty list means different things by day: on another day the "No meetings" panel appears,
    // while on today's page the whole section goes away through the last call.
    setPresent(noMeetings_, shown.isEmpty() && view().state().dayOffset != 0);
    setPresent(this, !shown.isEmpty() || view().state().dayOffset != 0);
}

void DayMeetingList::placeRows(const QList<Meeting> &shown)
{
    // Rows of meetings gone leave (deleted after, never inside a click of their own).
    QStringList ids;
    for (const Meeting &meeting : shown)
        ids.append(meeting.id);
    // The factory makes a row without data; the loop after it fills new and kept rows alike, since
    // a meeting can change while its id stays the same. The casts rely on this factory being the
    // sole source of rows.
    rows_->place(ids, [this](const QString &) { return new MeetingRow(view(), panel_); });
    for (const Meeting &meeting : shown)
        static_cast<MeetingRow *>(rows_->row(meeting.id))->setMeeting(meeting);
}

QList<MeetingRow *> DayMeetingList::rows() const
{
    QList<MeetingRow *> list;
    for (QWidget *row : rows_->rows())
        list.append(static_cast<MeetingRow *>(row));
    return list;
}

// isHidden looks at the panel's own flag, so the answer does not depend on the popover being on
// screen, as isVisible would.
bool DayMeetingList::isShowingNoMeetings() const { return !noMeetings_->isHidden(); }
