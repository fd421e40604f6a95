/*
 * Restyles a QMenu through three cooperating pieces: a proxy style that measures and paints the
 * rows, a window mask that rounds the corners, and a function that attaches both. One style object
 * serves every menu given the look, while each menu gets its own mask filter. The widths reserved
 * when measuring a row are the same constants that place its text and check when painting, so the
 * two have to change together.
 */
#include "design/MenuLook.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Symbols.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <cmath>

namespace {
constexpr int kPadding = 6;
constexpr qreal kRadius = 16, kRowRadius = 12;
constexpr int kRowHeight = 32, kSeparatorHeight = 9;
constexpr int kTextInset = 12, kCheckSide = 12, kCheckGap = 10;

QFont itemFont() { return bodyFont(13, QFont::Bold); }

// Draws the menu's panel and rows; everything else is the application style's.
class MenuLookStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth:
            return 0;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return kPadding;
        // Rows are painted without icons, so none gets any room.
        case PM_SmallIconSize:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuItem || !item)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return {kRowHeight, kSeparatorHeight};
        QString text = item->text;
        // A literal ampersand is written doubled in menu text but shows as one, so it is measured
        // as one.
        text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        const qreal width = QFontMetricsF(itemFont()).horizontalAdvance(text);
        // Room for the check is reserved in unchecked rows too, so checking one does not change
        // the width: a text 80.3 wide gives 81 + 24 + 10 + 12 = 127.
        return {int(std::ceil(width)) + 2 * kTextInset + kCheckGap + kCheckSide, kRowHeight};
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *p,
                       const QWidget *widget) const override
    {
        // The fill is a plain rectangle; the window mask rounds it. The frame is swallowed so that
        // the base style draws no border over it.
        if (element == PE_PanelMenu || element == PE_FrameMenu) {
            if (element == PE_PanelMenu)
                p->fillRect(option->rect, adaptiveColor(Tones::border));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *p,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuEmptyArea)
            return;
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, p, widget);
            return;
        }
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(item->rect);
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            p->fillRect(QRectF(r.left() + 8, r.center().y(), r.width() - 16, 1), adaptiveColor(Tones::secondaryText));
            p->restore();
            return;
        }
        const bool enabled = item->state & State_Enabled;
        const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
        const QColor surface = adaptiveColor(Tones::surface);
        // Checked wins over highlighted: the chosen row keeps the full surface colour under the
        // pointer.
        if (checked)
            p->fillPath(roundedPath(r, kRowRadius), surface);
        else if (enabled && (item->state & State_Selected))
            p->fillPath(roundedPath(r, kRowRadius), withAlpha(surface, 0.5));
        const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : Qt::LeftToRight;
        // Laid out left to right, then flipped by visualRect(). In a row 200 wide the text takes
        // 154 px, starting at 12, or at 34 when right to left.
        const QRect textRect = visualRect(direction, item->rect,
                                          item->rect.adjusted(kTextInset, 0, -(kTextInset + kCheckGap + kCheckSide), 0));
        p->setFont(itemFont());
        p->setPen(adaptiveColor(Tones::primaryText));
        // Set after the row's fill, so a disabled checked row dims its text but not its
        // background.
        if (!enabled)
            p->setOpacity(0.4);
        p->drawText(textRect, int(Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextSingleLine),
                    item->text);
        if (checked) {
            // QRect::right() is the last pixel inside, hence the + 1: in a row 200 wide starting
            // at 0, the check starts at 199 - 12 - 12 + 1 = 176 and leaves 12 px after it.
            const QRect check(item->rect.right() - kTextInset - kCheckSide + 1, item->rect.center().y() - kCheckSide / 2,
                              kCheckSide, kCheckSide);
            Symbols::paint(*p, QStringLiteral("checkmark"), visualRect(direction, item->rect, check),
                           adaptiveColor(Tones::accentText));
        }
        p->restore();
    }
};

MenuLookStyle &menuLookStyle()
{
    // QWidget::setStyle() takes no ownership, so the application owns the style. The QPointer
    // turns null when that is destroyed, and a later call then builds a new one instead of using a
    // dangling pointer.
    static QPointer<MenuLookStyle> style;
    if (!style) {
        style = new MenuLookStyle;
        style->setParent(qApp);  // lives as long as the application
    }
    return *style;
}

// Rounds the menu's window: a mask, so no compositor is needed.
class RoundedMenuMask final : public QObject {
public:
    explicit RoundedMenuMask(QMenu *menu) : QObject(menu) { menu->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The mask is a fixed region, so it is cut again whenever the size changes. Returning
        // false lets the menu handle the event as well.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto *menu = static_cast<QMenu *>(watched);
            menu->setMask(QRegion(roundedPath(QRectF(menu->rect()), kRadius).toFillPolygon().toPolygon()));
        }
        return false;
    }
};
}  // namespace

void applyMenuLook(QMenu *menu)
{
    if (!menu)
        return;
    menu->setStyle(&menuLookStyle());
    menu->setFont(itemFont());
    // Changing window flags hides a visible widget, so the look belongs on a menu before it is
    // opened.
    menu->setWindowFlag(Qt::NoDropShadowWindowHint);
    new RoundedMenuMask(menu);
}
