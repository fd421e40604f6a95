// Text: tracked fonts, single lines, digit faces, wrapping and legible colours.

#include "countdown/SceneKit.h"

#include "design/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace SceneKit {

namespace {
// The notes that drawText on this thread adds to, or null when none are being taken.
thread_local TextNotes *notes = nullptr;

// Right to left, a line with a right-to-left letter is a right-to-left
// paragraph (a translation that starts with the program's Latin name); one
// with none (an English title) keeps its own order, its closing bracket last.
void drawLine(QPainter &p, const QPointF &baseline, const QString &text)
{
    // Letters are looked at just when the painter runs right to left; otherwise the scan is
    // skipped.
    const bool anyRightToLeft = p.layoutDirection() == Qt::RightToLeft &&
                                std::any_of(text.begin(), text.end(), [](QChar c) {
                                    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
                                });
    if (p.layoutDirection() != Qt::RightToLeft || anyRightToLeft) {
        p.drawText(baseline, text);
        return;
    }
    // The direction is switched for this one call and put back below, so the caller's painter is
    // unchanged afterwards.
    p.setLayoutDirection(Qt::LeftToRight);
    p.drawText(baseline, text);
    p.setLayoutDirection(Qt::RightToLeft);
}
}  // namespace

// The text starts at baseline. The note marks this with flags -1 and an empty rect whose top left
// is the baseline point, which drawAgain reads back.
void drawText(QPainter &p, const QPointF &baseline, const QString &text)
{
    drawLine(p, baseline, text);
    if (notes)
        notes->runs_.push_back({p.deviceTransform(), p.font(), text, QRectF(baseline, QSizeF()), -1});
}

// Lays the text out in rect by the alignment flags. The note keeps both, so drawAgain can repeat
// the same layout.
void drawText(QPainter &p, const QRectF &rect, int flags, const QString &text)
{
    p.drawText(rect, flags, text);
    if (notes)
        notes->runs_.push_back({p.deviceTransform(), p.font(), text, rect, flags});
}

// Notes are taken from here until the destructor. The former target is remembered, so takings can
// nest; they must end in reverse order and on the thread that began them, since notes is per
// thread.
TextNotes::Taking::Taking(TextNotes &n) : outer_(std::exchange(notes, &n)) {}

TextNotes::Taking::~Taking() { notes = outer_; }

// Repeats the noted runs on a small canvas that is dropped at the end, so what lasts is what Qt
// keeps from the drawing, such as cached glyphs. Format should match the real target, as glyphs
// may be rasterised differently for another.
void TextNotes::drawAgain(QImage::Format format) const
{
    QImage canvas(256, 128, format);
    canvas.fill(0);
    QPainter p(&canvas);
    p.setPen(Qt::white);
    for (const Run &run : runs_) {
        const QPointF at = run.transform.map(run.rect.topLeft());
        // Moves the run's origin near (16, 64) but keeps its fraction of a pixel, on which glyph
        // rendering can depend: 300.25 is shifted by 16 - 300 and lands at 16.25. The shift comes
        // after the run's transform, so it counts in device pixels.
        p.setTransform(run.transform * QTransform::fromTranslate(16 - std::floor(at.x()), 64 - std::floor(at.y())));
        // Text goes straight to the painter from here on. Through drawText it could be noted
        // again, growing runs_ while this loop walks it.
        p.setFont(run.font);
        if (run.flags < 0)
            p.drawText(run.rect.topLeft(), run.text);
        else
            p.drawText(run.rect, run.flags, run.text);
    }
}

// Works on its own copy of the font, so the caller's stays as it was.
QFont tracked(QFont font, double tracking)
{
    setTracking(font, tracking);
    return font;
}

void drawCentredLine(QPainter &p, const QPointF &centre, const QString &text, const QFont &font, const QColor &color)
{
    const QFontMetricsF fm(font);
    // Letter spacing adds after the last letter too; take it off to centre the ink.
    const double w = fm.horizontalAdvance(text) - font.letterSpacing();
    p.setFont(font);
    p.setPen(color);
    // Centres the span from ascent to descent on centre.y(). With ascent 12 and descent 4 the
    // baseline is 4 below the centre, and the span reaches 8 both ways.
    drawText(p, QPointF(centre.x() - w / 2.0, centre.y() + (fm.ascent() - fm.descent()) / 2.0), text);
}

// Gives digits the width of the widest one, so a running countdown keeps its width while its
// digits change. With digits up to 10 wide, a colon of 4 and spacing 1, "1:05" is 3 * 11 + 5 - 1 =
// 37.
double digitTextWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF fm(font);
    double cell = 0;
    for (QChar c = u'0'; c <= u'9'; c = QChar(c.unicode() + 1))
        cell = std::max(cell, fm.horizontalAdvance(c));
    double w = 0;
    for (QChar c : text)
        w += (c.isDigit() ? cell : fm.horizontalAdvance(c)) + font.letterSpacing();
    // The spacing after the last character is taken off; the floor at 0 covers empty text with
    // positive spacing.
    return std::max(0.0, w - font.letterSpacing());
}

// Exactly 60 still gives false.
bool showsMinutes(double duration) { return duration > 60; }

QFont heavyDigits(double px, double tracking) { return tracked(displayFont(px, QFont::Black), tracking); }

// Has to run before glyphs are drawn or measured, since the cell width, height and scale come from
// here. Calling it again with the same look costs just the key.
void DigitFace::configure(const QFont &font, const QColor &color, std::optional<Shadow> shadow, double scale)
{
    const QString key = font.key() + color.name(QColor::HexArgb) +
                        (shadow ? shadow->color.name(QColor::HexArgb) + QString::number(shadow->radius) +
                                      QString::number(shadow->offset.x()) + QString::number(shadow->offset.y())
                                : QString()) +
                        QString::number(scale);
    // The same key means that the glyph pictures still fit, so they are kept.
    if (key == key_)
        return;
    key_ = key;
    font_ = font;
    color_ = color;
    shadow_ = shadow;
    scale_ = scale;
    // The pictures have the old font, colour, shadow and scale painted in, so they are made anew
    // on demand.
    glyphs_.clear();
    const QFontMetricsF fm(font_);
    cell_ = 0;
    for (QChar c = u'0'; c <= u'9'; c = QChar(c.unicode() + 1))
        cell_ = std::max(cell_, fm.horizontalAdvance(c));
    cell_ += font_.letterSpacing();
    // The cap height where the font gives one, since digits have no descenders and centring by the
    // full ascent would set them too low.
    ascent_ = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent();
    height_ = fm.height();
}

// Digits share one cell so they do not shift as they change; other characters keep their own
// advance. Both include the letter spacing.
double DigitFace::charWidth(QChar c) const
{
    if (c.isDigit())
        return cell_;
    return QFontMetricsF(font_).horizontalAdvance(c) + font_.letterSpacing();
}

// The height is ascent_, normally the cap height, and not the font's line height.
QSizeF DigitFace::textSize(const QString &text) const
{
    double w = 0;
    for (QChar c : text)
        w += charWidth(c);
    return {std::max(0.0, w - font_.letterSpacing()), ascent_};
}

// Makes a character's picture on first use and keeps it. The reference points into glyphs_, which
// configure clears and later calls add to, so use it before calling either again.
const DigitFace::Glyph &DigitFace::glyph(QChar c)
{
    auto it = glyphs_.find(c);
    if (it != glyphs_.end())
        return *it;
    const QFontMetricsF fm(font_);
    const double w = charWidth(c);
    // Room around the character for the blurred shadow: radius 10 with a vertical offset of 4
    // gives 15 + 4 + 2 = 21.
    const double pad = shadow_ ? shadow_->radius * 1.5 + std::abs(shadow_->offset.y()) + 2 : 2;
    const QSizeF logical(w + 2 * pad, fm.height() + 2 * pad);
    // Painted in device pixels with the scale on the painter, and given its
    // pixel ratio only afterwards: a painter never shrinks by a ratio below 1.
    QImage img((logical * scale_).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const double advance = fm.horizontalAdvance(c);
    // Centres a narrow digit in the shared cell: a width of 11 with spacing 1 and an advance of 6
    // leaves 2 on either side.
    const QPointF base(pad + (w - font_.letterSpacing() - advance) / 2.0, pad + fm.ascent());
    if (shadow_) {
        // The shadow is one colour: its coverage is blurred alone (a quarter
        // of the work of four channels) and coloured afterwards.
        QImage mask(img.size(), QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter sp(&mask);
            sp.setRenderHint(QPainter::TextAntialiasing);
            sp.scale(scale_, scale_);
            sp.setFont(font_);
            sp.setPen(Qt::black);
            drawText(sp, base + shadow_->offset, QString(c));
        }
        // The image is in device pixels, so the blur is multiplied by the scale.
        blurImage(mask, shadow_->radius / 2.0 * scale_);
        QImage sh(img.size(), QImage::Format_ARGB32_Premultiplied);
        sh.fill(shadow_->color);
        {
            QPainter sp(&sh);
            // Keeps the flat shadow colour just as far as the blurred mask covers it.
            sp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            sp.drawImage(0, 0, mask);
        }
        // Ends with this block, because an image can have one active painter at a time and the
        // text needs its own below.
        QPainter ip(&img);
        ip.drawImage(QPointF(0, 0), sh);
    }
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::TextAntialiasing);
        ip.scale(scale_, scale_);
        ip.setFont(font_);
        ip.setPen(color_);
        drawText(ip, base, QString(c));
    }
    img.setDevicePixelRatio(scale_);
    // The cell's top left is at the text's cap top.
    Glyph g{img, QPointF(-pad, -(pad + fm.ascent() - ascent_)), w};
    // Returns the stored copy, as g itself is gone after the return.
    return *glyphs_.insert(c, g);
}

// Draws text centred on centre. While progress is below 1, characters that differ from previous
// slide up and fade across; with an empty or equal previous the text simply stands.
void DigitFace::draw(QPainter &p, const QPointF &centre, const QString &text, const QString &previous,
                     double progress)
{
    const bool animate = progress < 1.0 && !previous.isEmpty() && previous != text;
    const auto blit = [&](const QPointF &at, const QImage &image) { drawAligned(p, at, image); };
    const auto place = [&](const QString &t, const QString &other, bool incoming) {
        const QSizeF size = textSize(t);
        double x = centre.x() - size.width() / 2.0;
        const double top = centre.y() - ascent_ / 2.0;
        // Characters are compared from the right, where the seconds change.
        const int shift = int(other.size()) - int(t.size());
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            const int j = i + shift;
            const bool changed = !animate ? false : (j < 0 || j >= other.size() || other.at(j) != c);
            const Glyph &g = glyph(c);
            if (!changed) {
                // An unchanged character is in both texts, so it is drawn in the incoming pass
                // alone; twice would thicken its soft edges.
                if (incoming || !animate)
                    blit(QPointF(x, top) + g.origin, g.image);
            } else {
                const double travel = ascent_ * 0.45;
                // New characters rise into place from below while old ones leave upwards. With
                // ascent_ 40 and progress 0.25, travel is 18: the new one is 13.5 below at opacity
                // 0.25, the old one 4.5 above at 0.75.
                const double dy = incoming ? (1.0 - progress) * travel : -progress * travel;
                const double opacity = incoming ? progress : 1.0 - progress;
                const double old = p.opacity();
                p.setOpacity(old * std::clamp(opacity, 0.0, 1.0));
                blit(QPointF(x, top + dy) + g.origin, g.image);
                p.setOpacity(old);
            }
            // Moves on even when nothing was drawn, so the characters after it keep their places.
            x += charWidth(c);
        }
    };
    // The old text goes first, so the new one lies on top where they overlap.
    if (animate)
        place(previous, text, false);
    place(text, animate ? previous : text, true);
}

// Breaks text into at most maxLines lines of the given width, the last one shortened with an
// ellipsis if needed. A maxLines of 0 or less sets no limit.
QStringList wrapLines(const QString &text, const QFont &font, double width, int maxLines)
{
    QString plain = text;
    // One character replaces one, so the layout's positions are also valid in plain.
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetricsF fm(font);
    QTextLayout layout(plain, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The line has no text range until its width is set, so this comes before textStart and
        // textLength are read.
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            // The last permitted line takes the whole rest of the text, so the ellipsis shows that
            // something was cut.
            lines.append(fm.elidedText(plain.mid(line.textStart()).trimmed(), Qt::ElideRight, width));
            break;
        }
        // Lines break between words; a word wider than the line is cut with
        // an ellipsis rather than split without a sign.
        const QString shown = plain.mid(line.textStart(), line.textLength()).trimmed();
        lines.append(line.naturalTextWidth() > width ? fm.elidedText(shown, Qt::ElideRight, width) : shown);
    }
    layout.endLayout();
    return lines;
}

double widestWord(const QString &text, const QFont &font)
{
    // The pieces between the places a line may break ("Kurs-" of
    // "Kurs-Anmeldung" too), as the wrapping sees them.
    const QFontMetricsF fm(font);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    double widest = 0;
    qsizetype from = 0;
    while (breaks.toNextBoundary() != -1) {
        // Trimmed, because a space at a break takes no room on the line. Empty text gives 0.
        widest = std::max(widest, fm.horizontalAdvance(text.mid(from, breaks.position() - from).trimmed()));
        from = breaks.position();
    }
    return widest;
}

namespace {
// Relative luminance of an sRGB colour, 0 for black and 1 for white. The channels are made linear
// before weighting, and alpha is ignored.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

// The order of the two colours does not matter. Equal colours give 1, black and white (1 + 0.05) /
// (0 + 0.05) = 21.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Mixes color towards ivory in steps of 5 percent and returns the first mix that reaches ratio on
// every background, so it stays as near to color as the steps allow. Without backgrounds the
// colour itself is returned, opaque.
QColor legibleOn(const QColor &color, std::initializer_list<QColor> backgrounds, double ratio)
{
    const QColor ivory = DesignColors::ivory();
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor c = QColor::fromRgbF(float(color.redF() + (ivory.redF() - color.redF()) * t),
                                          float(color.greenF() + (ivory.greenF() - color.greenF()) * t),
                                          float(color.blueF() + (ivory.blueF() - color.blueF()) * t));
        bool enough = true;
        for (const QColor &b : backgrounds)
            enough = enough && contrastRatio(c, b) >= ratio;
        if (enough)
            return c;
    }
    // Even pure ivory, tried as the last step, fell short of ratio, and it is still returned.
    return ivory;
}

}  // namespace SceneKit
