#pragma once

#include "countdown/CountdownViewModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "platform/NonactivatingPanel.h"
class SettingsStore;
class CountdownOverlayWidget;
class QLabel;
class QScreen;

// A preview round's end callback: the next round starts as a task of its own,
// outside the finishing model's call, and only while `owner` still exists.
std::function<void()> nextRoundLater(QObject *owner, std::function<void()> startNext);

// The root of the preview panel: the current run's countdown, the hint at the
// top and a layer over everything that turns any click into onDismiss.
class CountdownPreviewOverlay final : public QWidget {
    Q_OBJECT
public:
    CountdownPreviewOverlay(SettingsStore *settings, Clock &clock, std::function<void()> onDismiss,
                            QWidget *parent = nullptr);
    ~CountdownPreviewOverlay() override;
    int run() const { return run_; }
    CountdownViewModel *currentModel() const { return model_.get(); }
    CountdownOverlayWidget *currentView() const { return view_; }

protected:
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startRun();
    SettingsStore *settings_;
    Clock &clock_;
    std::function<void()> onDismiss_;
    int run_ = 0;
    std::shared_ptr<CountdownViewModel> model_;
    CountdownOverlayWidget *view_ = nullptr;
    QLabel *hint_ = nullptr;
    QWidget *clickLayer_ = nullptr;
};

// The full-screen preview of the chosen layout and theme on a sample meeting,
// looping until a click or Esc. No sound, no link, no scheduler.
class CountdownPreviewController final : public QObject {
    Q_OBJECT
public:
    CountdownPreviewController(SettingsStore *settings, Clock &clock);
    ~CountdownPreviewController() override;
    static CountdownPreviewController &shared();

    // Opens on the given screen (the asking window's), else on the primary
    // one, or brings an open preview to the front where it is.
    void show(QScreen *screen = nullptr);
    void dismiss();
    NonactivatingPanel *window() const { return window_; }
    CountdownPreviewOverlay *overlay() const;

    // countdownSeconds limited to 3 to 300.
    static int previewLength(int countdownSeconds);
    static Meeting sampleMeeting(const QDateTime &now, int lengthSeconds);

protected:
    // While open, Esc anywhere in the application closes the preview.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsStore *settings_;
    Clock &clock_;
    QPointer<NonactivatingPanel> window_;
    bool escMonitor_ = false;
};
