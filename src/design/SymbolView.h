#pragma once

#include "design/Colors.h"

#include <QWidget>

#include <functional>

class QPainter;

// A small painted symbol, hidden from assistive technology.
class SymbolView final : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &, const QColor &)>;
    SymbolView(Painter paint, qreal size, std::function<QColor()> color, QWidget *parent = nullptr);
    // A symbol of the design system by its name (Symbols::paint) in a theme colour.
    SymbolView(const QString &name, qreal size, Tone tone, QWidget *parent = nullptr);
    // Degrees, about the centre.
    void setRotation(qreal degrees);
    qreal rotation() const { return rotation_; }
    void setColor(std::function<QColor()> color);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Painter paint_;
    qreal size_;
    std::function<QColor()> color_;
    qreal rotation_ = 0;
};
