/*
 * Measures and paints a label as one elided line, and breaks longer text into a bounded number of
 * lines. Size hints and painting put the text through the same oneLineText() and font, so the
 * hinted width has room for what is painted. The setters store their value and ask for a repaint
 * or a new layout.
 */
#include "design/LineLabel.h"

#include "design/Mirroring.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

LineLabel::LineLabel(const QString &text, const QFont &font, Tone tone, QWidget *parent)
    : QLabel(parent), tone_(tone)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LineLabel::setTone(Tone tone)
{
    if (tone.dark == tone_.dark && tone.light == tone_.light)
        return;
    tone_ = tone;
    update();
}

void LineLabel::setOpacity(qreal opacity)
{
    opacity_ = opacity;
    update();
}

void LineLabel::setNeverCut(bool neverCut)
{
    neverCut_ = neverCut;
    setSizePolicy(neverCut ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateGeometry();
}

QSize LineLabel::sizeHint() const
{
    const QFontMetricsF fm(font());
    const QMargins m = contentsMargins();
    // The spare pixel keeps rounding from bringing on an ellipsis: with no margins, a text 80.2
    // wide asks for 81 + 1 = 82.
    return {int(std::ceil(fm.horizontalAdvance(oneLineText(text())))) + m.left() + m.right() + 1,
            int(std::ceil(fm.height())) + m.top() + m.bottom()};
}

QSize LineLabel::minimumSizeHint() const
{
    if (neverCut_)
        return sizeHint();
    const QFontMetricsF fm(font());
    return {int(std::ceil(fm.horizontalAdvance(QStringLiteral("…")))), sizeHint().height()};
}

void LineLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const MirrorScope mirror(p, this);
    p.setOpacity(opacity_);
    p.setFont(font());
    p.setPen(adaptiveColor(tone_));
    const QRectF r = QRectF(contentsRect());
    const QString shown = QFontMetricsF(font()).elidedText(oneLineText(text()), Qt::ElideRight, r.width() + 0.5);
    drawFaceText(p, r, int(alignment()) | Qt::TextSingleLine, shown);
}

QStringList elidedLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just what the layout would fit,
        // so elidedText() sees the overflow and cuts it. simplified() turns line breaks in that
        // rest into spaces.
        if (lines.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart());
            lines.append(QFontMetricsF(font).elidedText(rest.simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}
