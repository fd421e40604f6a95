#pragma once

#include "design/PaintedButton.h"
#include "model/Reminder.h"

#include <optional>

class SettingsStore;

// The first tile of the popover: the next reminder, or "No reminders". A
// click asks for the Reminder tab of the settings, or, with no reminder at
// all, for the new-reminder form; the owner carries either out.
class RemindersTile final : public PaintedButton {
    Q_OBJECT
public:
    explicit RemindersTile(SettingsStore &store, QWidget *parent = nullptr);

    // The reminder the tile shows (and acts on), as of the last update.
    const std::optional<Reminder> &shownReminder() const { return next_; }
    QString titleText() const;
    QString subtitleText() const { return subtitle_; }

    // Reads the store again (the owner calls it after the list changed; the
    // tile also does when shown, since the day words depend on the date).
    void updateContent();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void openSettingsRequested();
    void newReminderFormRequested();

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
    void showEvent(QShowEvent *e) override;

private:
    void tapped();

    SettingsStore &store_;
    std::optional<Reminder> next_;
    QString subtitle_;
};
