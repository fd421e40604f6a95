#pragma once

#include "design/Binding.h"
#include "design/PaintedButton.h"

#include <QLabel>
#include <QPointer>

class QVariantAnimation;

struct MivoraSwitchStyle {
    bool fill = false;       // a flexible gap (≥ 8) pushes the switch to the trailing end
    bool hideLabel = false;  // the label takes no room but still names the control
    bool compact = false;    // 36 × 22 instead of 42 × 26
    bool onTile = false;     // translucent black track, white knob, in both states
    bool prominent = false;  // an outline while off
};

// The application's on/off switch with its label; a click anywhere on it
// (label, gap or track) flips the bound value.
class MivoraSwitch final : public PaintedButton {
    Q_OBJECT
public:
    MivoraSwitch(const QString &label, Binding<bool> isOn, MivoraSwitchStyle style = {}, QWidget *parent = nullptr);

    bool isOn() const { return isOn_.get(); }
    // Where the track is in the widget (on the left when right to left).
    QRectF trackRect() const;
    QSize sizeHint() const override;
    // A shown label wraps at words: as narrow as its longest word, and taller.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return !style_.hideLabel; }
    int heightForWidth(int width) const override;

protected:
    void paintFace(QPainter &p) override;
    void nextCheckState() override;
    QPainterPath focusShape() const override;

private:
    void sync();
    QSizeF trackSize() const;
    QRectF faceTrack() const;  // in the face, laid out left to right
    qreal faceTrackLeft(qreal width) const;
    qreal labelRoom(qreal width) const;  // the label's width beside the track
    qreal minimumHeight() const;

    Binding<bool> isOn_;
    MivoraSwitchStyle style_;
    qreal position_ = 0;  // 0 off … 1 on, animated
    QVariantAnimation *animation_;
};

class InfoPopoverButton;

// A titled row with a switch at its trailing end and an optional info button.
class MivoraToggleRow final : public QWidget {
    Q_OBJECT
public:
    MivoraToggleRow(const QString &title, Binding<bool> isOn, const QString &info = {}, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return title_; }
    MivoraSwitch *switchControl() const { return switch_; }
    InfoPopoverButton *infoButton() const { return info_; }

private:
    QLabel *title_;
    InfoPopoverButton *info_ = nullptr;
    MivoraSwitch *switch_;
};

// A round weekday button (32 × 32) with its letter and an optional dot.
class MivoraDayCircle final : public PaintedButton {
    Q_OBJECT
public:
    MivoraDayCircle(const QString &letter, bool isSelected, bool showsDot, const QString &accessibilityText,
                    QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }
    void setShowsDot(bool shows);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;
    FocusRing focusRing() const override;
    void nextCheckState() override {}  // the caller flips the day and calls setSelected

private:
    bool showsDot_;
};

// A row of day circles, 8 apart, gathered at the leading edge.
class MivoraDayRow final : public QWidget {
    Q_OBJECT
public:
    explicit MivoraDayRow(QWidget *parent = nullptr);
    void addCircle(MivoraDayCircle *circle);
};

// An "info.circle" icon that opens a help text below itself.
class InfoPopoverButton final : public PaintedButton {
    Q_OBJECT
public:
    InfoPopoverButton(const QString &title, const QString &text, qreal hitSize, QWidget *parent = nullptr);

    bool isShown() const { return popover_ && popover_->isVisible(); }
    QWidget *popover() const { return popover_; }
    QSize sizeHint() const override;

protected:
    void paintFace(QPainter &p) override;

private:
    void toggle();

    QString text_;
    qreal hitSize_;
    QPointer<QWidget> popover_;
};
