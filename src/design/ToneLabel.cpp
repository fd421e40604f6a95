/*
 * Takes over the painting from QLabel, which still holds the text, font, alignment and wrapping
 * that are read back at each paint.
 */
#include "design/ToneLabel.h"

#include "design/Mirroring.h"

#include <QPainter>

ToneLabel::ToneLabel(const QString &text, Tone tone, const QFont &font, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Gives color_ its first value; painting or shownColor() would throw on an empty function.
    setTone(tone);
}

void ToneLabel::setTone(Tone tone)
{
    setColor([tone] { return adaptiveColor(tone); });
}

void ToneLabel::setColor(std::function<QColor()> color)
{
    color_ = std::move(color);
    update();
}

void ToneLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const MirrorScope mirror(p, this);
    p.setFont(font());
    p.setPen(color_());
    drawFaceText(p, contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine), text());
}
