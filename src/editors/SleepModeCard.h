#pragma once

#include <QWidget>

class MeetingScheduler;
class MivoraSwitch;
class SettingsStore;
class ToneLabel;

// The first card of the sleep-mode page: whether sleep mode is in force now,
// and the "Sleep mode now" switch that acts on the store at once. It follows
// the pause flag, the stored schedule and the scheduler's quiet state, so a
// window that begins or ends while it is on screen shows at once.
class SleepModeCard final : public QWidget {
    Q_OBJECT
public:
    SleepModeCard(SettingsStore &store, MeetingScheduler *scheduler, bool compact, QWidget *parent = nullptr);

    ToneLabel *statusLabel() const { return status_; }
    MivoraSwitch *nowSwitch() const { return switch_; }
    void updateStatus();

private:
    SettingsStore &store_;
    ToneLabel *status_;
    MivoraSwitch *switch_;
};
