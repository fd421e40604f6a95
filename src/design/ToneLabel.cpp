#include "design/ToneLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

ToneLabel::ToneLabel(const QString &text, const QFont &font, Tone tone, QWidget *parent)
    : QLabel(parent), tone_(tone)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ToneLabel::setTone(Tone tone)
{
    if (tone.dark == tone_.dark && tone.light == tone_.light)
        return;
    tone_ = tone;
    update();
}

void ToneLabel::setOpacity(qreal opacity)
{
    opacity_ = opacity;
    update();
}

void ToneLabel::setNeverCut(bool neverCut)
{
    neverCut_ = neverCut;
    setSizePolicy(neverCut ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QSize ToneLabel::sizeHint() const
{
    const QFontMetricsF fm(font());
    const QMargins m = contentsMargins();
    return {int(std::ceil(fm.horizontalAdvance(text()))) + m.left() + m.right() + 1,
            int(std::ceil(fm.height())) + m.top() + m.bottom()};
}

QSize ToneLabel::minimumSizeHint() const
{
    if (neverCut_)
        return sizeHint();
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(QStringLiteral("…")))), sizeHint().height()};
}

void ToneLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setOpacity(opacity_);
    p.setFont(font());
    p.setPen(adaptiveColor(tone_));
    const QRectF r = QRectF(contentsRect());
    const QString shown = QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, r.width() + 0.5);
    p.drawText(r, int(alignment()) | Qt::TextSingleLine, shown);
}
