/*
 * Measures and paints the full-screen meeting countdown, a plain reminder screen, a small widget
 * and a corner card, and builds the scene or timer layout that a kind calls for. A frame carries a
 * snapshot of the countdown, and paint, controls and damage each derive their geometry from that
 * same frame, so faces, click areas and repaint regions agree. The meeting scene keeps its current
 * layout object and its last measured column between calls. It and the widget also remember the
 * last frame given to damage, which overwrites that memory, so damage belongs once before each
 * repaint.
 */
#include "countdown/MeetingScene.h"

#include "countdown/CoinLayoutScene.h"
#include "countdown/LeaderLayoutScene.h"
#include "countdown/UnloadingLayoutScene.h"
#include "countdown/ReminderScreenScene.h"
#include "countdown/RingTraceScenes.h"
#include "countdown/SceneKit.h"
#include "model/DateText.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

using SceneKit::tracked;

namespace {
// k: the type scale of a screen too short for the design sizes.
QFont badgeFont(double k = 1) { return tracked(bodyFont(13 * k, QFont::Bold), 3 * k); }
// The tracking is negative, -0.02 of the type size, and shrinks with it, so the letters keep their
// relative fit at every scale.
QFont titleFont(double k = 1) { return tracked(displayFont(44 * k, QFont::Bold), -0.88 * k); }
// Never below 9 pixels: the notice stays readable.
QFont footerFont(double k = 1) { return bodyFont(std::max(9.0, 11 * k), QFont::Normal); }

// The advance also counts the letter spacing after the last letter. Taking one spacing off leaves
// the visible width, without which centred text would sit half a spacing to the left.
double textWidth(const QFont &f, const QString &s) { return QFontMetricsF(f).horizontalAdvance(s) - f.letterSpacing(); }

// Draws lines that are already wrapped, from the top of the rectangle down. The rectangle gives
// only the top and the horizontal extent: its height is not checked, so the caller must limit the
// number of lines.
void paintTextLines(QPainter &p, const QRectF &rect, const QStringList &lines, const QFont &font, const QColor &color,
                    double extraSpacing, Qt::Alignment align)
{
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(color);
    double y = rect.top();
    for (const QString &line : lines) {
        const double w = fm.horizontalAdvance(line) - font.letterSpacing();
        const double x = align & Qt::AlignHCenter ? rect.center().x() - w / 2
                         : align & Qt::AlignRight ? rect.right() - w
                                                  : rect.left();
        // Adding the ascent turns the top of the line into its baseline.
        SceneKit::drawText(p, QPointF(x, y + fm.ascent()), line);
        y += fm.height() + extraSpacing;
    }
}

// The centres of the badge's two pulsing dots.
std::array<QPointF, 2> badgeDots(const MeetingColumn &c)
{
    // The 18 is the badge's side padding, which scales, and the 4 is half of an 8-point dot, which
    // does not. At a scale of 0.5 a dot's centre lies 9 + 4 = 13 points in from the edge. The
    // numbers must match the badge width measured in column().
    const double midY = c.badge.center().y();
    return {QPointF(c.badge.left() + 18 * c.scale + 4, midY), QPointF(c.badge.right() - 18 * c.scale - 4, midY)};
}

void paintControlFaces(QPainter &p, const std::vector<SceneControl> &controls, const ScenePalette &palette)
{
    // An area control is only a place to click, so it gets no face here.
    for (const auto &c : controls) {
        if (c.style == SceneControl::Style::link)
            SceneKit::paintLinkButton(p, c.rect, c.title, false, c.enabled, c.contrast);
        else if (c.style != SceneControl::Style::area)
            SceneKit::paintScreenButton(p, c.rect, c.title, c.style, c.compact, palette, c.enabled, c.contrast);
    }
}
}  // namespace

// Negative seconds show as zero. With minutes, 125 gives "2:05"; without, 125 stays "125" and 7
// gives "07".
QString countdownTimeText(int seconds, bool minutes)
{
    const int s = std::max(0, seconds);
    if (minutes)
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
}

// Chooses between painting each rectangle of a region and painting its bounds once. Painting the
// bounds covers more than was asked for, which is harmless as the scene draws the same frame
// there.
QRegion scenePaintShape(const QRegion &region)
{
    const QRect bounds = region.boundingRect();
    double area = 0;
    for (const QRect &r : region)
        area += double(r.width()) * r.height();
    // Each rectangle costs a whole pass of the scene (scenes skip what lies
    // outside the clip, so a pass costs about as much as painting this many
    // pixels): worth it only when they leave most of their bounds out.
    constexpr double kPass = 20000;
    // Two rectangles of 100 x 100 in bounds of 1000 x 1000 cost 20000 + 40000 = 60000, under the
    // limit of 500000, so they stay separate. One small rectangle exceeds the limit, but its
    // bounds are the rectangle itself. An empty region compares 0 with 0 and comes back empty.
    if (region.rectCount() > 24 || area + kPass * region.rectCount() > 0.5 * double(bounds.width()) * bounds.height())
        return QRegion(bounds);
    return region;
}

void paintSceneRegion(QPainter &p, ScreenScene &scene, const SceneFrame &frame, const QRegion &region, bool clear)
{
    // An empty region paints nothing. Each clip replaces the one before it, and the last one is
    // still set on return, so a caller that goes on painting must set its own.
    for (const QRect &r : scenePaintShape(region)) {
        p.setClipRect(r);
        if (clear) {
            // Source mode writes the transparent pixels over the old ones; blended in the usual
            // mode they would change nothing. The usual mode must be back before the scene paints.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(r, Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        scene.paint(p, frame);
    }
}

QString secondsRemainingText(int seconds)
{
    // The cast gives the argument the 64 bits that %lld expects.
    return formatText(Mivora::tr("%lld seconds remaining"), qint64(std::max(0, seconds)));
}

namespace {
// A rounded card as a window shape: whole pixels, no antialiasing.
QRegion roundedRegion(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}
}  // namespace

// Gives seconds since the start of 2001 in UTC. If the first call sees a wall time of 1000 s and a
// steady time of 40 s, the base is 960, and a steady time of 45 s gives 1005 whatever the wall
// clock then says. The base is shared by all later calls, including those with another clock.
double sceneClockSeconds(const Clock &clock)
{
    // Fixed at first use, then moved on the steady clock: a change of the
    // wall clock never makes an animation jump.
    static const double base = double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(clock.now())) / 1000.0 -
                               double(clock.steadyMs()) / 1000.0;
    return base + double(clock.steadyMs()) / 1000.0;
}

// Gathers the values that scenes draw from, so that they work on one fixed state and not on the
// live model.
CountdownSnapshot CountdownSnapshot::of(const CountdownViewModel &model)
{
    CountdownSnapshot s;
    s.kind = model.kind();
    s.remaining = model.remaining();
    s.fractional = model.fractional();
    s.duration = model.duration();
    s.isDue = model.isDue();
    s.title = model.meeting().title;
    // An address that is present but not valid counts as no link, which leaves the join buttons
    // disabled.
    s.hasLink = model.meeting().meetingURL.has_value() && model.meeting().meetingURL->isValid();
    s.exactRemaining = model.exactRemaining();
    s.startTime = DateText::shortTime(model.meeting().start, model.clock());
    return s;
}

// The ring leaves the switch for the last return, so a value without a case of its own also gets a
// ring layout and the caller never receives null.
std::unique_ptr<LayoutScene> makeLayoutScene(CountdownLayout layout)
{
    switch (layout) {
    case CountdownLayout::trace:
        return std::make_unique<TraceLayoutScene>();
    case CountdownLayout::leader:
        return std::make_unique<LeaderLayoutScene>();
    case CountdownLayout::coin:
        return std::make_unique<CoinLayoutScene>();
    case CountdownLayout::unloading:
        return std::make_unique<UnloadingLayoutScene>();
    case CountdownLayout::ring:
        break;
    }
    return std::make_unique<RingLayoutScene>();
}

std::unique_ptr<ScreenScene> makeScreenScene(CountdownViewModel::Kind kind)
{
    if (kind == CountdownViewModel::Kind::reminder)
        return std::make_unique<ReminderScreenScene>();
    return std::make_unique<MeetingScene>();
}

std::unique_ptr<ScreenScene> makeMiniScene() { return std::make_unique<MiniScene>(); }
std::unique_ptr<ScreenScene> makeCornerCardScene() { return std::make_unique<CornerCardScene>(); }

// Meeting screen

QString MeetingScene::footerText() { return Mivora::tr("Mivora · keeping you on time for every meeting"); }

// Keeps one layout object at a time. Asking for another kind destroys the current one with any
// state it holds, so a returned reference is good only until the next call with a different kind.
LayoutScene &MeetingScene::layout(CountdownLayout kind)
{
    if (!layout_ || kind != layoutKind_) {
        layout_ = makeLayoutScene(kind);
        layoutKind_ = kind;
    }
    return *layout_;
}

// Measures the whole column from top to bottom: badge, title, timer, buttons, decline link,
// footer. When the screen is too short, the gaps shrink first, then the type and the timer; the
// buttons and the link keep their size.
MeetingColumn MeetingScene::column(const SceneFrame &frame)
{
    // The key holds the frame values that the sizes depend on. The remaining time is left out, so
    // a tick does not measure the texts again. A new input to the measurements must join the key,
    // or an old column would be returned.
    const ColumnKey key{frame.size, frame.state.title, frame.layout, frame.state.duration, frame.direction};
    if (column_ && column_->first == key)
        return column_->second;
    MeetingColumn c;
    const double w = frame.size.width(), h = frame.size.height();
    // The column keeps 60 points free on each side. A screen 1000 wide gives a column of 880 and
    // the title its full 800; one 600 wide gives 480 and 400. The lower limits keep the widths
    // usable on a very narrow screen.
    const double colLeft = 60, colWidth = std::max(0.0, w - 120);
    const double cx = colLeft + colWidth / 2;
    const double titleWidth = std::max(10.0, std::min(800.0, colWidth - 80));

    LayoutScene &ls = layout(frame.layout);
    c.timerDesign = ls.timerSize(frame);
    const QSizeF join = SceneKit::screenButtonSize(Mivora::tr("Join Now"), false, 150);
    const QSizeF hide = SceneKit::screenButtonSize(Mivora::tr("Hide screen"), false, 150);
    const double rowH = std::max(join.height(), hide.height());
    const QFontMetricsF lfm(SceneKit::linkFont());
    const QSizeF decline(lfm.horizontalAdvance(Mivora::tr("Decline meeting")) + 8, lfm.height());
    const double controlsH = rowH + 16 + decline.height();

    // The rows whose height follows the type scale.
    const auto badgeSize = [](double k) {
        // Two dots of 8 and two gaps of 12 stay fixed; the text and the padding of 18 on each side
        // follow the scale.
        const QFont f = badgeFont(k);
        return QSizeF(8 + 12 + textWidth(f, Mivora::tr("MEETING STARTING")) + 12 + 8 + 36 * k,
                      std::max(8.0, QFontMetricsF(f).height()) + 18 * k);
    };
    // The title is wrapped anew for each scale, because smaller type may need fewer lines. The
    // extra spacing lies between lines only: two lines take 2 * lh + 2 * k. An empty title still
    // takes the height of one line.
    const auto titleHeight = [&](double k, QStringList *lines) {
        const QFont tf = titleFont(k);
        const QStringList l = SceneKit::wrapLines(frame.state.title, tf, titleWidth, 2);
        if (lines)
            *lines = l;
        const double lh = QFontMetricsF(tf).height();
        return l.isEmpty() ? lh : l.size() * (lh + 2 * k) - 2 * k;
    };
    const auto typeHeight = [&](double k) {
        return badgeSize(k).height() + titleHeight(k, nullptr) + QFontMetricsF(footerFont(k)).height() +
               c.timerDesign.height() * k;
    };
    const double flexMin = ls.minimumFlexSpace();
    const double spaces = 90 + 24 + 28 + 36 + 2 * flexMin;  // what shrinks first
    constexpr double kLeastSpacing = 0.3, kLeastScale = 0.35;
    if (spaces + typeHeight(1) + controlsH > h) {
        // Whatever height the type and controls leave is shared among the gaps. With gaps of 200,
        // type of 460 and controls of 100 on a screen 700 high, the spacing becomes 140 / 200 =
        // 0.7 and the type keeps its full size.
        c.spacing = std::max(kLeastSpacing, (h - typeHeight(1) - controlsH) / spaces);
        if (spaces * c.spacing + typeHeight(1) + controlsH > h) {
            // The type and the timer shrink together; the measured heights are
            // not quite proportional, so step down until the column fits.
            const double room = h - spaces * c.spacing - controlsH;
            // In the same example on a screen 600 high, the spacing would be 0.2 and is held at
            // 0.3. The gaps then take 60, the room for type is 440, and the first guess is 440 /
            // 460, about 0.96.
            c.scale = std::clamp(room / std::max(1.0, typeHeight(1)), kLeastScale, 1.0);
            // One cause of the mismatch is the footer, whose font stops shrinking at 9 pixels,
            // reached at a scale of about 0.82. The loop ends at the least scale even if the
            // column is still too tall.
            while (c.scale > kLeastScale && typeHeight(c.scale) > room)
                c.scale = std::max(kLeastScale, c.scale - 0.01);
        }
    }
    const double k = c.scale, sp = c.spacing;
    const QSizeF badge = badgeSize(k);
    // This call also stores the lines, wrapped at the final scale, so that paint() draws exactly
    // the lines measured here.
    const double titleH = titleHeight(k, &c.titleLines);
    const double footerH = QFontMetricsF(footerFont(k)).height();
    const QSizeF timer = c.timerDesign * k;

    // The gaps are 90 above the badge, 24 below it, 28 above the footer and 36 below it.
    const double fixed =
        (90 + 24 + 28 + 36) * sp + badge.height() + titleH + timer.height() + controlsH + footerH;
    // Spare height is split equally above and below the timer, but neither space falls under the
    // layout's scaled minimum.
    c.flexSpace = std::max(flexMin * sp, (h - fixed) / 2);
    const double total = fixed + 2 * c.flexSpace;
    // When the spaces take up all the spare height, the total equals h and the badge starts at 90
    // * sp. When the minimum does not fit, the difference is negative and the excess is divided
    // between top and bottom.
    double y = (h - total) / 2 + 90 * sp;
    c.badge = QRectF(cx - badge.width() / 2, y, badge.width(), badge.height());
    y += badge.height() + 24 * sp;
    c.title = QRectF(cx - titleWidth / 2, y, titleWidth, titleH);
    y += titleH + c.flexSpace;
    c.timer = QRectF(cx - timer.width() / 2, y, timer.width(), timer.height());
    y += timer.height() + c.flexSpace;
    const double rowW = join.width() + 14 + hide.width();
    const QRectF row(cx - rowW / 2, y, rowW, rowH);
    // Mirroring is done within the button row, so in right-to-left the two buttons trade places
    // while the row stays centred.
    c.join = SceneKit::mirrored(QRectF(row.left(), y + (rowH - join.height()) / 2, join.width(), join.height()), row,
                                frame);
    c.hide = SceneKit::mirrored(
        QRectF(row.left() + join.width() + 14, y + (rowH - hide.height()) / 2, hide.width(), hide.height()), row, frame);
    y += rowH + 16;
    c.decline = QRectF(cx - decline.width() / 2, y, decline.width(), decline.height());
    y += decline.height() + 28 * sp;
    c.footer = QRectF(colLeft, y, colWidth, footerH);
    column_.emplace(key, c);
    return c;
}

std::optional<SpokenTimer> MeetingScene::spokenTimer(const SceneFrame &frame)
{
    // The rectangle is the scaled timer's, the same one paint() uses.
    return SpokenTimer{secondsRemainingText(frame.state.remaining), column(frame).timer};
}

// Finds replacement colours for controls and footer that would be lost against the background. A
// colour left unset means that the usual one is kept.
MeetingScene::Contrast MeetingScene::contrast(const SceneFrame &frame)
{
    // Only the unloading layout puts the controls over a palette colour (its
    // water, deep to deeper); elsewhere they sit on the dark ink.
    if (frame.layout != CountdownLayout::unloading)
        return {};
    const ScenePalette &pal = frame.palette;
    const auto water = {pal.deep, pal.deeper};
    // A face counts as lost when its ratio is under 3 against either water colour, since the water
    // may show both.
    const auto vanishes = [&](const QColor &face) {
        for (const QColor &w : water)
            if (SceneKit::contrastRatio(face, w) < 3)
                return true;
        return false;
    };
    Contrast c;
    const QColor border = SceneKit::legibleOn(pal.light, water, 3);
    if (vanishes(pal.accent))
        c.primary = border;
    // The secondary button's white border at 0.25 over the water.
    QColor over = pal.deep;
    // White at 0.25 over a colour is 0.75 of each channel plus 0.25: a channel of 0.2 becomes 0.4.
    // The contrast is then tested on this mixed colour, as that is what appears on the screen.
    over = QColor::fromRgbF(float(over.redF() * 0.75 + 0.25), float(over.greenF() * 0.75 + 0.25),
                            float(over.blueF() * 0.75 + 0.25));
    if (SceneKit::contrastRatio(over, pal.deep) < 3)
        c.secondary = border;
    // Text is held to a ratio of 4.5, button edges to 3. If the usual colour comes back unchanged,
    // the link colour stays unset.
    const QColor link = SceneKit::legibleOn(DesignColors::muted(), water, 4.5);
    if (link != DesignColors::muted())
        c.link = link;
    const QColor footer = SceneKit::legibleOn(pal.muted, water, 4.5);
    if (footer != pal.muted)
        c.footer = footer;
    return c;
}

std::vector<SceneControl> MeetingScene::controls(const SceneFrame &frame)
{
    const MeetingColumn c = column(frame);
    const Contrast over = contrast(frame);
    using A = SceneControl::Action;
    using S = SceneControl::Style;
    // Without a link, Join stays in the list but is disabled, so the row keeps its shape and the
    // other buttons do not move.
    return {
        {A::joinNow, S::primary, false, Mivora::tr("Join Now"),
         Mivora::tr("Open the meeting link now and dismiss this countdown."), c.join, frame.state.hasLink, over.primary},
        {A::hide, S::secondary, false, Mivora::tr("Hide screen"),
         Mivora::tr("Shrink the countdown to a small widget in the corner — it keeps running."), c.hide, true,
         over.secondary},
        {A::decline, S::link, false, Mivora::tr("Decline meeting"),
         Mivora::tr("Dismiss this countdown and don't open the meeting."), c.decline, true, over.link},
    };
}

void MeetingScene::paint(QPainter &p, const SceneFrame &frame)
{
    // The column, controls and contrast below use the same layout kind, so this reference stays
    // valid through the whole paint.
    LayoutScene &ls = layout(frame.layout);
    const MeetingColumn c = column(frame);
    p.save();
    if (frame.rightToLeft())
        p.setLayoutDirection(Qt::RightToLeft);
    ls.paintBackground(p, frame);
    ls.paintBehindColumn(p, c.timer, frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Panels paint their damage rectangle by rectangle: what lies outside is skipped.
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect() : QRectF(QPointF(0, 0), frame.size);
    // The margin allows for what is drawn outside a rectangle, such as the glow of the dots. If it
    // were too small, a partial repaint could skip a part whose edge reaches into the clip.
    const auto shows = [&clip](const QRectF &r, double margin) {
        return clip.intersects(r.adjusted(-margin, -margin, margin, margin));
    };

    const double k = c.scale;
    if (shows(c.badge, 24)) {
        // A capsule with two pulsing dots around the label.
        QColor capsule = frame.palette.light;
        capsule.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(capsule);
        p.drawRoundedRect(c.badge, c.badge.height() / 2, c.badge.height() / 2);
        for (const QPointF &dot : badgeDots(c))
            SceneKit::paintPulsingDot(p, dot, frame.palette.mint, frame.time.sinceAppeared);
        SceneKit::drawCentredLine(p, c.badge.center(), Mivora::tr("MEETING STARTING"), badgeFont(k),
                                  frame.palette.mint);
    }
    if (shows(c.title, 16))
        paintTextLines(p, c.title, c.titleLines, titleFont(k), DesignColors::ivory(), 2 * k, Qt::AlignHCenter);
    if (shows(c.timer, 80 * k)) {
        if (k == 1) {
            ls.paintTimer(p, c.timer, frame);
        } else {
            // The timer draws at its own size; the painter shrinks it.
            p.save();
            // Moving the origin to the timer's centre first keeps that centre fixed while scaling.
            // A design of 400 x 200 at 0.5 is drawn from (-200, -100) and covers 200 x 100, which
            // is c.timer.
            p.translate(c.timer.center());
            p.scale(k, k);
            ls.paintTimer(p, QRectF(QPointF(-c.timerDesign.width() / 2, -c.timerDesign.height() / 2), c.timerDesign),
                          frame);
            p.restore();
        }
    }
    if (frame.paintControls)
        paintControlFaces(p, controls(frame), frame.palette);
    if (shows(c.footer, 4)) {
        const QColor footer = contrast(frame).footer;
        SceneKit::drawCentredLine(p, c.footer.center(), footerText(), footerFont(k),
                                  footer.isValid() ? footer : frame.palette.muted);
    }
    p.restore();
}

// Collects what must be repainted since the previous call. The comparison state is replaced on
// each call, so a second call with the same frame no longer reports the change.
QRegion MeetingScene::damage(const SceneFrame &frame)
{
    const QRegion all(QRect(QPoint(0, 0), frame.size.toSize()));
    const MeetingColumn c = column(frame);
    LayoutScene &ls = layout(frame.layout);
    QRegion region = ls.animatedRegion(c.timer, frame);
    const bool changed = last_.remaining != frame.state.remaining || !(last_.palette == frame.palette) ||
                         last_.layout != frame.layout || last_.size != frame.size || last_.title != frame.state.title ||
                         last_.hasLink != frame.state.hasLink;
    const bool inTransition = frame.time.sinceRemainingChanged < 1.6;
    // A new number alone needs only the digits repainted. A change of palette, layout, size, title
    // or link can affect any part of the screen, so all of it is repainted.
    if (changed && (!(last_.palette == frame.palette) || last_.layout != frame.layout || last_.size != frame.size ||
                    last_.title != frame.state.title || last_.hasLink != frame.state.hasLink))
        region = all;
    // The previous transition flag adds one more repaint after the 1.6 seconds are over, so the
    // digits are drawn in their settled state and not left at the last moving step.
    if (changed || inTransition || last_.inTransition)
        region += layout(frame.layout).digitsRegion(c.timer, frame, last_.remaining != frame.state.remaining);
    // In the badge only the two pulsing dots move (their glow reaches 20 points).
    for (const QPointF &dot : badgeDots(c))
        region += QRectF(dot - QPointF(22, 22), QSizeF(44, 44)).toAlignedRect();
    // Stored only now, because the tests above need the previous frame's values.
    last_ = {frame.state.remaining, frame.palette, frame.layout, frame.size, frame.state.title, frame.state.hasLink,
             inTransition};
    // Glows and layout regions may reach past the edges; the result is cut to the screen.
    return region & all;
}

// Reminder screen (plain)

std::vector<SceneControl> ReminderScene::controls(const SceneFrame &frame)
{
    const QPointF centre(frame.size.width() / 2, frame.size.height() / 2);
    const QSizeF got = SceneKit::screenButtonSize(Mivora::tr("Got it"), false, 150);
    const QSizeF snooze = SceneKit::screenButtonSize(Mivora::tr("Snooze"), false, 150);
    const double rowW = got.width() + 14 + snooze.width();
    const double y = centre.y() + 120;
    // The row hangs 120 points below the centre of the screen. Two buttons 150 wide give a row of
    // 314, which starts 157 left of the centre.
    const QRectF row(centre.x() - rowW / 2, y, rowW, std::max(got.height(), snooze.height()));
    using A = SceneControl::Action;
    using S = SceneControl::Style;
    return {
        {A::acknowledge, S::primary, false, Mivora::tr("Got it"), Mivora::tr("Dismiss this reminder."),
         SceneKit::mirrored(QRectF(row.topLeft(), got), row, frame), true},
        {A::snooze, S::secondary, false, Mivora::tr("Snooze"),
         formatText(Mivora::tr("Remind me again in %lld min."), qint64(frame.snoozeMinutes)),
         SceneKit::mirrored(QRectF(QPointF(row.left() + got.width() + 14, y), snooze), row, frame), true},
    };
}

void ReminderScene::paint(QPainter &p, const SceneFrame &frame)
{
    // The frame's own palette is not used: reminders keep the standard colours.
    const ScenePalette palette = ScenePalette::standard();
    p.save();
    if (frame.rightToLeft())
        p.setLayoutDirection(Qt::RightToLeft);
    p.setRenderHint(QPainter::Antialiasing);
    // The line from 0.33 to 0.67 of the width tilts the gradient slightly. From 0.6 onwards both
    // stops are ink, so the lower part is a flat colour.
    QLinearGradient g(QPointF(0.33 * frame.size.width(), 0), QPointF(0.67 * frame.size.width(), frame.size.height()));
    g.setColorAt(0, palette.lift);
    g.setColorAt(0.6, palette.ink);
    g.setColorAt(1, palette.ink);
    p.fillRect(QRectF(QPointF(0, 0), frame.size), g);
    const QPointF centre(frame.size.width() / 2, frame.size.height() / 2);
    SceneKit::drawCentredLine(p, centre - QPointF(0, 120), Mivora::tr("REMINDER"), tracked(bodyFont(13, QFont::Bold), 3),
                              palette.mint);
    const QFont tf = titleFont();
    const QStringList lines = SceneKit::wrapLines(frame.state.title, tf, std::min(800.0, frame.size.width() - 120), 2);
    // Centred lines use only the middle of this rectangle, so its fixed width of 800 also works on
    // a narrower screen, where the wrapping has already kept the lines short.
    paintTextLines(p, QRectF(centre.x() - 400, centre.y() - 70, 800, 120), lines, tf, DesignColors::ivory(), 2,
                   Qt::AlignHCenter);
    if (frame.paintControls)
        paintControlFaces(p, controls(frame), palette);
    p.restore();
}

// Mini widget: a 264-point card padded 14 on every side of the 292 x 164 panel.

std::vector<SceneControl> MiniScene::controls(const SceneFrame &frame)
{
    const QRectF card(14, 14, 264, frame.size.height() - 28);
    const QRectF inner = card.adjusted(15, 13, -15, -13);
    const QSizeF join = SceneKit::screenButtonSize(Mivora::tr("Join now"), true, 90);
    const QSizeF decline = SceneKit::screenButtonSize(Mivora::tr("Decline"), true, 90);
    // The buttons stand on the bottom of the inner area. In a panel 164 high it runs from 27 to
    // 137; buttons 28 high start at 109, and the click area above, ending 10 points earlier, is 72
    // high.
    const double rowY = inner.bottom() - std::max(join.height(), decline.height());
    using A = SceneControl::Action;
    using S = SceneControl::Style;
    // The restore area must stay first: ringRect() and paint() take the front entry as the space
    // for the ring and the texts.
    return {
        {A::restore, S::area, false, QString(), Mivora::tr("Click to bring the full-screen countdown back."),
         QRectF(inner.left(), inner.top(), inner.width(), rowY - 10 - inner.top()), true},
        {A::joinNow, S::primary, true, Mivora::tr("Join now"),
         Mivora::tr("Open the meeting link now and dismiss this countdown."),
         SceneKit::mirrored(QRectF(QPointF(inner.left(), rowY), join), inner, frame), frame.state.hasLink},
        {A::decline, S::secondary, true, Mivora::tr("Decline"), Mivora::tr("Skip this meeting and dismiss the countdown."),
         SceneKit::mirrored(QRectF(QPointF(inner.left() + join.width() + 10, rowY), decline), inner, frame), true},
    };
}

QRectF MiniScene::ringRect(const SceneFrame &frame)
{
    // The ring's line is 4 wide, so it reaches 2 points outside its rectangle; the inset of 2
    // keeps it within the area.
    const QRectF area = controls(frame).front().rect;
    return SceneKit::mirrored(QRectF(area.left() + 2, area.center().y() - 23, 46, 46), area, frame);
}

std::optional<SpokenTimer> MiniScene::spokenTimer(const SceneFrame &frame)
{
    return SpokenTimer{secondsRemainingText(frame.state.remaining), ringRect(frame)};
}

QRegion MiniScene::opaqueShape(const SceneFrame &frame)
{
    // Must keep the same card and corner radius as paint(). The shadow is drawn outside this
    // shape.
    return roundedRegion(QRectF(14, 14, 264, frame.size.height() - 28), 16);
}

void MiniScene::paint(QPainter &p, const SceneFrame &frame)
{
    const QRectF card(14, 14, 264, frame.size.height() - 28);
    p.save();
    if (frame.rightToLeft())
        p.setLayoutDirection(Qt::RightToLeft);
    p.setRenderHint(QPainter::Antialiasing);
    SceneKit::paintRoundedShadow(p, card, 16, QColor(0, 0, 0, 140), 14, QPointF(0, 4));
    p.setPen(QPen(hovered ? DesignColors::muted() : DesignColors::hairline(), 1));
    p.setBrush(DesignColors::card());
    // The half-point inset centres the one-point border inside the card's edge, which keeps it
    // sharp and within the card.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);

    const auto ctl = controls(frame);
    const QRectF area = ctl.front().rect;
    const QRectF ring = ringRect(frame);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(DesignColors::hairline(), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(ring);
    const double fraction = std::clamp(frame.state.fractional, 0.0, 1.0);
    if (fraction > 0) {
        p.setPen(QPen(frame.palette.accent, 4, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree. The arc starts at the top, 90 * 16, and a negative
        // span runs clockwise: a fraction of 0.25 gives -1440, a quarter turn.
        p.drawArc(ring, 90 * 16, -int(std::lround(fraction * 360 * 16)));
    }
    // The form follows the full duration, not the time left, so it does not switch during a
    // countdown. A duration of 90 with 45 left shows "0:45"; a duration of 60 starts at "60".
    const bool minutes = frame.state.duration > 60;
    SceneKit::drawCentredLine(p, ring.center(), countdownTimeText(frame.state.remaining, minutes),
                              displayFont(minutes ? 13 : 16, QFont::Black), DesignColors::ivory());

    // The texts beside the ring, from its far side to the area's edge.
    const double ringLeft = area.left() + 2;
    // After the ring come 2 points for the outer half of its line and a gap of 13. In an area 234
    // wide that leaves 234 - 63 = 171 for the texts.
    const QRectF texts = SceneKit::mirrored(
        QRectF(ringLeft + 46 + 2 + 13, area.top(), area.right() - (ringLeft + 46 + 2 + 13), area.height()), area, frame);
    // In right-to-left each line ends at the right edge, so its start depends on its own width.
    const auto lineX = [&](const QFont &font, const QString &line) {
        return frame.rightToLeft() ? texts.right() - ::textWidth(font, line) : texts.left();
    };
    const QFont label = tracked(bodyFont(8, QFont::Bold), 1.5);
    const QFont title = displayFont(14, QFont::Bold);
    const QFont hint = bodyFont(9, QFont::Normal);
    const QFontMetricsF lf(label), tf(title), hf(hint);
    // The three lines and their two gaps are centred as one block on the area, level with the
    // ring.
    const double blockH = lf.height() + 2 + tf.height() + 2 + hf.height();
    double y = area.center().y() - blockH / 2;
    p.setFont(label);
    p.setPen(frame.palette.mint);
    const QString starting = Mivora::tr("MEETING STARTING");
    SceneKit::drawText(p, QPointF(lineX(label, starting), y + lf.ascent()), starting);
    y += lf.height() + 2;
    p.setFont(title);
    p.setPen(DesignColors::ivory());
    // The title is shortened here and not wrapped, as the block has room for one line. The
    // shortened text also sets the starting position in right-to-left.
    const QString shown = tf.elidedText(oneLineText(frame.state.title), Qt::ElideRight, texts.width());
    SceneKit::drawText(p, QPointF(lineX(title, shown), y + tf.ascent()), shown);
    y += tf.height() + 2;
    p.setFont(hint);
    p.setPen(DesignColors::muted());
    const QString expand = Mivora::tr("Click to expand");
    SceneKit::drawText(p, QPointF(lineX(hint, expand), y + hf.ascent()), expand);
    if (frame.paintControls)
        paintControlFaces(p, ctl, frame.palette);
    p.restore();
}

QRegion MiniScene::damage(const SceneFrame &frame)
{
    // Repainted only when what it shows changes.
    const Last now{frame.state.remaining, frame.state.fractional, hovered, frame.palette, frame.state.title};
    // The fraction is compared exactly, so the smallest movement of the arc leads to a repaint.
    const bool same = now.remaining == last_.remaining && now.fractional == last_.fractional &&
                      now.hovered == last_.hovered && now.palette == last_.palette && now.title == last_.title;
    last_ = now;
    // With an empty region paintSceneRegion() paints nothing at all.
    return same ? QRegion() : QRegion(QRect(QPoint(0, 0), frame.size.toSize()));
}

// Corner card: 320 wide plus 14 on every side, in the panel's bottom-right corner.

namespace {
// The centre of the pulsing dot at the start of the label row.
QPointF cornerDot(const SceneFrame &frame, const QRectF &card)
{
    // The row height must be worked out as in paint(), or the dot would not be level with its
    // label. In a row 14 high the 8-point dot starts 16 + 7 - 4 = 19 below the card's top.
    const double rowH = std::max(12.0, QFontMetricsF(tracked(bodyFont(10, QFont::Bold), 2)).height());
    return SceneKit::mirrored(QRectF(card.left() + 16, card.top() + 16 + rowH / 2 - 4, 8, 8), card, frame).center();
}
}  // namespace

// The card's height follows the wrapped title, and its bottom edge is fixed, so a longer title
// makes it grow upwards. The card stays at the right in either text direction; only its contents
// are mirrored.
QRectF CornerCardScene::cardRect(const SceneFrame &frame) const
{
    const QFontMetricsF tf(displayFont(17, QFont::Bold));
    const QStringList lines = SceneKit::wrapLines(frame.state.title, displayFont(17, QFont::Bold), 288, 3);
    // Letter spacing changes widths and not heights, so the plain font gives the same row height
    // as the spaced label in paint().
    const QFontMetricsF lf(bodyFont(10, QFont::Bold));
    const double buttons = SceneKit::screenButtonSize(Mivora::tr("Got it"), true, 90).height();
    const double h = 16 + std::max(12.0, lf.height()) + 10 + std::max<qsizetype>(1, lines.size()) * tf.height() + 10 +
                     buttons + 16;
    return QRectF(frame.size.width() - 14 - 320, frame.size.height() - 14 - h, 320, h);
}

QRegion CornerCardScene::opaqueShape(const SceneFrame &frame) { return roundedRegion(cardRect(frame), 16); }

std::vector<SceneControl> CornerCardScene::controls(const SceneFrame &frame)
{
    const QRectF card = cardRect(frame);
    const QSizeF got = SceneKit::screenButtonSize(Mivora::tr("Got it"), true, 90);
    const QSizeF snooze = SceneKit::screenButtonSize(Mivora::tr("Snooze"), true, 90);
    // Both buttons share this top edge, which is worked out from the height of the first.
    const double y = card.bottom() - 16 - got.height();
    using A = SceneControl::Action;
    using S = SceneControl::Style;
    return {
        {A::acknowledge, S::primary, true, Mivora::tr("Got it"), Mivora::tr("Dismiss this reminder."),
         SceneKit::mirrored(QRectF(QPointF(card.left() + 16, y), got), card, frame), true},
        {A::snooze, S::secondary, true, Mivora::tr("Snooze"),
         formatText(Mivora::tr("Remind me again in %lld min."), qint64(frame.snoozeMinutes)),
         SceneKit::mirrored(QRectF(QPointF(card.left() + 16 + got.width() + 10, y), snooze), card, frame), true},
    };
}

void CornerCardScene::paint(QPainter &p, const SceneFrame &frame)
{
    const ScenePalette palette = ScenePalette::standard();
    const QRectF card = cardRect(frame);
    p.save();
    if (frame.rightToLeft())
        p.setLayoutDirection(Qt::RightToLeft);
    p.setRenderHint(QPainter::Antialiasing);
    SceneKit::paintRoundedShadow(p, card, 16, QColor(0, 0, 0, 140), 14, QPointF(0, 4));
    p.setPen(QPen(DesignColors::hairline(), 1));
    p.setBrush(DesignColors::card());
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    const QFont label = tracked(bodyFont(10, QFont::Bold), 2);
    const QFontMetricsF lf(label);
    const double rowH = std::max(12.0, lf.height());
    double y = card.top() + 16;
    SceneKit::paintPulsingDot(p, cornerDot(frame, card), palette.mint, frame.time.sinceAppeared);
    p.setFont(label);
    p.setPen(palette.mint);
    const QString reminder = Mivora::tr("REMINDER");
    // The label starts after the 16 padding, the 8-point dot and a gap of 8. Mirroring needs the
    // text's real width, so that in right-to-left the label ends beside the dot.
    const QRectF labelRect = SceneKit::mirrored(
        QRectF(card.left() + 16 + 8 + 8, y, ::textWidth(label, reminder), rowH), card, frame);
    SceneKit::drawText(p, QPointF(labelRect.left(), y + (rowH - lf.height()) / 2 + lf.ascent()), reminder);
    y += rowH + 10;
    const QFont title = displayFont(17, QFont::Bold);
    // The font, the width of 288 and the limit of three lines must match cardRect(), or the title
    // could run into the buttons. The height of 200 has no effect.
    paintTextLines(p, QRectF(card.left() + 16, y, 288, 200), SceneKit::wrapLines(frame.state.title, title, 288, 3), title,
                   DesignColors::ivory(), 0, frame.rightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    if (frame.paintControls)
        paintControlFaces(p, controls(frame), palette);
    p.restore();
}

QRegion CornerCardScene::damage(const SceneFrame &frame)
{
    // Only the pulsing dot moves.
    const QRectF card = cardRect(frame);
    // The dot's centre is 20 points in from the card's side and, in a row 12 high, 22 below its
    // top, which is the middle of this box. Mirroring moves the box along with the dot.
    return QRegion(SceneKit::mirrored(QRectF(card.left(), card.top() + 2, 40, 40), card, frame).toAlignedRect());
}
