#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

class MeetingScheduler;
class MivoraSwitch;
class SettingsStore;
class SleepPlainButton;
class LineLabel;

// The popover's sleep tile: the "Sleep mode now" switch, one line on what
// sleep mode is doing, and a face that opens the Sleep mode tab. The switch
// follows the quiet state by itself, like the settings page's status card;
// the popover calls updateStatus() in its update pass while it is shown.
class SleepTile final : public QWidget {
    Q_OBJECT
public:
    SleepTile(SettingsStore &store, MeetingScheduler *scheduler, std::function<void()> openSleepSettings,
              QWidget *parent = nullptr);

    // "Until 07:00" inside a scheduled window, "On now" under the manual
    // switch, else the schedule's own times or summary.
    static QString statusText(const SettingsStore &store, const QDateTime &now);

    MivoraSwitch *nowSwitch() const { return switch_; }
    LineLabel *statusLabel() const { return status_; }
    SleepPlainButton *settingsButton() const { return face_; }
    void updateStatus();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    SettingsStore &store_;
    MivoraSwitch *switch_;
    SleepPlainButton *face_;
    LineLabel *status_;
};
