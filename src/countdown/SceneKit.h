#pragma once

// Drawing helpers shared by the countdown scenes.

#include "countdown/CountdownScene.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <initializer_list>
#include <optional>
#include <vector>

class QPainter;

namespace SceneKit {

// Motion (SceneKit.cpp)

// The ease-in-out curve and a spring settling from 0 to 1 (response, damping fraction).
double easeInOut(double t);
double spring(double t, double response, double damping);
// 0..1..0 of an endlessly repeating, reversing ease-in-out animation.
double pulse(double seconds, double halfPeriod);

// Blur and scaling (SceneKitBlur.cpp)

// A Gaussian-like blur (three box passes) of a premultiplied ARGB image in place.
void blurImage(QImage &image, double sigma);
// The radius of each of its three box passes: a pixel feels the image up to
// three of them away.
int blurRadius(double sigma);

// Scales a 32-bit image (RGB32 or premultiplied ARGB32) up onto the whole of
// another with bilinear filtering, as a smooth drawImage of one onto the
// other does, writing only the pixels of `area`. Several times cheaper than
// the painter for the large factors of soft layers drawn small.
void scaleUpSmooth(const QImage &source, QImage &target, const QRect &area);

// Two 32-bit images of one size mixed pixel by pixel: `secondWeight` of 256
// of the second, the whole or only `area`, into the top left of `target`
// (made anew only when it is smaller or of another format).
void mixImages(const QImage &first, const QImage &second, quint32 secondWeight, QImage &target,
               const QRect &area = QRect());
// A premultiplied pixel times a / 255 per channel, rounded as the painter rounds.
inline quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}
// One row of that: dst = a and b mixed, b weighing `secondWeight` of 256.
void mixPixels(const quint32 *a, const quint32 *b, quint32 secondWeight, quint32 *dst, int count);
// dst = a premultiplied colour laid over src, blended as the painter's fill blends it.
void tintPixels(const quint32 *src, quint32 color, quint32 *dst, int count);
// The painter's own 32-bit image where it only scales by `scale` and moves by
// whole device pixels, with full opacity and source-over: pixels written
// there straight show as drawn. `offset` is where the point (0, 0) lies and
// `area` the device pixels the painter may touch (its clip, one rectangle,
// within `points`). Null where the painter cannot be bypassed exactly.
QImage *rawTarget(QPainter &p, double scale, const QRectF &points, QPoint &offset, QRect &area);
// Draws an image made at the painter's pixel scale (its pixel ratio) with its
// top left at a point, on whole device pixels: copied, never resampled, so
// every clip rectangle gets the same pixels. Under any other transform it is
// drawn as usual.
void drawAligned(QPainter &p, const QPointF &topLeft, const QImage &image);
// Two premultiplied images of one size mixed (`secondWeight` of 256 of the
// second) and drawn as drawAligned draws one: straight into the painter's
// image where it allows, otherwise mixed into `scratch` first.
void drawMixedAligned(QPainter &p, const QPointF &topLeft, const QImage &first, const QImage &second,
                      quint32 secondWeight, QImage &scratch);

// Right to left

// A rectangle laid out left to right in `within`, at its mirrored place there
// when the frame reads right to left.
QRectF mirrored(const QRectF &rect, const QRectF &within, const SceneFrame &frame);

// Text (SceneKitText.cpp)

// Text as the scenes draw it: plain, at a baseline point or aligned in a rectangle.
void drawText(QPainter &p, const QPointF &baseline, const QString &text);
void drawText(QPainter &p, const QRectF &rect, int flags, const QString &text);

// The text drawn on one thread, to be drawn again on another: fonts and their
// glyphs are made and kept per thread, so a scene painted ahead on a worker
// would leave loading them to the main thread's first frame.
class TextNotes {
public:
    // Notes what drawText draws on this thread while it lives.
    class Taking {
    public:
        explicit Taking(TextNotes &notes);
        ~Taking();
        Taking(const Taking &) = delete;
        Taking &operator=(const Taking &) = delete;

    private:
        TextNotes *outer_;
    };
    // Draws it all again on a small picture of that format, each text moved
    // by whole device pixels (glyphs are kept per subpixel position).
    void drawAgain(QImage::Format format) const;
    bool isEmpty() const { return runs_.empty(); }

private:
    friend void drawText(QPainter &, const QPointF &, const QString &);
    friend void drawText(QPainter &, const QRectF &, int, const QString &);
    struct Run {
        QTransform transform;  // to device pixels
        QFont font;
        QString text;
        QRectF rect;
        int flags = -1;  // none: at the baseline point, rect's top left
    };
    std::vector<Run> runs_;
};

// A font with letter spacing (tracking) in logical pixels.
QFont tracked(QFont font, double tracking);

// One line of plain text centred on a point (never interpreted as markup).
void drawCentredLine(QPainter &p, const QPointF &centre, const QString &text, const QFont &font, const QColor &color);

// The width of a digit text in the display face: digits in cells of equal width.
double digitTextWidth(const QFont &font, const QString &text);
// Whether a countdown of this length shows minutes and seconds.
bool showsMinutes(double duration);
// The heaviest display face at a pixel size, tracked.
QFont heavyDigits(double px, double tracking);

// Plain text broken between words into at most maxLines lines of the width;
// the last line is cut with an ellipsis when text remains, and so is a word
// wider than a line.
QStringList wrapLines(const QString &text, const QFont &font, double width, int maxLines);
// The width of the text's widest word, or piece of a word between line breaks.
double widestWord(const QString &text, const QFont &font);

// The contrast ratio of two opaque colours (1 to 21), as accessibility guidelines count it.
double contrastRatio(const QColor &a, const QColor &b);
// The colour blended with ivory just far enough to reach the ratio against
// every background; the colour itself when it already does.
QColor legibleOn(const QColor &color, std::initializer_list<QColor> backgrounds, double ratio);

// Digits drawn in cells of equal width, each glyph rendered once into an
// image (with its shadow) and reused until the font, colour or scale changes.
class DigitFace {
public:
    struct Shadow {
        QColor color;
        double radius = 0;
        QPointF offset;
    };
    void configure(const QFont &font, const QColor &color, std::optional<Shadow> shadow, double scale);
    QSizeF textSize(const QString &text) const;
    // Draws text centred on centre; characters that differ from previous move
    // in from below (progress 0 → 1) while the old ones leave upwards.
    void draw(QPainter &p, const QPointF &centre, const QString &text, const QString &previous, double progress);
    double cellWidth() const { return cell_; }

private:
    struct Glyph {
        QImage image;
        QPointF origin;  // where the image's top left sits relative to the cell's top left
        double width = 0;
    };
    const Glyph &glyph(QChar c);
    double charWidth(QChar c) const;
    QFont font_;
    QColor color_;
    std::optional<Shadow> shadow_;
    double scale_ = 1;
    double cell_ = 0;
    double ascent_ = 0, height_ = 0;
    QString key_;
    QHash<QChar, Glyph> glyphs_;
};

// Shapes (SceneKitShapes.cpp)

// A polygon cut to a rectangle (one edge of it at a time). The raster
// engine walks a whole shape whatever the clip: fill only what is painted.
QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &rect);

// The size of the design system's screen button, and its face painted into a
// picture (panels use the real buttons). Both need a QApplication.
QSizeF screenButtonSize(const QString &title, bool compact, double minWidth);
void paintScreenButton(QPainter &p, const QRectF &rect, const QString &title, SceneControl::Style style, bool compact,
                       const ScenePalette &palette, bool enabled, const QColor &outline = {});
// The link-style decline control; an invalid colour is the usual muted one.
QFont linkFont();
void paintLinkButton(QPainter &p, const QRectF &rect, const QString &title, bool hovered, bool enabled,
                     const QColor &color = {});

// The 8-point pulsing dot; seconds since it came on screen.
void paintPulsingDot(QPainter &p, const QPointF &centre, const QColor &color, double seconds);

// A blurred soft shadow of a rounded rectangle, rendered at reduced resolution and cached.
void paintRoundedShadow(QPainter &p, const QRectF &rect, double radius, const QColor &color, double blur,
                        const QPointF &offset);

}  // namespace SceneKit
