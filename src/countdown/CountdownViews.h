#pragma once

// The widgets that host the countdown scenes: a scene painted frame by frame
// while visible, with real child buttons where the scene wants controls.

#include "countdown/CountdownScene.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class SettingsStore;

// The link-style decline control, or an invisible hit area.
class SceneLinkButton final : public QAbstractButton {
    Q_OBJECT
public:
    SceneLinkButton(bool area, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    bool area_;
    bool hovered_ = false;
};

class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(std::unique_ptr<ScreenScene> scene, std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
              QWidget *parent = nullptr);
    ~SceneView() override;

    CountdownViewModel *model() const { return model_.get(); }
    ScreenScene &scene() const { return *scene_; }
    // The frame the next paint draws.
    SceneFrame currentFrame() const;
    QAbstractButton *button(SceneControl::Action action) const;
    bool isAnimating() const { return frameTimer_.isActive(); }
    int paintedFrames() const { return paintedFrames_; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    virtual ScenePalette paletteFor(const CountdownSnapshot &state) const;
    virtual void adjustFrame(SceneFrame &frame) const {}
    void syncControls();

    SettingsStore *settings_;

private:
    void onFrame();
    void trigger(SceneControl::Action action);
    std::unique_ptr<ScreenScene> scene_;
    std::shared_ptr<CountdownViewModel> model_;
    std::vector<std::pair<SceneControl, QAbstractButton *>> buttons_;
    ScenePalette palette_;
    QTimer frameTimer_;
    QElapsedTimer appeared_;
    qint64 remainingChangedMs_ = -100000;
    int previousRemaining_ = -1;
    int lastRemaining_ = -1;
    int paintedFrames_ = 0;
};

// The content of a full-screen countdown panel: the meeting screen of the
// chosen layout and theme, or the reminder screen.
class CountdownOverlayWidget final : public SceneView {
    Q_OBJECT
public:
    CountdownOverlayWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
                           QWidget *parent = nullptr);

protected:
    ScenePalette paletteFor(const CountdownSnapshot &state) const override;
    void adjustFrame(SceneFrame &frame) const override;
};

class CountdownMiniWidget final : public SceneView {
    Q_OBJECT
public:
    CountdownMiniWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings, QWidget *parent = nullptr);
    bool isHovered() const;

protected:
    ScenePalette paletteFor(const CountdownSnapshot &state) const override;
    void adjustFrame(SceneFrame &frame) const override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    bool hovered_ = false;
};

class ReminderCornerWidget final : public SceneView {
    Q_OBJECT
public:
    ReminderCornerWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
                         QWidget *parent = nullptr);
};

// The palette of a meeting screen: the layout's theme at the seconds left.
ScenePalette meetingPalette(const SettingsStore *settings, int remaining);
