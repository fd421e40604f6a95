// The symbols drawn by name: strokes and shapes on a 24-unit grid scaled
// into the box, so one drawing serves every size from 10 to 64 px.

#include "design/Symbols.h"

#include "design/KeptPicture.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

// A painter scaled so that (0,0)-(24,24) fills the square centred in the box.
class Grid {
public:
    // Saves the painter and moves it onto the grid; the destructor restores it, so a drawing can
    // change pens and brushes freely. The shorter side sets the scale: a box 30 by 12 gives a
    // 12-pixel square in its middle, where one unit is half a pixel.
    Grid(QPainter &p, const QRectF &box, const QColor &color) : p_(p), color_(color)
    {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        const qreal s = qMin(box.width(), box.height());
        p_.translate(box.center() - QPointF(s / 2, s / 2));
        p_.scale(s / 24.0, s / 24.0);
        // Widths are in grid units and scale with the symbol, so 2 is one pixel in a 12-pixel box.
        // Drawings that don't call stroke() themselves get this width.
        stroke(2);
        p_.setBrush(Qt::NoBrush);
    }
    ~Grid() { p_.restore(); }
    Grid(const Grid &) = delete;
    Grid &operator=(const Grid &) = delete;

    QPainter &p() { return p_; }
    void stroke(qreal width) { p_.setPen(QPen(color_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }
    // Fills with the symbol's colour whatever pen and brush are set, and adds no outline.
    void fill(const QPainterPath &path) { p_.fillPath(path, color_); }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void poly(std::initializer_list<QPointF> points) { p_.drawPolyline(QPolygonF(QList<QPointF>(points))); }
    const QColor &color() const { return color_; }

private:
    QPainter &p_;
    QColor color_;
};

QPainterPath circlePath(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// A stroke outline as a path, so it can be cut out of a filled shape.
QPainterPath strokeOf(const QPainterPath &path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath polyPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

// The mark is laid out around (0, 0), so scaling keeps it centred on the given point. At 0.7 it
// runs from (7.45, 12.35) through (10.6, 15.5) to (16.55, 8.5).
QPainterPath checkPath(qreal scale = 1, QPointF at = {12, 12})
{
    QPainterPath path;
    path.moveTo(at + QPointF(-6.5, 0.5) * scale);
    path.lineTo(at + QPointF(-2, 5) * scale);
    path.lineTo(at + QPointF(6.5, -5) * scale);
    return path;
}

// Filled disc with a knocked-out mark.
void discWith(Grid &g, const QPainterPath &mark, qreal markWidth)
{
    // The mark is a real hole through which the background shows, so one colour is enough on any
    // surface.
    g.fill(circlePath({12, 12}, 10.5).subtracted(strokeOf(mark, markWidth)));
}

void xmark(Grid &g)
{
    g.stroke(2.4);
    g.line(6, 6, 18, 18);
    g.line(18, 6, 6, 18);
}

void plus(Grid &g)
{
    g.stroke(2.4);
    g.line(12, 4.5, 12, 19.5);
    g.line(4.5, 12, 19.5, 12);
}

void plusCircle(Grid &g)
{
    g.p().drawEllipse(QPointF(12, 12), 9.5, 9.5);
    g.line(12, 7.5, 12, 16.5);
    g.line(7.5, 12, 16.5, 12);
}

void checkmark(Grid &g)
{
    g.stroke(2.6);
    g.p().drawPath(checkPath());
}

void checkmarkCircleFill(Grid &g) { discWith(g, checkPath(0.7), 2.2); }

// A star with 12 shallow points: 24 corners, 15 degrees apart, alternate between radius 11 and
// 9.4. The first lies at (23, 12).
void checkmarkSealFill(Grid &g)
{
    QPainterPath seal;
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * M_PI / 12;
        const qreal r = i % 2 ? 9.4 : 11;
        const QPointF pt(12 + r * std::cos(a), 12 + r * std::sin(a));
        // The first corner has to start the subpath; a lineTo() there would draw from the path's
        // origin at (0, 0).
        i ? seal.lineTo(pt) : seal.moveTo(pt);
    }
    seal.closeSubpath();
    g.fill(seal.subtracted(strokeOf(checkPath(0.65), 2.2)));
}

// Uniting the triangle with its own 2-unit stroke rounds the corners and grows it by 1 on each
// side, so the corners are set far enough in to stay on the grid.
QPainterPath trianglePath()
{
    QPainterPath t;
    t.moveTo(12, 2.8);
    t.lineTo(22.4, 20.6);
    t.lineTo(1.6, 20.6);
    t.closeSubpath();
    return strokeOf(t, 2).united(t);
}

// A bar and a dot that don't touch: the bar ends at 15.4 and the dot begins at 16.35. The filled
// sign cuts this shape out and the outlined one fills it.
QPainterPath exclamationPath()
{
    QPainterPath mark;
    mark.addRoundedRect(QRectF(10.9, 8.2, 2.2, 7.2), 1.1, 1.1);
    mark.addEllipse(QPointF(12, 17.7), 1.35, 1.35);
    return mark;
}

void warningFill(Grid &g) { g.fill(trianglePath().subtracted(exclamationPath())); }

void warning(Grid &g)
{
    // The first point is repeated because addPolygon() leaves a polygon open, and the last side
    // would be missing.
    g.p().drawPath(polyPath({{12, 3.5}, {21.5, 20}, {2.5, 20}, {12, 3.5}}));
    g.fill(exclamationPath());
}

// One letter only, drawn in a square of side s whose top left corner is (x, y).
QPainterPath zzz(qreal x, qreal y, qreal s)
{
    QPainterPath z;
    z.moveTo(x, y);
    z.lineTo(x + s, y);
    z.lineTo(x, y + s);
    z.lineTo(x + s, y + s);
    return z;
}

void moonZzz(Grid &g, bool filled)
{
    // A crescent is what remains of one disc after a smaller one, shifted up and to the right, is
    // taken away.
    QPainterPath moonShape = circlePath({10.5, 13.5}, 9).subtracted(circlePath({16, 8.5}, 7.2));
    if (filled)
        g.fill(moonShape);
    else
        g.p().drawPath(moonShape);
    // Set after the moon, so its outline keeps the default width while the small letters get
    // thinner lines that stay readable.
    g.stroke(1.6);
    g.p().drawPath(zzz(15.5, 2, 4.5));
    g.p().drawPath(zzz(19.5, 9, 3));
}

// onGrid() takes functions with a Grid as their only parameter, so each variant needs a name of
// its own.
void moonZzzOutline(Grid &g) { moonZzz(g, false); }
void moonZzzFill(Grid &g) { moonZzz(g, true); }

void videoFill(Grid &g)
{
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 6, 14.5, 12), 3, 3);
    // The lens starts at 17.2, a little after the body's edge at 16, which leaves a visible gap
    // between the two.
    body.addPolygon(QPolygonF({QPointF(17.2, 10.3), QPointF(22.5, 6.8), QPointF(22.5, 17.2), QPointF(17.2, 13.7)}));
    body.closeSubpath();
    g.fill(body);
}

void globe(Grid &g)
{
    g.stroke(1.7);
    g.p().drawEllipse(QPointF(12, 12), 9.5, 9.5);
    g.p().drawEllipse(QPointF(12, 12), 4.2, 9.5);
    g.line(2.5, 12, 21.5, 12);
    g.line(12, 2.5, 12, 21.5);
    g.line(4.2, 7, 19.8, 7);
    g.line(4.2, 17, 19.8, 17);
}

void gearFill(Grid &g)
{
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(12, 12);
        t.rotate(i * 45);
        QPainterPath tooth;
        // Drawn once pointing up from the centre and turned in steps of 45 degrees. It reaches in
        // to radius 6, inside the disc of radius 8, so no gap shows between tooth and wheel.
        tooth.addRoundedRect(QRectF(-2.2, -11, 4.4, 5), 1, 1);
        teeth.addPath(t.map(tooth));
    }
    const QPainterPath gear = circlePath({12, 12}, 8).united(teeth).simplified();
    // The hub is cut last, from the joined shape, so that it stays open.
    g.fill(gear.subtracted(circlePath({12, 12}, 3.2)));
}

void power(Grid &g)
{
    g.stroke(2.3);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. Going
    // clockwise by 290 from 55 ends at 125, which leaves a gap of 70 degrees centred on the top.
    g.p().drawArc(QRectF(3.5, 4, 17, 17), 55 * 16, -290 * 16);  // open at the top, where the bar stands
    g.line(12, 2.5, 12, 11.5);
}

void arrowClockwise(Grid &g)
{
    g.stroke(2.2);
    // Runs clockwise from 60 degrees to 120 and leaves the top open. The head sits at the
    // 60-degree end, near (16, 5).
    g.p().drawArc(QRectF(4, 4, 16, 16), 60 * 16, -300 * 16);
    g.fill(polyPath({{15.2, 1.5}, {21, 5.8}, {14.4, 8.6}}));
}

void arrowCirclePath(Grid &g)
{
    // Drawn small (a repeating meeting's mark) a 2-unit stroke blurs into a
    // grey dot: strokes keep about 1.3 px and the heads grow, so the two
    // arrows and the gaps between them stay apart.
    const QTransform &t = g.p().transform();
    // hypot() gives the scale even when the painter is mirrored or turned, and the lower limit
    // prevents a division by zero. At a scale of 0.5 a pixel is 2 units, so the stroke becomes 2.6
    // and the head 5.2 long; at a scale of 1 they stay at 2 and 5.
    const qreal pixel = 1 / std::max(0.01, std::hypot(t.m11(), t.m12()));  // one device pixel in units
    const qreal width = std::max(2.0, 1.3 * pixel);
    const qreal headLength = std::max(5.0, 2.6 * pixel), headBase = headLength * 1.3;
    const QPointF centre(12, 12);
    // The outer corner of a head lies half its base beyond the arc, so the radius gives way to it
    // and the corner stays at 11.5 of the 12 units available.
    const qreal r = 12 - headBase / 2 - 0.5;
    // Flat caps end the arc exactly at the base of its head; round ones would stick out past it
    // and fill the gaps.
    g.p().setPen(QPen(g.color(), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    // Two equal halves, 180 degrees apart. At normal size the first arc ends at 143 degrees and
    // the tip of the second head reaches back to about 174, so a gap of about 31 degrees stays
    // between them.
    for (const qreal start : {25.0, 205.0}) {
        // Each arc runs counter-clockwise from its head, which points clockwise.
        g.p().drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(start * 16), 118 * 16);
        const qreal a = qDegreesToRadians(start);
        // The y axis points down on screen, hence the minus sign in outward. along is the
        // clockwise direction: at 0 degrees, the right-hand side, it points straight down.
        const QPointF outward(std::cos(a), -std::sin(a)), along(std::sin(a), std::cos(a));
        const QPointF base = centre + r * outward;
        g.fill(polyPath({base + headBase / 2 * outward, base - headBase / 2 * outward, base + headLength * along}));
    }
}

void arrowDownCircleFill(Grid &g)
{
    // The shaft and the head are separate lines in one path, so a single stroke outline cuts both
    // out of the disc.
    QPainterPath arrow;
    arrow.moveTo(12, 6.5);
    arrow.lineTo(12, 17);
    arrow.moveTo(7.5, 12.8);
    arrow.lineTo(12, 17.3);
    arrow.lineTo(16.5, 12.8);
    discWith(g, arrow, 2.2);
}

void arrowRight(Grid &g)
{
    g.stroke(2.2);
    g.line(4, 12, 20, 12);
    g.poly({{13.5, 5.5}, {20, 12}, {13.5, 18.5}});
}

void arrowUturnBackward(Grid &g)
{
    g.stroke(2.1);
    QPainterPath path;
    path.moveTo(4.5, 9);
    path.lineTo(15, 9);
    // The bend turns the line back from y = 9 to y = 19.5, with both control points at x = 22 to
    // make it even.
    path.cubicTo(22, 9, 22, 19.5, 15, 19.5);
    path.lineTo(9, 19.5);
    g.p().drawPath(path);
    g.poly({{9, 4.5}, {4.5, 9}, {9, 13.5}});
}

void arrowsExpand(Grid &g)
{
    g.stroke(2);
    g.line(4, 4, 10, 10);
    g.poly({{4, 9.5}, {4, 4}, {9.5, 4}});
    // The second arrow is the first turned half round about the centre: each point (x, y) becomes
    // (24 - x, 24 - y). A change to one has to be made to the other.
    g.line(20, 20, 14, 14);
    g.poly({{20, 14.5}, {20, 20}, {14.5, 20}});
}

void bellOutline(Grid &g)
{
    // The two sides mirror each other about x = 12, so a point moved on one side needs its partner
    // moved too.
    QPainterPath body;
    body.moveTo(12, 3);
    body.cubicTo(16.5, 3, 18.5, 6.5, 18.5, 10.5);
    body.lineTo(18.5, 14.5);
    body.lineTo(20.5, 17.5);
    body.lineTo(3.5, 17.5);
    body.lineTo(5.5, 14.5);
    body.lineTo(5.5, 10.5);
    body.cubicTo(5.5, 6.5, 7.5, 3, 12, 3);
    body.closeSubpath();
    g.stroke(1.8);
    g.p().drawPath(body);
    // The lower half of an ellipse, from its right end clockwise to its left, hangs below the rim
    // as the clapper.
    g.p().drawArc(QRectF(9.5, 17.5, 5, 4), 0, -180 * 16);
}

void trash(Grid &g)
{
    g.stroke(1.8);
    g.line(3.5, 6, 20.5, 6);
    g.poly({{9, 6}, {9.5, 3}, {14.5, 3}, {15, 6}});
    g.poly({{5.5, 6}, {6.8, 21}, {17.2, 21}, {18.5, 6}});
    g.line(10, 10, 10, 17);
    g.line(14, 10, 14, 17);
}

void pencil(Grid &g)
{
    g.stroke(1.8);
    g.p().drawPath(polyPath({{4, 20}, {5, 15.5}, {16.5, 4}, {20, 7.5}, {8.5, 19}, {4, 20}}));
    // Runs parallel to the pencil's blunt end and sets off the eraser.
    g.line(14, 6.5, 17.5, 10);
}

// The triangle's corners average to x = 12, which puts its weight in the middle of the disc
// although its box lies to the right.
void playCircleFill(Grid &g) { g.fill(circlePath({12, 12}, 10.5).subtracted(polyPath({{9.5, 7}, {17, 12}, {9.5, 17}}))); }

void calendar(Grid &g)
{
    g.stroke(1.8);
    g.p().drawRoundedRect(QRectF(3, 4.5, 18, 16.5), 3, 3);
    g.line(3, 9.5, 21, 9.5);
    g.line(8, 2.5, 8, 6);
    g.line(16, 2.5, 16, 6);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            g.fill(circlePath({7.5 + col * 4.5, 13.5 + row * 4}, 1.1));
}

void timer(Grid &g)
{
    g.stroke(1.9);
    // Centred below the grid's middle to make room for the button; the ring's top is at 5, just
    // where the stem ends.
    g.p().drawEllipse(QPointF(12, 13.5), 8.5, 8.5);
    g.line(12, 13.5, 15.5, 9.5);
    g.line(9.5, 2.5, 14.5, 2.5);
    g.line(12, 2.5, 12, 5);
}

void paintPalette(Grid &g)
{
    QPainterPath palette;
    palette.moveTo(12, 2.5);
    palette.cubicTo(18, 2.5, 21.5, 6.5, 21.5, 11);
    palette.cubicTo(21.5, 14.5, 18.5, 15.5, 16, 15);
    palette.cubicTo(13.5, 14.5, 12.5, 17, 14, 19);
    palette.cubicTo(15, 20.5, 14, 21.5, 12, 21.5);
    palette.cubicTo(6.5, 21.5, 2.5, 17.5, 2.5, 12);
    palette.cubicTo(2.5, 6.5, 6.5, 2.5, 12, 2.5);
    QPainterPath holes;
    for (const QPointF c : {QPointF(7.5, 12), QPointF(8.5, 7.5), QPointF(13, 6), QPointF(17, 9)})
        holes.addEllipse(c, 1.6, 1.6);
    // The holes are collected first and cut out together, so the paint wells show the background.
    g.fill(palette.subtracted(holes));
}

void display(Grid &g)
{
    g.stroke(1.8);
    g.p().drawRoundedRect(QRectF(2.5, 4, 19, 13), 2, 2);
    g.line(12, 17, 12, 20.5);
    g.line(8, 20.5, 16, 20.5);
}

void rectangleOnRectangle(Grid &g)
{
    g.stroke(1.8);
    // Only the part of the back rectangle that the front one leaves visible is drawn, as an open
    // line. Nothing has to be painted over, and the background shows through both.
    g.poly({{6, 5}, {6, 3.5}, {21, 3.5}, {21, 14}, {19, 14}});
    g.p().drawRoundedRect(QRectF(3, 7, 15, 12), 1.5, 1.5);
}

// Needs no Grid, as it hands the box straight on; the table can hold it as it is.
void bellFill(QPainter &p, const QRectF &box, const QColor &color) { Symbols::bell(p, box, color); }

using Drawing = std::function<void(QPainter &, const QRectF &, const QColor &)>;

// Turns a grid drawing into the table's common form. The function is a template argument, so the
// lambda captures nothing, and the Grid lives for one call and hands the painter back as it was.
template <void (*F)(Grid &)>
Drawing onGrid()
{
    return [](QPainter &p, const QRectF &box, const QColor &color) {
        Grid g(p, box, color);
        F(g);
    };
}

// Built on first use and then shared by paint() and exists(). Several names may lead to one
// drawing, such as the plain and filled palette. The chevrons are wrapped in lambdas because they
// take a direction as well.
const QHash<QString, Drawing> &drawings()
{
    static const QHash<QString, Drawing> table = {
        {QStringLiteral("xmark"), onGrid<xmark>()},
        {QStringLiteral("plus"), onGrid<plus>()},
        {QStringLiteral("plus.circle"), onGrid<plusCircle>()},
        {QStringLiteral("checkmark"), onGrid<checkmark>()},
        {QStringLiteral("checkmark.circle.fill"), onGrid<checkmarkCircleFill>()},
        {QStringLiteral("checkmark.seal.fill"), onGrid<checkmarkSealFill>()},
        {QStringLiteral("exclamationmark.triangle"), onGrid<warning>()},
        {QStringLiteral("exclamationmark.triangle.fill"), onGrid<warningFill>()},
        {QStringLiteral("moon.zzz"), onGrid<moonZzzOutline>()},
        {QStringLiteral("moon.zzz.fill"), onGrid<moonZzzFill>()},
        {QStringLiteral("video.fill"), onGrid<videoFill>()},
        {QStringLiteral("globe"), onGrid<globe>()},
        {QStringLiteral("gearshape.fill"), onGrid<gearFill>()},
        {QStringLiteral("power"), onGrid<power>()},
        {QStringLiteral("arrow.clockwise"), onGrid<arrowClockwise>()},
        {QStringLiteral("arrow.triangle.2.circlepath"), onGrid<arrowCirclePath>()},
        {QStringLiteral("arrow.down.circle.fill"), onGrid<arrowDownCircleFill>()},
        {QStringLiteral("arrow.right"), onGrid<arrowRight>()},
        {QStringLiteral("arrow.uturn.backward"), onGrid<arrowUturnBackward>()},
        {QStringLiteral("arrow.up.left.and.arrow.down.right"), onGrid<arrowsExpand>()},
        {QStringLiteral("bell"), onGrid<bellOutline>()},
        {QStringLiteral("bell.fill"), bellFill},
        {QStringLiteral("trash"), onGrid<trash>()},
        {QStringLiteral("pencil"), onGrid<pencil>()},
        {QStringLiteral("play.circle.fill"), onGrid<playCircleFill>()},
        {QStringLiteral("calendar"), onGrid<calendar>()},
        {QStringLiteral("timer"), onGrid<timer>()},
        {QStringLiteral("paintpalette"), onGrid<paintPalette>()},
        {QStringLiteral("paintpalette.fill"), onGrid<paintPalette>()},
        {QStringLiteral("display"), onGrid<display>()},
        {QStringLiteral("rectangle.on.rectangle"), onGrid<rectangleOnRectangle>()},
        {QStringLiteral("info.circle"), Symbols::infoCircle},
        {QStringLiteral("sun.max"), Symbols::sun},
        {QStringLiteral("sun.max.fill"), Symbols::sun},
        {QStringLiteral("moon"), Symbols::moon},
        {QStringLiteral("moon.fill"), Symbols::moon},
        {QStringLiteral("chevron.up.chevron.down"), Symbols::chevronUpDown},
        {QStringLiteral("chevron.down"),
         [](QPainter &p, const QRectF &b, const QColor &c) { Symbols::chevron(p, b, c, Qt::DownArrow); }},
        {QStringLiteral("chevron.up"),
         [](QPainter &p, const QRectF &b, const QColor &c) { Symbols::chevron(p, b, c, Qt::UpArrow); }},
        {QStringLiteral("chevron.backward"),
         [](QPainter &p, const QRectF &b, const QColor &c) { Symbols::chevron(p, b, c, Qt::LeftArrow); }},
        {QStringLiteral("chevron.forward"),
         [](QPainter &p, const QRectF &b, const QColor &c) { Symbols::chevron(p, b, c, Qt::RightArrow); }},
    };
    return table;
}

}  // namespace

namespace Symbols {

// Returns false for an unknown name without touching the painter, so a caller can tell that
// nothing was drawn.
bool paint(QPainter &p, const QString &name, const QRectF &box, const QColor &color)
{
    const auto it = drawings().constFind(name);
    if (it == drawings().constEnd())
        return false;
    // In a face mirrored for right to left, these keep their direction, as
    // they do in every right-to-left desktop: media play, clock faces and
    // clockwise turns, check marks, and the letters of "zzz".
    static const QSet<QString> keepDirection{
        QStringLiteral("play.circle.fill"),      QStringLiteral("timer"),         QStringLiteral("arrow.clockwise"),
        QStringLiteral("checkmark"),             QStringLiteral("checkmark.circle.fill"),
        QStringLiteral("checkmark.seal.fill"),   QStringLiteral("moon.zzz"),      QStringLiteral("moon.zzz.fill")};
    // A negative horizontal scale means the painter is mirrored.
    const bool keep = p.worldTransform().m11() < 0 && keepDirection.contains(name);
    // Captures by reference, so it may be called only while paint() is running.
    const auto draw = [&](QPainter &q) {
        if (!keep) {
            (*it)(q, box, color);
            return;
        }
        q.save();
        // A second mirroring, about the box's own centre, cancels the first without moving the
        // symbol. In a box from 10 to 34 the centre is 22, and a point at 30 goes to 14.
        q.translate(box.center().x(), 0);
        q.scale(-1, 1);
        q.translate(-box.center().x(), 0);
        (*it)(q, box, color);
        q.restore();
    };
    // A few strokes and path operations, redrawn at every paint of a button
    // (every frame of a transition): kept as a picture.
    drawKept(p, name, box, color, draw);
    return true;
}

// Looks in the table paint() uses, so it is true for exactly the names paint() can draw.
bool exists(const QString &name) { return drawings().contains(name); }

}  // namespace Symbols
