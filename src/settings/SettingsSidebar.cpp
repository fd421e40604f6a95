/*
 * Paints the rows of the settings sidebar and the heading for the selected tab. A row draws itself
 * from its tab, active flag and badge count; both its setters skip an unchanged value and
 * otherwise store the new one before asking for a repaint. The heading uses labels for its texts
 * and a nested widget for the tilted tile, which reads the tab back from the heading whenever it
 * paints.
 */
#include "settings/SettingsSidebar.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "settings/SettingsTabs.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr qreal kRowTile = 28;
constexpr qreal kHeaderTile = 52;
}  // namespace

SettingsSidebarRow::SettingsSidebarRow(SettingsTab tab, QWidget *parent) : PaintedButton(parent), tab_(tab)
{
    setText(SettingsTabs::title(tab));
    setAccessibleName(text());
    setFixedHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsSidebarRow::setActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    update();
    // This marks which state changed, not its new value, so selected is set even when the row
    // turns inactive; adjustAccessibleState() reports the value from active_, which is already
    // updated.
    QAccessible::State changed;
    changed.selected = true;
    Accessibility::announceState(this, changed);
}

void SettingsSidebarRow::setBadge(int count)
{
    if (count == badge_)
        return;
    badge_ = count;
    setAccessibleDescription(count > 0 ? QString::number(count) : QString());
    update();
}

QRectF SettingsSidebarRow::badgeRect() const
{
    if (badge_ < 1)
        return {};
    const QFontMetricsF fm(bodyFont(12, QFont::Bold));
    // At least as wide as it is high, so a narrow number sits in a circle; a number 20 wide gives
    // 26.
    const qreal w = qMax<qreal>(22, fm.horizontalAdvance(QString::number(badge_)) + 6);
    return {width() - 6 - w, (height() - 22) / 2.0, w, 22};
}

QPainterPath SettingsSidebarRow::hitShape() const { return roundedPath(QRectF(rect()), 12); }

void SettingsSidebarRow::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const QColor surface = adaptiveColor(Tones::surface);
    // The hover look applies to inactive rows only and changes at once.
    if (isActive())
        p.fillPath(hitShape(), surface);
    else if (isHovered())
        p.fillPath(hitShape(), withAlpha(surface, 0.5));

    // At the fixed height of 40 the tile has 6 pixels free above, below and to its left, and the
    // symbol inside gets a 14-pixel box.
    const QRectF tile(6, (r.height() - kRowTile) / 2, kRowTile, kRowTile);
    p.fillPath(roundedPath(tile, 9), adaptiveColor(SettingsTabs::tileTone(tab_)));
    SettingsTabs::drawSymbol(p, tab_, tile.adjusted(7, 7, -7, -7), adaptiveColor(SettingsTabs::symbolTone(tab_)));

    const QRectF badge = badgeRect();
    const qreal textLeft = tile.right() + 12;
    // In a row 200 wide the title runs from 46 to 194, or to 166 beside a 22-wide badge; a longer
    // one is elided.
    const qreal textRight = badge.isEmpty() ? r.right() - 6 : badge.left() - 6;
    p.setFont(bodyFont(14, QFont::DemiBold));
    p.setPen(adaptiveColor(Tones::primaryText));
    const QString title = QFontMetricsF(p.font()).elidedText(text(), Qt::ElideRight, textRight - textLeft);
    drawFaceText(p, QRectF(textLeft, 0, textRight - textLeft, r.height()), Qt::AlignLeft | Qt::AlignVCenter, title);

    if (!badge.isEmpty()) {
        p.fillPath(roundedPath(badge, badge.height() / 2), adaptiveColor(Tones::lavenderFill));
        p.setFont(bodyFont(12, QFont::Bold));
        p.setPen(adaptiveColor(Tones::onThemeFill));
        drawFaceText(p, badge, Qt::AlignCenter, QString::number(badge_));
    }
}

class SettingsTabHeader::Tile final : public QWidget {
public:
    explicit Tile(SettingsTabHeader *header) : QWidget(header), header_(header)
    {
        // Turned by 6 degrees, the 52-pixel square spans about 57.2 pixels, which fits in 58.
        setFixedSize(int(kHeaderTile) + 6, int(kHeaderTile) + 6);  // room for the tilt
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The origin moves to the middle first, so the rotation turns the tile about its own
        // centre.
        p.translate(QRectF(rect()).center());
        p.rotate(-6);
        const QRectF tile(-kHeaderTile / 2, -kHeaderTile / 2, kHeaderTile, kHeaderTile);
        const SettingsTab tab = header_->tab();
        p.fillPath(roundedPath(tile, 16), adaptiveColor(SettingsTabs::tileTone(tab)));
        SettingsTabs::drawSymbol(p, tab, tile.adjusted(13, 13, -13, -13), adaptiveColor(SettingsTabs::symbolTone(tab)));
    }

private:
    SettingsTabHeader *header_;
};

SettingsTabHeader::SettingsTabHeader(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    // The tile widget reaches 3 pixels beyond the tile on each side, so the left and top margins
    // and the spacing each give up 3 to keep the visible distances.
    row->setContentsMargins(28 - 3, 12 - 3, 28, 14);
    row->setSpacing(16 - 3);
    tile_ = new Tile(this);
    row->addWidget(tile_, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    QFont titleFont = displayFont(32, QFont::ExtraBold);
    setTracking(titleFont, -0.6);
    title_->setFont(titleFont);
    Accessibility::markHeading(title_);
    subtitle_ = new QLabel(this);
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setFont(bodyFont(14, QFont::Medium));
    subtitle_->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    row->addLayout(texts, 1);
    // Comes last because setTab() writes to the tile and both labels.
    setTab(SettingsTab::calendar);
}

void SettingsTabHeader::setTab(SettingsTab tab)
{
    tab_ = tab;
    title_->setText(SettingsTabs::title(tab));
    subtitle_->setText(SettingsTabs::subtitle(tab));
    tile_->update();
}
