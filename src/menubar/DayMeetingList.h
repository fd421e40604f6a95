#pragma once

#include "design/PaintedButton.h"
#include "menubar/PopoverSection.h"
#include "model/Meeting.h"

#include <memory>

class JoinMeetingButton;
class MivoraPanel;
class RevealRows;
class SkipMeetingButton;
class LineLabel;

// The face of a meeting row: time, title, repeat mark and calendar badge; a
// click opens the meeting's link (disabled without one).
class MeetingRowFace final : public PaintedButton {
    Q_OBJECT
public:
    explicit MeetingRowFace(QWidget *parent = nullptr);
    void setMeeting(const Meeting &meeting, const QString &timeText, int timeColumn);
    static QFont timeFont();
    int timeColumn() const { return timeColumn_; }
    QSize sizeHint() const override { return {200, 40}; }
    QSize minimumSizeHint() const override { return {80, 40}; }

protected:
    void paintFace(QPainter &p) override;

private:
    Meeting meeting_;
    QString time_;
    int timeColumn_ = 44;
};

// One meeting of the day: its face, "Join" when it has a link, and skip.
class MeetingRow final : public QWidget {
    Q_OBJECT
public:
    MeetingRow(MenuBarView &view, QWidget *parent = nullptr);
    void setMeeting(const Meeting &meeting);
    const Meeting &meeting() const { return meeting_; }
    MeetingRowFace *face() const { return face_; }
    JoinMeetingButton *joinButton() const { return join_; }
    SkipMeetingButton *skipButton() const { return skip_; }

private:
    MenuBarView &view_;
    Meeting meeting_;
    MeetingRowFace *face_;
    JoinMeetingButton *join_;
    SkipMeetingButton *skip_;
};

// The selected day's meetings (on today's page those after the card's),
// two at first with "See more" when there are three or more; rows are kept
// by meeting id, so an unchanged refresh makes no widget. Inside the
// popover's transition rows come and go by fading and changing height.
class DayMeetingList final : public PopoverSection {
    Q_OBJECT
public:
    explicit DayMeetingList(MenuBarView &view);
    ~DayMeetingList() override;
    void updateSection() override;

    QList<MeetingRow *> rows() const;
    PaintedButton *seeMoreButton() const { return seeMore_; }
    bool isShowingNoMeetings() const;

private:
    QList<Meeting> meetingsOfSelectedDay() const;
    void placeRows(const QList<Meeting> &shown);

    MivoraPanel *panel_;
    std::unique_ptr<RevealRows> rows_;
    PaintedButton *seeMore_;
    MivoraPanel *noMeetings_;
};
