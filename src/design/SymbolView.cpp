/*
 * Keeps a painter callback and a colour callback, and asks for the colour anew at each paint, so
 * update() is enough to show a changed one.
 */
#include "design/SymbolView.h"

#include "design/Symbols.h"

#include <QPainter>

#include <cmath>

SymbolView::SymbolView(Painter paint, qreal size, std::function<QColor()> color, QWidget *parent)
    : QWidget(parent), paint_(std::move(paint)), size_(size), color_(std::move(color))
{
    // Rounded up so a fractional size is not cut off: 12.5 gives a 13-pixel widget, while the
    // painted box stays 12.5.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setAccessibleName(QString());
    setFocusPolicy(Qt::NoFocus);
}

SymbolView::SymbolView(const QString &name, qreal size, Tone tone, QWidget *parent)
    : SymbolView([name](QPainter &p, const QRectF &box, const QColor &color) { Symbols::paint(p, name, box, color); },
                 size, [tone] { return adaptiveColor(tone); }, parent)
{
}

void SymbolView::setRotation(qreal degrees)
{
    rotation_ = degrees;
    update();
}

void SymbolView::setColor(std::function<QColor()> color)
{
    color_ = std::move(color);
    update();
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size_, size_));
    // Turning about the box's centre, not the widget's corner, keeps the symbol in place.
    p.translate(box.center());
    p.rotate(rotation_);
    p.translate(-box.center());
    paint_(p, box, color_());
}
