#pragma once

// The widgets that host the countdown scenes: a scene painted frame by frame
// while visible, with real child buttons where the scene wants controls.

#include "countdown/CountdownScene.h"
#include "design/PaintedButton.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <memory>

class SettingsStore;

// The link-style decline control, or an invisible hit area. Both take the
// keyboard focus like the buttons beside them, with a ring when Tab put it there.
class SceneLinkButton final : public QAbstractButton {
    Q_OBJECT
public:
    SceneLinkButton(bool area, QWidget *parent);
    // The text's colour at rest; invalid: the usual muted one.
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool area_;
    bool hovered_ = false;
    QColor color_;
    KeyboardFocus keyboardFocus_;
};

class SceneFrameGroup;

// A scene painted frame by frame while visible. Shown views of the same kind
// and size (and pixel ratio) showing the same countdown form one group: one
// scene, one frame timer, and with several members one frame painted once
// into a shared image that every member copies.
class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(std::unique_ptr<ScreenScene> scene, std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
              QWidget *parent = nullptr);
    ~SceneView() override;

    CountdownViewModel *model() const { return model_.get(); }
    // The scene that paints this view: its group's when it is in one.
    ScreenScene &scene() const;
    // The frame the next paint draws.
    SceneFrame currentFrame() const;
    QAbstractButton *button(SceneControl::Action action) const;
    // The element that speaks the painted timer to assistive technologies.
    QWidget *spokenTimer() const { return spokenTimer_; }
    // The window shape a translucent card keeps without a compositor; empty: all of it.
    QRegion opaqueShape() const;
    bool isAnimating() const;
    int paintedFrames() const { return paintedFrames_; }
    // Pixels (logical) repainted so far, for load figures.
    double paintedArea() const { return paintedArea_; }
    // Whether this view shows the same frame as the other, painted once for both.
    bool sharesFrameWith(const SceneView &other) const;

    // Views that could share a frame do (on by default; off paints every view on its own).
    static void setFrameSharing(bool on);
    // How many times any scene has painted, for load figures.
    static qint64 scenePaintCount();
    // Runs one display frame of every shown view now and repaints what changed
    // at once (benchmarks drive their own frames).
    static void paintFrameNow();

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    virtual ScenePalette paletteFor(const CountdownSnapshot &state) const;
    virtual void adjustFrame(SceneFrame &frame) const {}
    // A scene made ahead for this view's size, which then paints in place of its own.
    virtual std::unique_ptr<ScreenScene> preparedScene() const { return nullptr; }
    void syncControls();
    void syncSpokenTimer(const SceneFrame &frame);

    SettingsStore *settings_;

private:
    friend class SceneFrameGroup;
    void adoptPreparedScene();
    void joinGroup();
    void leaveGroup();
    void trigger(SceneControl::Action action);
    std::unique_ptr<ScreenScene> scene_;
    std::shared_ptr<CountdownViewModel> model_;
    std::vector<std::pair<SceneControl, QAbstractButton *>> buttons_;
    QWidget *spokenTimer_ = nullptr;
    ScenePalette palette_;  // handed to the buttons
    SceneFrameGroup *group_ = nullptr;  // while shown
    int paintedFrames_ = 0;
    double paintedArea_ = 0;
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
    std::unique_ptr<ScreenScene> preparedScene() const override;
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
// The frame a full-screen panel (a meeting's or a reminder's) of this size
// paints first, for a model not yet started, its clock `ahead` seconds later.
SceneFrame firstFullScreenFrame(const CountdownViewModel &model, const SettingsStore *settings, const QSizeF &size,
                             double ahead = 0);
// Each colour t of the way from one palette to the other.
ScenePalette mixPalettes(const ScenePalette &from, const ScenePalette &to, double t);
