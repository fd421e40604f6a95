#pragma once

#include "countdown/CountdownScene.h"
#include "model/Clock.h"

#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class SettingsStore;

// One round of the miniature: a view model counting a sample meeting down
// from the stored countdown length (limited to 3 to 300 s). It hears neither
// Esc nor any live countdown; only its owner starts and stops it.
class PreviewRun final : public QObject {
    Q_OBJECT
public:
    PreviewRun(int storedSeconds, Clock &clock, std::function<void()> onFinished);
    ~PreviewRun() override;

    // The length of a run for a stored countdown length.
    static int length(int storedSeconds);

    // Connects the completion to onFinished and starts (or restarts) the count.
    void startRun();
    // Stops the count's timer; the run can start again later.
    void stopRun();
    CountdownViewModel &model() const { return *model_; }

private:
    std::shared_ptr<CountdownViewModel> model_;
    std::function<void()> onFinished_;
};

// The looping miniature of the meeting countdown in the Appearance tab: the
// real full-screen scene laid out at 1440 x 900 and painted scaled to the
// widget's width. It follows the stored layout and theme at once; a new
// countdown length restarts the round. Nothing can be clicked in it.
//
// It works only while it can be seen: hidden (another tab) or in a
// minimised window it runs no timer. At most 30 frames a second, and each
// frame repaints only what the scene says changed.
class AnimatedCountdownPreview final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSizeF designSize{1440, 900};
    static constexpr int frameIntervalMs = 34;  // under 30 frames a second

    AnimatedCountdownPreview(SettingsStore &settings, Clock &clock, QWidget *parent = nullptr);
    ~AnimatedCountdownPreview() override;

    // Finished rounds since the preview was made.
    int run() const { return run_; }
    // The round and the stored length ("3-10"): a new key makes a new round.
    QString runKey() const;
    PreviewRun *currentRun() const { return current_.get(); }
    bool isAnimating() const { return frameTimer_ != nullptr; }
    double scale() const { return width() / designSize.width(); }
    // What the next paint draws.
    SceneFrame currentFrame() const;
    // Display frames that repainted something, and the area they repainted (logical pixels).
    int paintedFrames() const { return paintedFrames_; }
    double paintedArea() const { return paintedArea_; }
    // Whole-process CPU milliseconds spent painting so far, for load figures.
    double paintCpuMs() const { return paintCpuMs_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;

    // One display frame now (benchmarks drive their own frames).
    void frameNow();

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void replaceRun();
    void updateRunning();
    void setRunning(bool run);
    bool canBeSeen() const;
    SceneFrame makeFrame() const;
    ScenePalette paletteNow() const;
    QRegion toWidget(const QRegion &sceneRegion) const;
    // The rounded corners and the border of the box, over the scene.
    void paintFrameEdge(QPainter &p);

    SettingsStore &settings_;
    Clock &clock_;
    std::unique_ptr<ScreenScene> scene_;
    std::unique_ptr<PreviewRun> current_;
    QString key_;
    int run_ = 0;
    std::unique_ptr<ClockTimer> frameTimer_;
    QPointer<QWidget> watchedWindow_;
    bool running_ = false;

    // Frame bookkeeping: the digits' transition and the Colors theme's cross-fade.
    qint64 appearedMs_ = 0;
    int lastRemaining_ = -1;
    int previousRemaining_ = -1;
    qint64 remainingChangedMs_ = -100000;
    ScenePalette paletteFrom_, paletteTo_;
    qint64 paletteChangedMs_ = -100000;
    bool hasPalette_ = false;
    std::optional<SceneFrame> ticked_;  // the frame the last damage was asked for

    QSize edgeSize_;
    QPainterPath edgeOutside_, edgeBorder_;
    int paintedFrames_ = 0;
    double paintedArea_ = 0;
    double paintCpuMs_ = 0;
};
