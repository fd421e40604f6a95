/*
 * Provides the popover's day pager and the card that counts down to today's next meeting. They
 * meet in view().state(): the pager writes dayOffset, and the card hides itself unless it is 0.
 * updateSection() chooses the meeting, showMeeting() copies it into meeting_ and fills the texts,
 * and tick() rewrites the countdown, after each update on today's page and once a second between
 * popoverShown() and popoverHidden(). At zero tick() reports a state change, and the update that
 * follows replaces the meeting.
 */
#include "menubar/UpNextCard.h"

#include "design/Accessibility.h"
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
#include "model/DateText.h"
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
constexpr Tone kWhite{0xFFFFFF, 0xFFFFFF};

// One symbol in a fixed square, for marks next to text.
class SymbolMark final : public QWidget {
public:
    SymbolMark(const QString &symbol, Tone tone, qreal opacity, int side, QWidget *parent)
        : QWidget(parent), symbol_(symbol), tone_(tone), opacity_(opacity)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setOpacity(opacity_);
        Symbols::paint(p, symbol_, QRectF(rect()), adaptiveColor(tone_));
    }

private:
    QString symbol_;
    Tone tone_;
    qreal opacity_;
};

// Keeps fractions and the sign: 1500 ms ahead gives 1.5, and a moment already past gives a
// negative number.
double secondsUntil(const QDateTime &from, const QDateTime &to) { return from.msecsTo(to) / 1000.0; }
}  // namespace

DayPagerChevron::DayPagerChevron(const QString &symbol, const QString &help, QWidget *parent)
    : PaintedButton(parent), symbol_(symbol)
{
    setToolTip(help);
    setAccessibleName(help);
    setFixedSize(sizeHint());
}

void DayPagerChevron::paintFace(QPainter &p)
{
    if (!isEnabled()) {
        p.setOpacity(0);  // keeps its place so the title never moves
        return;
    }
    const QRectF r(rect());
    if (isHovered())
        p.fillPath(roundedPath(r, 8), adaptiveColor(Tones::surface));
    // Half of 11 is 5.5, so stepping back that far from the middle centres the symbol.
    Symbols::paint(p, symbol_, QRectF(r.center() - QPointF(5.5, 5.5), QSizeF(11, 11)),
                   adaptiveColor(Tones::accentText));
}

DayPager::DayPager(MenuBarView &view) : PopoverSection(view)
{
    previous_ = new DayPagerChevron(QStringLiteral("chevron.backward"), Mivora::tr("Previous day"), this);
    next_ = new DayPagerChevron(QStringLiteral("chevron.forward"), Mivora::tr("Next day"), this);
    title_ = new LineLabel(QString(), bodyFont(13, QFont::Bold), Tones::primaryText, this);
    title_->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(0);
    row->addWidget(previous_);
    row->addWidget(title_, 1);
    row->addWidget(next_);
    connect(previous_, &QAbstractButton::clicked, this, [this] { shiftDay(-1); });
    connect(next_, &QAbstractButton::clicked, this, [this] { shiftDay(+1); });
}

void DayPager::shiftDay(int step)
{
    // The old day's rows leave and the new day's come in with the popover's transition.
    view().animateStoreAction([this, step] {
        MenuBarView::State &state = view().state();
        // Each day starts with its list folded, even if the day being left was unfolded.
        state.showAllMeetings = false;
        // The offset stays within 0 to 6 whatever the step: from 6, a step of +1 gives 7 and is
        // held at 6.
        state.dayOffset = std::clamp(state.dayOffset + step, 0, 6);
        // Called inside the action, so the day's name and the arrows change in the same transition
        // as the rows.
        updateSection();
    });
}

void DayPager::updateSection()
{
    const int offset = view().state().dayOffset;
    const Clock &clock = view().clock();
    // The date is taken in the clock's time zone before the offset is added: at 23:30 UTC, a zone
    // two hours ahead already counts from the following day.
    const QDate day = WallTime::dateOf(clock.now(), clock.timeZone()).addDays(offset);
    title_->setText(offset == 0 ? Mivora::tr("Today") : DateText::weekdayName(day, clock.locale()));
    // These limits match the clamp in shiftDay(); a longer or shorter range has to change both.
    previous_->setEnabled(offset > 0);
    next_->setEnabled(offset < 6);
}

QString DayPager::title() const { return title_->text(); }

CountdownValueView::CountdownValueView(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CountdownValueView::setTexts(const QString &value, const QString &unit)
{
    // tick() calls this every second, often with the texts already shown; those calls cost no
    // repaint.
    if (value == value_ && unit == unit_)
        return;
    value_ = value;
    unit_ = unit;
    update();  // a repaint only: the size never changes
}

void CountdownValueView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const MirrorScope mirror(p, this);  // the unit reads after the value; the digits themselves keep their order
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont valueFont = displayFont(52, QFont::Black);
    valueFont.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    const QFont unitFont = displayFont(18, QFont::Bold);
    // The unit keeps its full size and a gap of 8 px, and only the value gives way. An empty unit
    // reserves nothing.
    const qreal unitWidth = unit_.isEmpty() ? 0 : QFontMetricsF(unitFont).horizontalAdvance(unit_) + 8;
    // Shrinks down to 70 % rather than cut the value.
    const qreal room = width() - unitWidth;
    const qreal natural = QFontMetricsF(valueFont).horizontalAdvance(value_);
    // With 200 px of room, a value 250 wide gets the factor 0.8 and a size of 41.6; one 400 wide
    // would need 0.5 but stops at 0.7, a size of 36.4. The check for a positive width guards the
    // division.
    if (natural > room && natural > 0)
        setFontPixelSize(valueFont, 52 * std::max(0.7, room / natural));
    // Measured after the shrinking, so that the unit is placed behind the value's final width.
    const QFontMetricsF vm(valueFont);
    const qreal baseline = height() - 10;
    p.setPen(Qt::white);
    p.setFont(valueFont);
    drawFaceText(p, QPointF(0, baseline), value_);
    if (!unit_.isEmpty()) {
        p.setFont(unitFont);
        drawFaceText(p, QPointF(vm.horizontalAdvance(value_) + 8, baseline), unit_);
    }
}

CardJoinButton::CardJoinButton(QWidget *parent) : PaintedButton(parent)
{
    setText(Mivora::tr("Join meeting"));
    setAccessibleName(text());
    setFocusRing({Tones::indigoFill, 3});
    setToolTip(Mivora::tr("Join this meeting now. Mivora will skip the countdown reminder."));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(40);
}

QPainterPath CardJoinButton::hitShape() const { return roundedPath(QRectF(rect()), 14); }

void CardJoinButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    p.fillPath(hitShape(), Qt::white);
    paintSymbolAndTitle(p, r, QStringLiteral("video.fill"), 16, 7, text(), adaptiveColor(Tones::indigoFill));
}

UpNextCard::UpNextCard(MenuBarView &view) : PopoverSection(view)
{
    // One of the two shows; the hidden one takes no space.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Has to run before the connections below, because it also creates join_ and skip_.
    card_ = buildCard();
    empty_ = new MivoraPanel(16, 20, Tones::surface, this);
    empty_->contentLayout()->addWidget(new LineLabel(Mivora::tr("No more meetings today"),
                                                     bodyFont(14, QFont::DemiBold), Tones::secondaryText, empty_));
    empty_->hide();
    column->addWidget(new Reveal(card_, 0, this));
    column->addWidget(new Reveal(empty_, 0, this));

    // Both buttons look up meeting_ at the moment of the click, so they need no new connection
    // when the card moves on, and do nothing without a meeting.
    connect(join_, &QAbstractButton::clicked, this, [this] {
        if (meeting_)
            this->view().meetingActions().join(*meeting_);
    });
    connect(skip_, &QAbstractButton::clicked, this, [this] {
        if (meeting_)
            this->view().meetingActions().skip(*meeting_);
    });
}

UpNextCard::~UpNextCard() = default;

namespace {
// The card's indigo face and its pill, painted under the card's texts.
class CardSurface final : public QWidget {
public:
    using QWidget::QWidget;
    // Must be set before the first paint, which uses it without a null check; buildCard() does so.
    QWidget *pill = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(roundedPath(QRectF(rect()), 20), adaptiveColor(Tones::indigoFill));
        // The pill is a direct child, so its geometry is already in this widget's coordinates.
        // Half its height as radius makes the ends round.
        const QRect r = pill->geometry();
        p.fillPath(roundedPath(QRectF(r), r.height() / 2.0), withAlpha(rgbColor(0x7F7F7F), 0.22));
    }
};
}  // namespace

QWidget *UpNextCard::buildCard()
{
    auto *card = new CardSurface(this);
    pill_ = new LineLabel(QString(), bodyFont(12, QFont::Bold), kWhite, card);
    pill_->setContentsMargins(10, 4, 10, 4);
    pill_->setAutoFillBackground(false);
    card->pill = pill_;
    startTime_ = new LineLabel(QString(), bodyFont(12, QFont::Bold), kWhite, card);
    // The title can give up width for a long text, but a shortened time would be misread.
    startTime_->setNeverCut(true);
    countdown_ = new CountdownValueView(card);
    title_ = new LineLabel(QString(), bodyFont(15, QFont::Bold), kWhite, card);
    repeatMark_ = new SymbolMark(QStringLiteral("arrow.triangle.2.circlepath"), kWhite, 0.6, 12, card);
    repeatMark_->setToolTip(Mivora::tr("Repeating meeting"));
    repeatMark_->setAccessibleName(repeatMark_->toolTip());
    // Read when asked, so it is never a minute stale and never announced as it ticks.
    Accessibility::setNameSource(countdown_, [this] { return accessibilityLabel(view().clock().now()); });
    join_ = new CardJoinButton(card);
    // Stands in for the join button with the same stretch when a meeting has no link, so that the
    // skip button keeps its place at the end of the row.
    joinSpacer_ = new QWidget(card);
    joinSpacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    skip_ = new SkipMeetingButton(true, card);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(pill_, 0);
    header->addStretch(1);
    header->addWidget(startTime_);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(repeatMark_);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(join_, 1);
    actions->addWidget(joinSpacer_, 1);
    actions->addWidget(skip_);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addLayout(header);
    column->addWidget(countdown_);
    column->addLayout(titleRow);
    column->addLayout(actions);
    return card;
}

bool UpNextCard::isShowingEmptyPanel() const { return !empty_->isHidden(); }

void UpNextCard::updateSection()
{
    MenuBarView &v = view();
    if (v.state().dayOffset != 0) {
        // Another day's page has no card: nothing to count down, and a
        // meeting kept here would ask for a popover update every second
        // once it starts.
        meeting_.reset();
        setPresent(this, false);
        return;
    }
    const QDateTime now = v.clock().now();
    // Chosen afresh on each update, so a meeting that was dismissed or has passed gives way here.
    // The code below takes the first entry as the next meeting.
    const QList<Meeting> upcoming = PopoverTexts::upcomingMeetingsToday(
        v.meetings().meetings(), v.settings().dismissedMeetings(), now, v.clock().timeZone());
    if (upcoming.isEmpty()) {
        meeting_.reset();
    } else if (meeting_ && !card_->isHidden() && meeting_->id != upcoming.first().id &&
               Transaction::currentDuration() > 0) {
        // The next meeting comes into the card: the old one fades out over it.
        crossFade({card_}, Transaction::currentDuration(), [&] {
            // Both calls belong inside the fade: the countdown has to change together with the
            // other texts, or the new title would stand beside the old meeting's time.
            showMeeting(upcoming.first());
            tick();
        });
    } else {
        // Without a fade: the same meeting, perhaps with edited details, a card that was hidden
        // until now, or an update without a duration.
        showMeeting(upcoming.first());
    }
    // Both depend on meeting_ alone, with opposite conditions, so the card and the empty panel are
    // never wanted together.
    setPresent(card_, meeting_.has_value());
    setPresent(empty_, !meeting_);
    setPresent(this, true);
    // Sets the countdown at once; waiting for the timer could leave old digits for up to a second.
    tick();
}

void UpNextCard::showMeeting(const Meeting &meeting)
{
    // Compared before meeting_ is overwritten. The whole meeting counts, not just its id, so an
    // edited title or link still refreshes the texts below.
    const bool same = meeting_ && *meeting_ == meeting;
    meeting_ = meeting;
    // The same meeting reads otherwise in another time zone.
    startTime_->setText(DateText::shortTime(meeting.start, view().clock()));
    if (same)
        return;
    pill_->setText(MeetingTexts::upNextTitle(meeting));
    title_->setText(meeting.title);
    repeatMark_->setVisible(meeting.isRecurring);
    const bool link = meeting.meetingURL.has_value();
    // Exactly one of the button and its spacer is visible, which keeps the row's stretch the same.
    join_->setVisible(link);
    joinSpacer_->setVisible(!link);
}

void UpNextCard::popoverShown()
{
    timer_ = view().clock().startTimer(std::chrono::seconds(1), true, [this] { tick(); });
}

// The timer lives only while the popover is shown; popoverShown() starts a new one.
void UpNextCard::popoverHidden() { timer_.reset(); }

void UpNextCard::tick()
{
    if (!meeting_)
        return;
    // At zero or below, each tick asks for an update until the meeting is replaced or dropped.
    // That is why meeting_ must not outlive its turn on the card.
    const double seconds = secondsUntil(view().clock().now(), meeting_->start);
    const MeetingTexts::CountdownText text = MeetingTexts::countdownDisplayText(seconds);
    countdown_->setTexts(text.value, text.unit);
    // The shown meeting has begun: the next one takes the card.
    if (seconds <= 0)
        view().stateChanged();
}

QString UpNextCard::accessibilityLabel(const QDateTime &now) const
{
    MenuBarView &v = view();
    const QList<Meeting> upcoming = PopoverTexts::upcomingMeetingsToday(
        v.meetings().meetings(), v.settings().dismissedMeetings(), now, v.clock().timeZone());
    if (upcoming.isEmpty())
        return Mivora::tr("Next meeting");
    // Zero counts as starting now, the same limit at which tick() moves on; half a second before
    // it, the remaining time is still spoken.
    const double seconds = secondsUntil(now, upcoming.first().start);
    return seconds > 0 ? formatText(Mivora::tr("Next meeting in %@"), MeetingTexts::durationPhrase(seconds))
                       : Mivora::tr("Next meeting — starting now");
}
