#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <utility>
#include <vector>

class QPainter;

// The coin's digits and their soft shadow, kept column by column and drawn
// turned with one pass of our own over the pixels they cover: under a turn
// about the vertical axis each column of the face is only moved and scaled
// vertically, which the painter's general perspective draw cannot exploit.
class CoinFace {
public:
    // Premultiplied ARGB pictures with their device pixel ratios; the
    // digits fill `digitsSize` points, the shadow its own size, both centred.
    void set(const QImage &digits, const QSizeF &digitsSize, QImage shadow);
    bool isNull() const { return digits_.width == 0; }
    const QImage &shadow() const { return shadow_; }
    // The shadow's picture, handed back to be drawn over for the next face.
    QImage takeShadow() { return std::exchange(shadow_, QImage()); }
    // The digits turned by `degrees` (CoinGeometry::turned) about the vertical
    // line through `centre`, and under them the shadow squeezed by the
    // turn's cosine and moved down by `drop`. Returns false, painting nothing,
    // when the painter does more than scale and move.
    bool paint(QPainter &p, const QPointF &centre, double degrees, double depth, double drop);
    // What the two cover at that turn, in the painter's points.
    QRectF bounds(const QPointF &centre, double degrees, double depth, double drop) const;

private:
    struct Columns {
        int width = 0, height = 0;
        QSizeF size;                  // in points
        std::vector<quint32> pixels;  // column after column
        std::vector<int> top, end;    // each column's first and past-last row that is not clear
        void set(const QImage &image, const QSizeF &points);
        const quint32 *column(int x) const { return pixels.data() + std::size_t(x) * std::size_t(height); }
    };
    Columns digits_;
    QImage shadow_, out_;
    std::vector<quint32> mixed_, clear_;
    std::vector<int> shadowColumns_;
};
