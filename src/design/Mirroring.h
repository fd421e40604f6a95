#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QMenu;
class QPainter;
class QWidget;

// Hand-painted faces are written left to right. In a right-to-left widget
// (Arabic) a MirrorScope mirrors the painter about the widget's centre line,
// so positions, shapes and arrows follow the reading direction; texts drawn
// with drawFaceText stay readable at their mirrored place. Left to right it
// does nothing.
class MirrorScope {
public:
    MirrorScope(QPainter &p, const QWidget *widget);
    ~MirrorScope();
    MirrorScope(const MirrorScope &) = delete;
    MirrorScope &operator=(const MirrorScope &) = delete;

private:
    QPainter &p_;
    bool active_;
};

// QPainter::drawText for a face that may be mirrored: the same place and
// flags, the text itself never mirrored and aligned to its reading start.
void drawFaceText(QPainter &p, const QRectF &rect, int flags, const QString &text);
// At a baseline point, the text running to the right of it in the face's terms.
void drawFaceText(QPainter &p, const QPointF &baseline, const QString &text);

// Where a shape or point of the left-to-right face lies in the widget, for
// hit tests and pointer positions.
QPainterPath faceToWidget(const QWidget *widget, const QPainterPath &shape);
QPointF widgetToFace(const QWidget *widget, const QPointF &point);

// Opens a menu `gap` pixels below its control, lined up with the control's
// leading edge: its left, or right to left its right.
void popupBelow(QMenu *menu, const QWidget *control, int gap = 0);
