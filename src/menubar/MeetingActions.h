#pragma once

#include "model/Meeting.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

class MenuBarView;
class QMessageBox;

// Join, open and skip, as the card and the rows offer them. Only http and
// https links are ever opened. Joining asks first, without blocking: the
// scheduler keeps running meanwhile, one question per meeting (asking again
// raises it). On yes a countdown of that meeting on screen is ended without
// its own opening of the link, the link is opened once, and only when it
// opened is the meeting hidden; otherwise it stays and the user is told.
// Skipping hides the meeting and ends its countdown.
class MeetingActions final : public QObject {
    Q_OBJECT
public:
    explicit MeetingActions(MenuBarView &view);
    ~MeetingActions() override;

    void join(const Meeting &meeting);
    void openLink(const Meeting &meeting);
    void skip(const Meeting &meeting);

    // The join question the system shows (one non-modal box per meeting).
    static void askToJoin(const Meeting &meeting, std::function<void(bool)> answer);

private:
    void joinConfirmed(const Meeting &meeting);
    void dismiss(const Meeting &meeting);

    MenuBarView &view_;
    QString lastOpenedID_;
    QElapsedTimer lastOpened_;
};
