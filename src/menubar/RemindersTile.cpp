/*
 * Paints a tile for one reminder taken from the store and turns a click into one of two signals.
 * updateContent() copies the reminder and its subtitle into next_ and subtitle_; the height, the
 * painting, the accessibility value and the click all read that snapshot, so they agree until the
 * next call. heightForWidth() and paintFace() wrap the title with the same font, width and line
 * limit, and have to be changed together.
 */
#include "menubar/RemindersTile.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "model/DateText.h"
#include "menubar/ReminderTexts.h"
#include "model/SettingsStore.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kInset = 14;
constexpr qreal kRadius = 20;
constexpr qreal kMinHeight = 96;
constexpr qreal kBellFrame = 22;
constexpr qreal kBellSize = 20;
// The least stretch between bell and texts. Only the height counts it, since the painting works up
// from the bottom.
constexpr qreal kMinGap = 6;
constexpr qreal kSpacing = 4;
constexpr int kTitleLines = 2;

QFont titleFont() { return bodyFont(13, QFont::Bold); }
QFont subtitleFont() { return bodyFont(12, QFont::DemiBold); }
}  // namespace

RemindersTile::RemindersTile(SettingsStore &store, QWidget *parent) : PaintedButton(parent), store_(store)
{
    setAccessibleName(Mivora::tr("Reminders"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusRing({Tones::onThemeFill, 3});  // the accent is the tile's own fill
    connect(this, &QAbstractButton::clicked, this, &RemindersTile::tapped);
    updateContent();
}

QString RemindersTile::titleText() const { return next_ ? next_->title : Mivora::tr("No reminders"); }

void RemindersTile::updateContent()
{
    // next_ is set first because the subtitle is made from it.
    next_ = nextReminder(store_.reminders());
    subtitle_ = next_ ? reminderSubtitle(*next_, store_.clock()) : QString();
    Accessibility::setValueAndHint(
        this, next_ ? next_->title + QStringLiteral(", ") + subtitle_ : Mivora::tr("No reminders"),
        next_ ? Mivora::tr("Opens Settings on the Reminder tab") : Mivora::tr("Opens the new reminder form"));
    // The title may wrap to another number of lines and the subtitle may come or go, so the layout
    // must ask for the height again; a repaint alone would keep the old one.
    updateGeometry();
    update();
}

void RemindersTile::tapped()
{
    // Decided by the reminder on show, not by a fresh read of the store, so a click does what the
    // tile says.
    if (next_)
        Q_EMIT openSettingsRequested();
    else
        Q_EMIT newReminderFormRequested();
}

void RemindersTile::showEvent(QShowEvent *e)
{
    updateContent();
    PaintedButton::showEvent(e);
}

int RemindersTile::heightForWidth(int width) const
{
    // The floor of 10 keeps a width below 38 from leaving the line breaker almost no room, or a
    // negative one.
    const qreal textWidth = std::max<qreal>(width - 2 * kInset, 10);
    const int lines = int(elidedLines(titleText(), titleFont(), textWidth, kTitleLines).size());
    // Without the texts this comes to 14 + 22 + 4 + 6 + 4 + 14 = 64, so the minimum of 96 holds
    // until title and subtitle need more than 32.
    qreal h = kInset + kBellFrame + kSpacing + kMinGap + kSpacing + lines * QFontMetricsF(titleFont()).lineSpacing();
    if (next_)
        h += kSpacing + QFontMetricsF(subtitleFont()).height();
    h += kInset;
    return int(std::ceil(std::max(h, kMinHeight)));
}

QSize RemindersTile::sizeHint() const { return {160, heightForWidth(160)}; }
QSize RemindersTile::minimumSizeHint() const { return {96, int(kMinHeight)}; }

QPainterPath RemindersTile::hitShape() const { return roundedPath(QRectF(rect()), kRadius); }

void RemindersTile::paintFace(QPainter &p)
{
    const QRectF r(rect());
    p.fillPath(roundedPath(r, kRadius), adaptiveColor(Tones::lavenderFill));
    const QColor ink = adaptiveColor(Tones::onThemeFill);
    const QRectF content = r.adjusted(kInset, kInset, -kInset, -kInset);
    Symbols::paint(p, QStringLiteral("bell.fill"),
                   QRectF(content.left(), content.top() + (kBellFrame - kBellSize) / 2, kBellSize, kBellSize), ink);

    // Title and subtitle sit at the bottom; the gap above them stretches.
    qreal y = content.bottom();
    p.setPen(ink);
    if (next_) {
        const QFontMetricsF fm(subtitleFont());
        y -= fm.height();
        p.setFont(subtitleFont());
        drawFaceText(p, QRectF(content.left(), y, content.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     fm.elidedText(subtitle_, Qt::ElideRight, content.width()));
        y -= kSpacing;
    }
    const QStringList lines = elidedLines(titleText(), titleFont(), content.width(), kTitleLines);
    const QFontMetricsF fm(titleFont());
    // Steps over the whole title block at once, so that the loop can draw its lines downwards: two
    // lines of 16 move y up by 32.
    y -= lines.size() * fm.lineSpacing();
    p.setFont(titleFont());
    for (const QString &line : lines) {
        drawFaceText(p, QRectF(content.left(), y, content.width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                     line);
        y += fm.lineSpacing();
    }
}
