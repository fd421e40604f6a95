#include "design/Mirroring.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>

namespace {
bool mirrored(const QPainter &p) { return p.worldTransform().m11() < 0; }

// Undoes the mirror about a vertical line through x: drawn there, a text
// comes out readable at the mirrored place.
void unmirrorAbout(QPainter &p, qreal x)
{
    p.translate(x, 0);
    p.scale(-1, 1);
    p.translate(-x, 0);
}
}  // namespace

MirrorScope::MirrorScope(QPainter &p, const QWidget *widget) : p_(p), active_(widget && widget->isRightToLeft())
{
    if (!active_)
        return;
    p_.save();
    unmirrorAbout(p_, widget->width() / 2.0);
}

MirrorScope::~MirrorScope()
{
    if (active_)
        p_.restore();
}

void drawFaceText(QPainter &p, const QRectF &rect, int flags, const QString &text)
{
    if (!mirrored(p)) {
        p.drawText(rect, flags, text);
        return;
    }
    p.save();
    unmirrorAbout(p, rect.center().x());
    // The rectangle is the face's; in it the text starts at the reading
    // start, which right to left is the right edge.
    if (!(flags & Qt::AlignAbsolute)) {
        const int horizontal = flags & Qt::AlignHorizontal_Mask;
        if (horizontal == Qt::AlignLeft)
            flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
        else if (horizontal == Qt::AlignRight)
            flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    }
    // Absolute: the flags above are already the visual ones. The direction
    // orders a right-to-left line with numbers or Latin names in it; a text
    // with no right-to-left letter at all (an English meeting title, a host)
    // keeps its own order, its closing comma or bracket where it belongs.
    const bool anyRightToLeft = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    p.setLayoutDirection(anyRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(rect, flags | Qt::AlignAbsolute, text);
    p.restore();
}

void drawFaceText(QPainter &p, const QPointF &baseline, const QString &text)
{
    if (!mirrored(p)) {
        p.drawText(baseline, text);
        return;
    }
    const qreal width = QFontMetricsF(p.font()).horizontalAdvance(text);
    p.save();
    unmirrorAbout(p, baseline.x() + width / 2);
    p.drawText(baseline, text);
    p.restore();
}

QPainterPath faceToWidget(const QWidget *widget, const QPainterPath &shape)
{
    if (!widget || !widget->isRightToLeft())
        return shape;
    return QTransform(-1, 0, 0, 1, widget->width(), 0).map(shape);
}

QPointF widgetToFace(const QWidget *widget, const QPointF &point)
{
    if (!widget || !widget->isRightToLeft())
        return point;
    return {widget->width() - point.x(), point.y()};
}

void popupBelow(QMenu *menu, const QWidget *control, int gap)
{
    const QPoint below = control->mapToGlobal(QPoint(0, control->height() + gap));
    if (!control->isRightToLeft()) {
        menu->popup(below);
        return;
    }
    const int right = control->mapToGlobal(QPoint(control->width(), 0)).x();
    menu->popup(QPoint(right - menu->sizeHint().width(), below.y()));
}
