#pragma once

#include "design/PaintedButton.h"

#include <QWidget>

#include <optional>

class SettingsStore;
class MivoraSwitch;

// The round sun/moon button of the popover header: flips the appearance mode.
class AppearanceToggleButton final : public PaintedButton {
    Q_OBJECT
public:
    explicit AppearanceToggleButton(SettingsStore &store, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    void refreshTexts();
    SettingsStore &store_;
};

// The "Dark theme" switch row at the foot of the settings sidebar.
class AppearanceSidebarSwitch final : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceSidebarSwitch(SettingsStore &store, QWidget *parent = nullptr);
    MivoraSwitch *switchControl() const { return switch_; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    SettingsStore &store_;
    MivoraSwitch *switch_;
};

// The bell logo on a rounded tile.
class MivoraLogoTile final : public QWidget {
    Q_OBJECT
public:
    enum class Surface { panel, indigoBanner };
    struct Shadow {
        QColor color;
        qreal radius = 0;
        qreal y = 0;
    };

    MivoraLogoTile(qreal size, std::optional<qreal> cornerRadius = std::nullopt,
                   std::optional<qreal> bellSize = std::nullopt, qreal rotation = 0,
                   std::optional<Shadow> shadow = std::nullopt, Surface surface = Surface::panel,
                   QWidget *parent = nullptr);

    qreal cornerRadius() const { return cornerRadius_.value_or(size_ * 11 / 32); }
    qreal bellSize() const { return bellSize_.value_or(size_ * 20 / 32); }
    QColor tileColor() const;
    QColor bellColor() const;
    // The space around the tile kept for its rotation and shadow.
    qreal margin() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qreal size_;
    std::optional<qreal> cornerRadius_, bellSize_;
    qreal rotation_;
    std::optional<Shadow> shadow_;
    Surface surface_;
};
