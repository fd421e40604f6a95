/*
 * Paints the popover's buttons for joining, skipping and adding. Each button supplies an outline
 * and a face to PaintedButton, and the clicks are connected by whoever creates it. Sizes, outlines
 * and painting rest on the same numbers and fonts, so a change in one place usually needs its
 * counterpart. Outlines with strokes go through drawKept, and a symbol with its title is fitted
 * and centred by one shared function.
 */
#include "menubar/MeetingButtons.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/KeptPicture.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

JoinMeetingButton::JoinMeetingButton(QWidget *parent) : PaintedButton(parent)
{
    setText(Mivora::tr("Join"));
    setAccessibleName(Mivora::tr("Join"));
    setToolTip(Mivora::tr("Join this meeting now. Mivora will skip the countdown reminder."));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusRing({Tones::white, 3});
}

// Measures with the same font paintFace uses; a different one there would no longer match the
// width. The 20 px leave 10 on each side of the text, and rounding up keeps the last letter whole:
// 25.3 px of text gives a width of 46.
QSize JoinMeetingButton::sizeHint() const
{
    return {int(std::ceil(QFontMetricsF(bodyFont(12, QFont::Bold)).horizontalAdvance(text()) + 20)), 26};
}

QPainterPath JoinMeetingButton::hitShape() const { return roundedPath(QRectF(rect()), height() / 2.0); }

void JoinMeetingButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    p.fillPath(roundedPath(r, r.height() / 2), brightened(adaptiveColor(Tones::indigoFill), isHovered() ? 0.06 : 0));
    p.setPen(Qt::white);
    p.setFont(bodyFont(12, QFont::Bold));
    drawFaceText(p, r, Qt::AlignCenter | Qt::TextSingleLine, text());
}

SkipMeetingButton::SkipMeetingButton(bool onCard, QWidget *parent) : PaintedButton(parent), onCard_(onCard)
{
    setAccessibleName(Mivora::tr("Skip meeting"));
    setToolTip(Mivora::tr("Skip in Mivora — hides this meeting and stops its countdown. Your calendar isn't changed."));
    // sizeHint depends on onCard_, which the initializer list has already set by now.
    setFixedSize(sizeHint());
    if (onCard_)
        setFocusRing({Tones::white});
}

// On the card the whole 40 px square is the face. In a row the disc is 26 px inside a 32 px
// widget, which leaves a 3 px margin on each side.
QRectF SkipMeetingButton::shape() const
{
    const QRectF r(rect());
    return onCard_ ? r : QRectF(r.center() - QPointF(13, 13), QSizeF(26, 26));
}

// Also the outline paintFace fills, so the visible shape and this one stay the same: a rounded
// square on the card, a full circle in a row.
QPainterPath SkipMeetingButton::hitShape() const
{
    QPainterPath path;
    if (onCard_)
        return roundedPath(shape(), 14);
    path.addEllipse(shape());
    return path;
}

void SkipMeetingButton::paintFace(QPainter &p)
{
    const QRectF s = shape();
    if (onCard_) {
        if (isHovered())
            p.fillPath(hitShape(), withAlpha(Qt::white, 0.10));
        const QColor ring = withAlpha(rgbColor(0x7F7F7F), 0.45);
        drawKept(p, u"skip.ring", s, ring, [&](QPainter &q) {
            q.setPen(QPen(ring, 2));
            q.setBrush(Qt::NoBrush);
            // A pen paints half its width on each side of the path. The path is therefore inset
            // for the 2 px stroke and its radius drops from 14 to 13, which keeps the ring's outer
            // edge on the hit shape.
            q.drawPath(roundedPath(insetForStroke(s, 2), 13));
        });
    } else {
        p.fillPath(hitShape(), isHovered() ? withAlpha(adaptiveColor(Tones::stoneFill), 0.35)
                                           : adaptiveColor(Tones::border));
    }
    const qreal side = onCard_ ? 13 : 9;
    Symbols::paint(p, QStringLiteral("xmark"), QRectF(s.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                   onCard_ ? QColor(Qt::white) : adaptiveColor(Tones::secondaryText));
}

AddRowButton::AddRowButton(const QString &title, QWidget *parent) : PaintedButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(40);
}

// Fits the title in three stages and then centres symbol, gap and title as one group. The room is
// the face less 14 px at each end, the symbol and the gap: a 200 px face with a 13 px symbol and
// an 8 px gap leaves 151.
void paintSymbolAndTitle(QPainter &p, const QRectF &face, const QString &symbol, qreal symbolSize, qreal gap,
                         const QString &title, const QColor &color)
{
    const qreal room = std::max(0.0, face.width() - 2 * 14 - symbolSize - gap);
    QFont font = bodyFont(14, QFont::Bold);
    qreal textWidth = QFontMetricsF(font).horizontalAdvance(title);
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    QString shown = title;
    if (textWidth > room) {
        // Scales by room over width, rounded down to half pixels and not below 12. With 151 px of
        // room, a 160 px title gives 13.2 and so 13 px. The division cannot be by zero, as
        // textWidth is greater than a room of at least 0 here.
        font = bodyFont(std::max(12.0, std::floor(14 * room / textWidth * 2) / 2), QFont::Bold);
        const QFontMetricsF fm(font);
        textWidth = fm.horizontalAdvance(title);
        const QRectF wrapped = fm.boundingRect(QRectF(0, 0, room, face.height()), Qt::TextWordWrap, title);
        // Two lines need both checks: the height must leave 4 px of the face free, and the width
        // can still exceed the room when a single word is too long to break.
        const bool twoLines = wrapped.height() <= face.height() - 4 && wrapped.width() <= room;
        if (textWidth > room && twoLines) {
            flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            textWidth = wrapped.width();
        } else if (textWidth > room) {
            shown = fm.elidedText(title, Qt::ElideRight, room);
            textWidth = room;
        }
    }
    // textWidth holds the width really drawn after wrapping or cutting, so the group stays centred
    // in each case. For 80 px of text in a 200 px face starting at 0, the group is 101 wide and
    // starts at 49.5.
    const qreal left = face.center().x() - (symbolSize + gap + textWidth) / 2;
    Symbols::paint(p, symbol, QRectF(left, face.center().y() - symbolSize / 2, symbolSize, symbolSize), color);
    p.setPen(color);
    p.setFont(font);
    drawFaceText(p, QRectF(left + symbolSize + gap, face.top(), textWidth + 2, face.height()), flags, shown);
}

QPainterPath AddRowButton::hitShape() const { return roundedPath(QRectF(rect()), 14); }

void AddRowButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const QColor border = adaptiveColor(Tones::border);
    // A dashed outline costs more than the rest of the row: kept as a picture.
    drawKept(p, u"addRow.dashes", r, border, [&](QPainter &q) {
        QPen dash(border, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dash.setDashPattern({3, 2});  // 6 on, 4 off: the pattern counts in pen widths
        q.setPen(dash);
        q.setBrush(Qt::NoBrush);
        // Inset and radius follow the same rule as the skip ring: radius 14 outside, 13 along the
        // middle of the 2 px stroke.
        q.drawPath(roundedPath(insetForStroke(r, 2), 13));
    });
    paintSymbolAndTitle(p, r, QStringLiteral("plus"), 13, 8, text(), adaptiveColor(Tones::accentText));
}
