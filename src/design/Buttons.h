#pragma once

#include "design/PaintedButton.h"

#include <optional>

enum class IndigoButtonKind { primary, secondary, destructive };
enum class IndigoScreenButtonKind { primary, secondary };

// The button of the ordinary windows (popover, editors, settings): follows
// the light/dark theme, which it reads at every paint.
class IndigoButton final : public PaintedButton {
    Q_OBJECT
public:
    IndigoButton(const QString &title, IndigoButtonKind kind, QWidget *parent = nullptr);

    IndigoButtonKind kind() const { return kind_; }
    void setKind(IndigoButtonKind kind);
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }
    void setMinWidth(std::optional<qreal> width);
    // A symbol by its system name (Symbols::paint) before the title, in the
    // title's colour; empty for none.
    void setSymbol(const QString &name);
    QString symbol() const { return symbol_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    IndigoButtonKind kind_;
    bool compact_ = false;
    std::optional<qreal> minWidth_;
    QString symbol_;
};

// The large button of the countdown and reminder screens, drawn with the
// colour theme handed down the widget tree (brandPalette()), never with the
// light/dark theme.
class IndigoScreenButton final : public PaintedButton {
    Q_OBJECT
public:
    IndigoScreenButton(const QString &title, IndigoScreenButtonKind kind, bool compact = false,
                       std::optional<qreal> minWidth = std::nullopt, QWidget *parent = nullptr);

    IndigoScreenButtonKind kind() const { return kind_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintFace(QPainter &p) override;
    QPainterPath hitShape() const override;

private:
    IndigoScreenButtonKind kind_;
    bool compact_;
    std::optional<qreal> minWidth_;
};

// A rounded rectangle of the given radius (the controls' "continuous" corners).
QPainterPath roundedPath(const QRectF &r, qreal radius);
