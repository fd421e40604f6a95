#include "countdown/ReminderScreenScene.h"

#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <climits>
#include <cmath>

namespace {
// Six colours of the Indigo palette, fixed: a reminder never takes a layout's theme.
const ScenePalette &indigo()
{
    static const ScenePalette palette = ScenePalette::standard();
    return palette;
}

// k: the type scale of a column too tall for the screen.
QFont badgeFont(double k = 1) { return bodyFont(13 * k, QFont::Bold); }
QFont titleFont(double k = 1) { return SceneKit::tracked(displayFont(48 * k, QFont::Bold), -0.96 * k); }
QFont footerFont() { return bodyFont(13, QFont::Normal); }

// The telling rows of the swing; the frames between them are filled with a
// monotone cubic through these values, so no column overshoots them.
struct Telling {
    int frame;
    double v[5];
};
constexpr Telling kTelling[] = {
    {0, {0, 0, 0, 0, 0}},
    {3, {0, 0, -0.5, 0, -0.4}},
    {8, {0, 0, -10.5, 0, -10.6}},
    {9, {-1, 0.2, -11, -0.5, -10.9}},
    {19, {-30.8, 9.8, -3, -2.9, -0.4}},
    {22, {-2, 0, -5.5, 5.9, -1.7}},
    {27, {32.5, -11.8, -0.5, 10.9, -2.2}},
    {33, {-1.8, 0, -2.5, 10, -1.7}},
    {37, {-18.8, 7, -0.5, -12.1, -2.3}},
    {40, {-9, 3.8, -1.2, -20.4, -1.7}},
    {45, {10, -3.8, -0.8, 3.7, 0.6}},
    {49, {1.2, -0.2, -0.8, 19.3, -0.2}},
    {53, {-7.5, 3, -0.5, -2, 2.7}},
    {56, {0, 0, -0.8, -9.1, 0.5}},
    {64, {-1.2, 0.5, -0.5, 5.4, 2.8}},
    {67, {-0.2, 0, -0.5, 0.7, 2.8}},
    {68, {-0.2, 0.2, -0.5, 0.2, 2.8}},
};
constexpr int kTellingCount = int(sizeof(kTelling) / sizeof(kTelling[0]));

std::array<BellSwingPose, 69> fillKeyframes()
{
    std::array<std::array<double, 69>, 5> columns{};
    for (int c = 0; c < 5; ++c) {
        // Fritsch-Carlson slopes at the telling rows.
        std::array<double, kTellingCount> slope{};
        std::array<double, kTellingCount - 1> secant{};
        for (int k = 0; k + 1 < kTellingCount; ++k)
            secant[std::size_t(k)] = (kTelling[k + 1].v[c] - kTelling[k].v[c]) / (kTelling[k + 1].frame - kTelling[k].frame);
        slope[0] = secant[0];
        slope[kTellingCount - 1] = secant[kTellingCount - 2];
        for (int k = 1; k + 1 < kTellingCount; ++k) {
            const double a = secant[std::size_t(k - 1)], b = secant[std::size_t(k)];
            if (a * b <= 0) {
                slope[std::size_t(k)] = 0;
                continue;
            }
            const double h0 = kTelling[k].frame - kTelling[k - 1].frame, h1 = kTelling[k + 1].frame - kTelling[k].frame;
            const double w1 = 2 * h1 + h0, w2 = h1 + 2 * h0;
            slope[std::size_t(k)] = (w1 + w2) / (w1 / a + w2 / b);
        }
        for (int k = 0; k + 1 < kTellingCount; ++k) {
            const int f0 = kTelling[k].frame, f1 = kTelling[k + 1].frame;
            const double h = f1 - f0, y0 = kTelling[k].v[c], y1 = kTelling[k + 1].v[c];
            for (int f = f0; f <= f1; ++f) {
                const double t = (f - f0) / h;
                const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
                const double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
                columns[std::size_t(c)][std::size_t(f)] =
                    h00 * y0 + h10 * h * slope[std::size_t(k)] + h01 * y1 + h11 * h * slope[std::size_t(k + 1)];
            }
        }
    }
    std::array<BellSwingPose, 69> rows{};
    for (std::size_t f = 0; f < 69; ++f)
        rows[f] = {columns[0][f], columns[1][f], columns[2][f], columns[3][f], columns[4][f]};
    return rows;
}

// The bell in its 37 x 40 design box, y downwards; symmetric about x = 18.2776.
QPainterPath designClapper()
{
    QPainterPath p;
    p.moveTo(21.9309, 33.8887);
    p.cubicTo(22.7142, 32.9487, 24.111, 32.8221, 25.051, 33.6055);
    // Round the right end, then the outside of the cup down and across.
    p.cubicTo(25.55, 34.02, 25.85, 34.35, 25.85, 34.9);
    p.cubicTo(25.85, 37.8, 22.46, 39.66, 18.2776, 39.66);
    p.cubicTo(14.1, 39.66, 10.71, 37.8, 10.71, 34.9);
    p.cubicTo(10.71, 34.35, 11.0, 34.02, 11.5042, 33.6055);
    p.cubicTo(12.4442, 32.8221, 13.841, 32.9487, 14.6243, 33.8887);
    // The inside of the cup, back to the start.
    p.cubicTo(15.35, 34.75, 16.7, 35.5, 18.2776, 35.5);
    p.cubicTo(19.86, 35.5, 21.2, 34.75, 21.9309, 33.8887);
    p.closeSubpath();
    return p;
}

QPainterPath designBody()
{
    QPainterPath p;
    p.moveTo(18.2776, 0);
    // Outside, right: dome, shoulder, side, flare, rim corner.
    p.cubicTo(21.6768, 0.0000267694, 24.954, 1.29512, 27.6552, 3.3);
    p.cubicTo(29.3552, 4.8, 30.5552, 7.4, 30.9552, 10.5);
    p.cubicTo(31.5552, 14.5, 31.3552, 20.0, 32.2552, 22.6);
    p.cubicTo(32.9552, 24.6, 36.5552, 25.6, 36.5552, 27.6);
    p.lineTo(36.5552, 28.53);
    p.cubicTo(36.5552, 29.4137, 35.8389, 30.13, 34.9552, 30.13);
    // Along the bottom of the rim to the gap, and up the tongue.
    p.lineTo(16.06, 30.13);
    p.lineTo(16.06, 19.345);
    p.cubicTo(16.06, 18.1217, 17.0517, 17.13, 18.275, 17.13);
    p.cubicTo(19.4983, 17.13, 20.49, 18.1217, 20.49, 19.345);
    p.lineTo(20.49, 26.93);
    // Inside: along the top of the rim, up the right wall, over the hollow and down the left wall.
    p.lineTo(31.3, 26.93);
    p.cubicTo(29.8, 26.0, 29.2, 24.3, 29.05, 22.3);
    p.cubicTo(28.6, 18.0, 28.0, 13.8, 27.75, 11.0);
    p.cubicTo(27.5, 8.8, 26.6, 7.3, 25.25, 6.3);
    p.cubicTo(23.2, 4.3, 20.6, 3.25, 18.2776, 3.25);
    p.cubicTo(15.9552, 3.25, 13.3552, 4.3, 11.3052, 6.3);
    p.cubicTo(9.9552, 7.3, 9.0552, 8.8, 8.8052, 11.0);
    p.cubicTo(8.5552, 13.8, 7.9552, 18.0, 7.5052, 22.3);
    p.cubicTo(7.3552, 24.3, 6.7552, 26.0, 5.2552, 26.93);
    // The left part of the rim, ending round at the gap.
    p.lineTo(11.4, 26.93);
    p.cubicTo(12.2837, 26.93, 13.0, 27.6463, 13.0, 28.53);
    p.cubicTo(13.0, 29.4137, 12.2837, 30.13, 11.4, 30.13);
    p.lineTo(1.6, 30.13);
    // Outside, left, back up to the top.
    p.cubicTo(0.7163, 30.13, 0, 29.4137, 0, 28.53);
    p.lineTo(0, 27.6);
    p.cubicTo(0, 25.6, 3.6, 24.6, 4.3, 22.6);
    p.cubicTo(5.2, 20.0, 5.0, 14.5, 5.6, 10.5);
    p.cubicTo(6.0, 7.4, 7.2, 4.8, 8.9, 3.3);
    p.cubicTo(11.6012, 1.29512, 14.8784, 0.0000267694, 18.2776, 0);
    p.closeSubpath();
    // The eye, solid inside the hollow.
    p.moveTo(18.2785, 7.56934);
    p.cubicTo(20.0528, 7.56934, 21.4914, 9.00797, 21.4914, 10.7822);
    p.cubicTo(21.4913, 12.5564, 20.0527, 13.9941, 18.2785, 13.9941);
    p.cubicTo(16.5044, 13.9941, 15.0658, 12.5563, 15.0656, 10.7822);
    p.cubicTo(15.0656, 9.00801, 16.5043, 7.5694, 18.2785, 7.56934);
    p.closeSubpath();
    return p;
}
}  // namespace

namespace ReminderBell {
const std::array<BellSwingPose, 69> &keyframes()
{
    static const std::array<BellSwingPose, 69> rows = fillKeyframes();
    return rows;
}

BellSwingPose swingPose(double elapsed)
{
    const double u = elapsed - 0.35;
    if (!(u >= 0))
        return {};
    const double f = std::fmod(u, 2.3) * 60.0;
    if (f >= 68)
        return {};
    const auto &k = keyframes();
    const int i = std::clamp(int(f), 0, 67);
    const double t = f - i;
    const BellSwingPose &a = k[std::size_t(i)], &b = k[std::size_t(i + 1)];
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {mix(a.angle, b.angle), mix(a.bodyX, b.bodyX), mix(a.bodyY, b.bodyY), mix(a.clapperX, b.clapperX),
            mix(a.clapperY, b.clapperY)};
}

QPainterPath shape(Part part, const QRectF &r)
{
    static const QPainterPath clapper = designClapper();
    static const QPainterPath body = designBody();
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (part != Part::body)
        path.addPath(clapper);
    if (part != Part::clapper)
        path.addPath(body);
    const double s = std::min(r.width() / 37.0, r.height() / 40.0);
    const double x0 = r.left() + (r.width() - 37.0 * s) / 2.0;
    const double y0 = r.top() + (r.height() - 40.0 * s) / 2.0;
    QPainterPath placed = QTransform(s, 0, 0, s, x0, y0).map(path);
    placed.setFillRule(Qt::OddEvenFill);
    return placed;
}

void paint(QPainter &p, const QRectF &frame, const BellSwingPose &pose)
{
    const ScenePalette &c = indigo();
    QLinearGradient fill(QPointF(0, frame.top()), QPointF(0, frame.bottom()));
    fill.setColorAt(0, c.light);
    fill.setColorAt(0.5, c.accent);
    fill.setColorAt(1, c.accent);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    {
        // Hung just below the top; turned about that point, then moved.
        const QPointF hinge(frame.left() + 0.494 * frame.width(), frame.top() + 0.027 * frame.height());
        p.save();
        p.translate(pose.bodyX * kUnit, pose.bodyY * kUnit);
        p.translate(hinge);
        p.rotate(-pose.angle);
        p.translate(-hinge);
        p.drawPath(shape(Part::body, frame));
        p.restore();
    }
    p.translate(pose.clapperX * kUnit, pose.clapperY * kUnit);
    p.drawPath(shape(Part::clapper, frame));
    p.restore();
}

void paintClockIcon(QPainter &p, const QRectF &square, const QColor &color)
{
    const double u = square.width() / 24.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    QPen dial(color, 2 * u, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    dial.setMiterLimit(10);
    p.setPen(dial);
    p.drawEllipse(square.center(), 9 * u, 9 * u);
    p.setPen(QPen(color, 2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF o = square.topLeft();
    const QPointF hands[] = {o + QPointF(12 * u, 7 * u), o + QPointF(12 * u, 12 * u), o + QPointF(15.5 * u, 14 * u)};
    p.drawPolyline(hands, 3);
    p.restore();
}
}  // namespace ReminderBell

// Screen

QString ReminderScreenScene::badgeText(const QString &time)
{
    return formatText(Mivora::tr("Your reminder at %@"), time);
}

BellSwingPose ReminderScreenScene::poseFor(const SceneFrame &frame)
{
    return frame.reduceMotion ? BellSwingPose{} : ReminderBell::swingPose(frame.time.sinceAppeared);
}

QRectF ReminderScreenScene::swingArea(const QRectF &bell)
{
    // Turned by up to 32.5 degrees about its top and moved by up to 12 units
    // across and 11 up; the clapper swings 20.4 units aside.
    const double k = bell.width() / ReminderBell::kSize.width();
    return bell.adjusted(-100 * k, -24 * k, 100 * k, 12 * k);
}

ReminderLayout ReminderScreenScene::layout(const SceneFrame &frame) const
{
    // Asked several times a frame; a long title is wrapped at several sizes.
    const LayoutKey key{frame.size, frame.state.title, frame.state.startTime, frame.direction};
    if (layout_ && layout_->first == key)
        return layout_->second;
    ReminderLayout l;
    const double w = frame.size.width(), h = frame.size.height();
    const double cx = w / 2;
    const double titleWidth = std::max(10.0, std::min(820.0, w - 120));
    const QString badge = badgeText(frame.state.startTime);

    const QSizeF got = SceneKit::screenButtonSize(Mivora::tr("Got it"), false, 0);
    const QSizeF snooze = SceneKit::screenButtonSize(Mivora::tr("Snooze"), false, 0);
    const double rowH = std::max(got.height(), snooze.height());

    // The column's rows at a type scale k (bell, badge and title shrink
    // together) and a spacing factor; the title wraps into at most maxLines.
    const auto badgeSize = [&](double k) {
        const QFontMetricsF bfm(badgeFont(k));
        return QSizeF((16 + 14 + 8 + 16) * k + bfm.horizontalAdvance(badge), std::max(14 * k, bfm.height()) + 16 * k);
    };
    const auto titleLines = [&](double k, int maxLines) {
        return SceneKit::wrapLines(frame.state.title, titleFont(k), titleWidth, maxLines);
    };
    const auto titleHeight = [&](double k, qsizetype lines) {
        return double(std::max<qsizetype>(1, lines)) * QFontMetricsF(titleFont(k)).height();
    };
    const auto total = [&](double k, double sp, qsizetype lines) {
        return ReminderBell::kSize.height() * k + badgeSize(k).height() + titleHeight(k, lines) + rowH +
               (26 + 26 + 26 + 14) * sp;
    };

    // Room between a margin at the top and the footer.
    const double footerTop = h - 48 - QFontMetricsF(footerFont()).height() / 2;
    // The bell swings up to 24 points above its frame.
    const double top = 24, bottom = footerTop - 16;
    const double room = std::max(1.0, bottom - top);
    double k = 1, sp = 1;
    l.titleLines = titleLines(1, INT_MAX);
    // A word wider than the column would be cut: the type shrinks for it too.
    const auto wordsFit = [&](double scale) {
        return SceneKit::widestWord(frame.state.title, titleFont(scale)) <= titleWidth;
    };
    if (total(1, 1, l.titleLines.size()) > room || !wordsFit(1)) {
        // Short screen or long title: the spaces give way first, then the type
        // shrinks, and last the title is cut to the lines that fit.
        constexpr double kLeastSpacing = 0.3, kLeastScale = 0.5;
        const double spaces = 26 + 26 + 26 + 14;
        const double rest = total(1, 0, l.titleLines.size());
        sp = std::clamp((room - rest) / spaces, kLeastSpacing, 1.0);
        while (k > kLeastScale && (total(k, sp, l.titleLines.size()) > room || !wordsFit(k))) {
            k = std::max(kLeastScale, k - 0.02);
            l.titleLines = titleLines(k, INT_MAX);
        }
        if (total(k, sp, l.titleLines.size()) > room) {
            const double lineH = QFontMetricsF(titleFont(k)).height();
            const int fits = std::max(1, int(std::floor((room - total(k, sp, 0) + lineH) / lineH)));
            l.titleLines = titleLines(k, fits);
        }
    }
    l.scale = k;
    l.spacing = sp;
    const QSizeF badgeS = badgeSize(k);
    const double height = total(k, sp, l.titleLines.size());
    // Centred at 46 % of the height where it fits, else kept clear of the footer.
    double y = std::clamp(0.46 * h - height / 2, top, std::max(top, bottom - height));
    const QSizeF bell = ReminderBell::kSize * k;
    l.bell = QRectF(QPointF(cx - bell.width() / 2, y), bell);
    y += bell.height() + 26 * sp;
    l.badge = QRectF(cx - badgeS.width() / 2, y, badgeS.width(), badgeS.height());
    y += badgeS.height() + 26 * sp;
    const double titleH = titleHeight(k, l.titleLines.size());
    l.title = QRectF(cx - titleWidth / 2, y, titleWidth, titleH);
    y += titleH + (26 + 14) * sp;
    const double rowW = got.width() + 14 + snooze.width();
    const QRectF row(cx - rowW / 2, y, rowW, rowH);
    l.acknowledge = SceneKit::mirrored(QRectF(QPointF(row.left(), y + (rowH - got.height()) / 2), got), row, frame);
    l.snooze = SceneKit::mirrored(
        QRectF(QPointF(row.left() + got.width() + 14, y + (rowH - snooze.height()) / 2), snooze), row, frame);
    l.footer = QPointF(cx, h - 48);
    layout_.emplace(key, l);
    return l;
}

std::vector<SceneControl> ReminderScreenScene::controls(const SceneFrame &frame)
{
    const ReminderLayout l = layout(frame);
    using A = SceneControl::Action;
    using S = SceneControl::Style;
    return {
        {A::acknowledge, S::primary, false, Mivora::tr("Got it"), Mivora::tr("Dismiss this reminder."), l.acknowledge,
         true},
        {A::snooze, S::secondary, false, Mivora::tr("Snooze"),
         formatText(Mivora::tr("Remind me again in %lld min."), qint64(frame.snoozeMinutes)), l.snooze, true},
    };
}

void ReminderScreenScene::paintStill(QPainter &p, const SceneFrame &frame, const ReminderLayout &l)
{
    const ScenePalette &c = indigo();
    const double scale = pixelScale(p);
    const QImage &backdrop = backdrop_.image(frame.size, scale, [&](QPainter &bp) {
        const double w = frame.size.width(), h = frame.size.height();
        QLinearGradient g(QPointF(0.33 * w, 0), QPointF(0.67 * w, h));
        g.setColorAt(0, c.lift);
        g.setColorAt(0.6, c.ink);
        g.setColorAt(1, c.ink);
        bp.fillRect(QRectF(QPointF(0, 0), frame.size), g);
        // A 680-point circle of light stretched 2.7 x 0.85 about the middle of the top edge.
        bp.translate(w / 2, 0);
        bp.scale(2.7, 0.85);
        QRadialGradient rg(QPointF(0, 0), 340);
        rg.setColorAt(0, withAlpha(c.light, 0.2));
        rg.setColorAt(1, withAlpha(c.light, 0));
        bp.setPen(Qt::NoPen);
        bp.setBrush(rg);
        bp.drawEllipse(QPointF(0, 0), 340, 340);
    });
    p.drawImage(QRectF(QPointF(0, 0), frame.size), backdrop);

    // Badge: clock and time on a capsule.
    QColor capsule = c.light;
    capsule.setAlphaF(0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(capsule);
    p.drawRoundedRect(l.badge, l.badge.height() / 2, l.badge.height() / 2);
    const double k = l.scale;
    const QRectF icon(l.badge.left() + 16 * k, l.badge.center().y() - 7 * k, 14 * k, 14 * k);
    ReminderBell::paintClockIcon(p, SceneKit::mirrored(icon, l.badge, frame), c.mint);
    const QFont bf = badgeFont(k);
    const QFontMetricsF bfm(bf);
    p.setFont(bf);
    p.setPen(c.mint);
    const QString badge = badgeText(frame.state.startTime);
    const QRectF text = SceneKit::mirrored(
        QRectF(icon.right() + 8 * k, l.badge.top(), bfm.horizontalAdvance(badge) - bf.letterSpacing(), l.badge.height()),
        l.badge, frame);
    SceneKit::drawText(p, QPointF(text.left(), l.badge.center().y() + (bfm.ascent() - bfm.descent()) / 2), badge);

    // Title: as many centred lines as it needs, or as fit.
    const QFont tf = titleFont(k);
    const QFontMetricsF tfm(tf);
    double y = l.title.top();
    for (const QString &line : l.titleLines) {
        SceneKit::drawCentredLine(p, QPointF(l.title.center().x(), y + tfm.height() / 2), line, tf,
                                  DesignColors::ivory());
        y += tfm.height();
    }
    if (frame.paintControls)
        for (const SceneControl &ctl : controls(frame))
            SceneKit::paintScreenButton(p, ctl.rect, ctl.title, ctl.style, false, c, true);
    SceneKit::drawCentredLine(p, l.footer, Mivora::tr("Powered by Mivora"), footerFont(), c.muted);
}

void ReminderScreenScene::paint(QPainter &p, const SceneFrame &frame)
{
    const ReminderLayout l = layout(frame);
    p.save();
    if (frame.rightToLeft())
        p.setLayoutDirection(Qt::RightToLeft);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintStill(p, frame, l);
    // Drawn at its own size: the painter shrinks it, swing and all.
    p.translate(l.bell.topLeft());
    p.scale(l.scale, l.scale);
    ReminderBell::paint(p, QRectF(QPointF(0, 0), ReminderBell::kSize), poseFor(frame));
    p.restore();
}

QRegion ReminderScreenScene::damage(const SceneFrame &frame)
{
    const QRegion all(QRect(QPoint(0, 0), frame.size.toSize()));
    const BellSwingPose pose = poseFor(frame);
    const Last now{frame.size, frame.state.title, frame.state.startTime, frame.snoozeMinutes, frame.reduceMotion,
                   pose};
    const Last before = std::exchange(last_, now);
    if (now.size != before.size || now.title != before.title || now.time != before.time ||
        now.snooze != before.snooze || now.reduceMotion != before.reduceMotion)
        return all;
    // Only the bell moves, and it stands still between swings.
    if (pose == before.pose)
        return {};
    return QRegion(swingArea(layout(frame).bell).toAlignedRect()) & all;
}
