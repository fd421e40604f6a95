/*
 * Provides two controls that switch between the light and dark theme, and a painted logo tile.
 * Neither control keeps its own copy of the mode: a click writes to the SettingsStore, and the
 * store's changed signal then refreshes texts and painting, so a change made elsewhere shows up
 * here too. The store is held by reference and must outlive both controls. The logo tile gets its
 * measurements at construction but picks its colors at each paint.
 */
#include "design/Appearance.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/KeptPicture.h"
#include "design/Switches.h"
#include "design/Symbols.h"
#include "design/Transition.h"
#include "design/WindowTheme.h"
#include "model/SettingsStore.h"
#include "model/Text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

AppearanceToggleButton::AppearanceToggleButton(SettingsStore &store, QWidget *parent)
    : PaintedButton(parent), store_(store)
{
    setFixedSize(28, 28);
    setAccessibleName(Mivora::tr("Appearance"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The open windows cross-fade into the other theme; their content stays as it is.
        QList<QWidget *> windows;
        // Hidden windows, and those for which attachedCount is zero, take no part in the fade.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && ForceThemeWindow::attachedCount(window) > 0)
                windows.append(window);
        // The mode changes inside the callback, not before the call, so crossFade decides when the
        // switch happens.
        crossFade(windows, Motion::kThemeMs, [this] { store_.toggleAppearanceMode(); }, true);
    });
    connect(&store_, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::appearanceMode)
            refreshTexts();
    });
    // The signal reports changes only, so the first texts are set by hand.
    refreshTexts();
}

// The tooltip and the What's This text name the theme a click leads to, while the accessible
// description names the current one: in light mode they speak of the dark theme and the
// description reads "Light".
void AppearanceToggleButton::refreshTexts()
{
    const bool light = store_.appearanceMode() == AppearanceMode::light;
    setToolTip(light ? Mivora::tr("Switch to the dark theme") : Mivora::tr("Switch to the light theme"));
    setAccessibleDescription(light ? Mivora::tr("Light") : Mivora::tr("Dark"));
    setWhatsThis(light ? Mivora::tr("Switches Mivora to the dark theme") : Mivora::tr("Switches Mivora to the light theme"));
    update();
}

// The circle inscribed in the 28 px square, the same outline as the hover fill, so the corners lie
// outside the shape.
QPainterPath AppearanceToggleButton::hitShape() const
{
    QPainterPath path;
    path.addEllipse(QRectF(rect()));
    return path;
}

void AppearanceToggleButton::paintFace(QPainter &p)
{
    const bool light = store_.appearanceMode() == AppearanceMode::light;
    const QRectF r(rect());
    // The hover fill varies with its progress, so it is painted directly and stays out of the kept
    // picture below.
    if (hoverProgress() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(adaptiveColor(Tones::surface), hoverProgress()));
        p.drawEllipse(r);
    }
    // Repainted at every frame of the popover's transitions: kept as a picture.
    if (light) {
        const QColor ring = adaptiveColor(Tones::border), moon = adaptiveColor(Tones::indigoFill);
        // This picture uses two colors but drawKept is handed only the ring's, so the moon's color
        // goes into the name. The sun below has a single color and needs no such addition.
        drawKept(p, QStringLiteral("appearance.moon ") + moon.name(QColor::HexArgb), r, ring, [&](QPainter &q) {
            q.setPen(QPen(ring, 1.5));
            q.setBrush(Qt::NoBrush);
            q.drawEllipse(insetForStroke(r, 1.5));
            // With the origin moved to the center, the tilt turns the moon in place.
            q.translate(r.center());
            q.rotate(-12);
            Symbols::moon(q, QRectF(-6, -6, 12, 12), moon);
        });
    } else {
        const QColor sun = adaptiveColor(Tones::sandFill);
        drawKept(p, u"appearance.sun", r, sun, [&](QPainter &q) {
            Symbols::sun(q, QRectF(r.center().x() - 7, r.center().y() - 7, 14, 14), sun);
        });
    }
}

AppearanceSidebarSwitch::AppearanceSidebarSwitch(SettingsStore &store, QWidget *parent)
    : QWidget(parent), store_(store)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(9);
    row->addSpacing(13);  // the sun, painted
    MivoraSwitchStyle style;
    style.hideLabel = true;
    // The switch is bound through three functions: read the mode, write it, and subscribe to its
    // changes. On means dark.
    switch_ = new MivoraSwitch(Mivora::tr("Dark theme"),
                               {[this] { return store_.appearanceMode() == AppearanceMode::dark; },
                                [this](const bool &dark) {
                                    store_.setAppearanceMode(dark ? AppearanceMode::dark : AppearanceMode::light);
                                },
                                [this](QObject *context, std::function<void()> fn) {
                                    // The given context is the receiver, so the connection ends
                                    // with it and fn is not called afterwards.
                                    connect(&store_, &SettingsStore::changed, context, [fn](SettingsStore::Setting s) {
                                        if (s == SettingsStore::Setting::appearanceMode)
                                            fn();
                                    });
                                }},
                               style, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    row->addSpacing(12);  // the moon, painted
    row->addStretch(1);
    const auto help = [this] {
        setToolTip(store_.appearanceMode() == AppearanceMode::light ? Mivora::tr("Mivora is using the light theme")
                                                                    : Mivora::tr("Mivora is using the dark theme"));
        update();
    };
    // A widget with an empty tooltip passes the tooltip event to its parent, so the row's text
    // also appears over the switch.
    switch_->setToolTip(QString());
    connect(&store_, &SettingsStore::changed, this, [help](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::appearanceMode)
            help();
    });
    help();
}

void AppearanceSidebarSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect sw = switch_->geometry();
    // Both icons are placed from the switch's actual geometry, 9 px away from it. With the switch
    // at x = 34, the left one spans 12 to 25. QRect::right() is one less than the real edge, hence
    // the + 1 on the other side.
    const qreal cy = sw.center().y() + 0.5;
    // The sun on the switch's off side, the moon on its on side: mirrored right to left.
    const QRectF before(sw.left() - 9 - 13, cy - 6.5, 13, 13), after(sw.right() + 1 + 9, cy - 6.5, 13, 13);
    const bool rtl = isRightToLeft();
    Symbols::sun(p, rtl ? after : before, adaptiveColor(Tones::secondaryText));
    const bool dark = store_.appearanceMode() == AppearanceMode::dark;
    // The adjustment makes the moon 12 by 12 within the 13 px box. Only the moon changes color
    // with the mode; the sun keeps the secondary one.
    Symbols::moon(p, (rtl ? before : after).adjusted(0, 0.5, -1, -0.5),
                  adaptiveColor(dark ? Tones::accentText : Tones::secondaryText));
}

// Going through click() gives the row the same path as the switch itself. A release outside the
// row does nothing, so dragging away cancels.
void AppearanceSidebarSwitch::mouseReleaseEvent(QMouseEvent *e)
{
    // The whole row is the hit area.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        switch_->click();
}

MivoraLogoTile::MivoraLogoTile(qreal size, std::optional<qreal> cornerRadius, std::optional<qreal> bellSize,
                               qreal rotation, std::optional<Shadow> shadow, Surface surface, QWidget *parent)
    : QWidget(parent), size_(size), cornerRadius_(cornerRadius), bellSize_(bellSize), rotation_(rotation),
      shadow_(shadow), surface_(surface)
{
    // The size includes the margin, which depends on the rotation and shadow, so those members
    // must be set before this call.
    setFixedSize(sizeHint());
}

// Takes the larger of the two needs, not their sum. A turned 40 px tile asks for 4; a shadow of
// radius 8 with y = 3 asks for 4 + 3 = 7, so the margin is 7 and the widget 54 px wide. The offset
// counts on every side, which keeps the tile centered.
qreal MivoraLogoTile::margin() const
{
    // Room for the turned corners and the shadow, which the tile's own square would cut off.
    qreal m = rotation_ != 0 ? size_ * 0.1 : 0;
    if (shadow_ && shadow_->radius > 0)
        m = qMax(m, shadow_->radius / 2 + std::abs(shadow_->y));
    return std::ceil(m);
}

QSize MivoraLogoTile::sizeHint() const
{
    const int s = int(std::ceil(size_ + 2 * margin()));
    return {s, s};
}

// On the indigo banner the color is the same in both themes; elsewhere it follows the theme. It
// pairs with bellColor(), so change the two together to keep the bell readable.
QColor MivoraLogoTile::tileColor() const
{
    if (surface_ == Surface::indigoBanner)
        return DesignColors::paper();
    return isLightTheme() ? rgbColor(0x3B3FD8) : rgbColor(0xF1EFE8);
}

QColor MivoraLogoTile::bellColor() const
{
    if (surface_ == Surface::indigoBanner)
        return DesignColors::indigo();
    return isLightTheme() ? rgbColor(0xFFFFFF) : rgbColor(0x4549E0);
}

void MivoraLogoTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(margin(), margin(), size_, size_);
    const QPointF c = tile.center();
    // The rotation is about the tile's center and covers the shadow and the tile. It is undone
    // before the bell is drawn, so the bell stays upright.
    p.save();
    p.translate(c);
    p.rotate(rotation_);
    p.translate(-c);
    if (shadow_ && shadow_->radius > 0) {
        // A soft shadow from a few widening translucent copies.
        const int steps = 4;
        // For radius 8 the copies reach 4, 3, 2 and 1 px beyond the tile. They overlap toward the
        // middle, so the shadow is densest near the tile and thins outward. The corner radius
        // grows by the same amount as the edges, keeping the curves parallel.
        for (int i = steps; i >= 1; --i) {
            const qreal grow = shadow_->radius * i / steps;
            p.fillPath(roundedPath(tile.adjusted(-grow / 2, -grow / 2 + shadow_->y, grow / 2, grow / 2 + shadow_->y),
                                   cornerRadius() + grow / 2),
                       withAlpha(shadow_->color, 1.0 / (steps + 1)));
        }
    }
    p.fillPath(roundedPath(tile, cornerRadius()), tileColor());
    p.restore();
    const qreal b = bellSize();
    Symbols::bell(p, QRectF(c.x() - b / 2, c.y() - b / 2, b, b), bellColor());
}
