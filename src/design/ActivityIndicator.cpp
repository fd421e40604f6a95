/*
 * Draws a ring of fading spokes and turns it by one step per timer tick. Showing the widget starts
 * the timer and hiding it stops it. Each tick advances step_ and requests a repaint, and
 * paintEvent derives the fading from step_ alone.
 */
#include "design/ActivityIndicator.h"

#include "design/Colors.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {
constexpr int kSpokes = 12;
}

ActivityIndicator::ActivityIndicator(qreal size, QWidget *parent) : QWidget(parent), size_(size), timer_(new QTimer(this))
{
    // Twelve steps of 80 ms make one full turn in 960 ms.
    timer_->setInterval(80);
    connect(timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % kSpokes;
        update();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("progress"));
}

bool ActivityIndicator::isSpinning() const { return timer_->isActive(); }

QSize ActivityIndicator::sizeHint() const
{
    const int s = int(std::ceil(size_));
    return {s, s};
}

void ActivityIndicator::showEvent(QShowEvent *) { timer_->start(); }

void ActivityIndicator::hideEvent(QHideEvent *) { timer_->stop(); }

void ActivityIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(width(), height());
    p.translate(QRectF(rect()).center());
    const QColor base = adaptiveColor(Tones::secondaryText);
    for (int i = 0; i < kSpokes; ++i) {
        // The newest spoke is the darkest; the rest fade behind it.
        const int age = (step_ - i + kSpokes) % kSpokes;
        // Age runs from 0 to 11, so opacity falls from 1.0 to 0.23 and the oldest spoke stays
        // faintly visible.
        p.setPen(QPen(withAlpha(base, 1.0 - age * 0.07), qMax<qreal>(1.2, s * 0.09), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -s * 0.24), QPointF(0, -s * 0.46));
        p.rotate(360.0 / kSpokes);
    }
}
