#pragma once

#include "design/PaintedButton.h"
#include "menubar/PopoverSection.h"
#include "model/Clock.h"
#include "model/Meeting.h"

#include <memory>
#include <optional>

class MivoraPanel;
class SkipMeetingButton;
class LineLabel;

// The arrows of the day pager; at the ends of the week it keeps its place
// but is invisible and cannot be pressed.
class DayPagerChevron final : public PaintedButton {
    Q_OBJECT
public:
    DayPagerChevron(const QString &symbol, const QString &help, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {30, 24}; }

protected:
    void paintFace(QPainter &p) override;

private:
    QString symbol_;
};

// Today or one of the six days after it: the arrows and the day's name.
class DayPager final : public PopoverSection {
    Q_OBJECT
public:
    explicit DayPager(MenuBarView &view);
    void updateSection() override;
    QString title() const;
    DayPagerChevron *previousButton() const { return previous_; }
    DayPagerChevron *nextButton() const { return next_; }

private:
    void shiftDay(int step);
    DayPagerChevron *previous_, *next_;
    LineLabel *title_;
};

// The countdown's value and unit, painted in a fixed size: it changes every
// second without a relayout of the popover.
class CountdownValueView final : public QWidget {
    Q_OBJECT
public:
    explicit CountdownValueView(QWidget *parent = nullptr);
    void setTexts(const QString &value, const QString &unit);
    QString value() const { return value_; }
    QString unit() const { return unit_; }
    QSize sizeHint() const override { return {260, 62}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString value_, unit_;
};

// The wide white "Join meeting" button of the card.
class CardJoinButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit CardJoinButton(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {160, 40}; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
};

// Today's next meeting counting down once a second, or "No more meetings
// today"; only on today's page. When the meeting it shows starts, it moves
// on to the next one within a second.
class UpNextCard final : public PopoverSection {
    Q_OBJECT
public:
    explicit UpNextCard(MenuBarView &view);
    ~UpNextCard() override;
    void updateSection() override;
    void popoverShown() override;
    void popoverHidden() override;

    const std::optional<Meeting> &meeting() const { return meeting_; }
    CountdownValueView *countdown() const { return countdown_; }
    // What the countdown is read as at `now`: the first upcoming meeting of
    // today taken afresh, not the card's.
    QString accessibilityLabel(const QDateTime &now) const;
    LineLabel *titleLabel() const { return title_; }
    LineLabel *startTimeLabel() const { return startTime_; }
    CardJoinButton *joinButton() const { return join_; }
    SkipMeetingButton *skipButton() const { return skip_; }
    bool isShowingEmptyPanel() const;

private:
    QWidget *buildCard();
    void showMeeting(const Meeting &meeting);
    void tick();

    QWidget *card_;
    MivoraPanel *empty_;
    LineLabel *pill_, *startTime_, *title_;
    QWidget *repeatMark_;
    CountdownValueView *countdown_;
    CardJoinButton *join_;
    QWidget *joinSpacer_;
    SkipMeetingButton *skip_;
    std::optional<Meeting> meeting_;
    std::unique_ptr<ClockTimer> timer_;
};
