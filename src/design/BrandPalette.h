#pragma once

#include "model/OptionTypes.h"

#include <QColor>
#include <QList>
#include <QMetaType>

class QWidget;

// The nine colours of a countdown colour theme. Palettes ignore the light/dark
// flag: a theme looks the same in both interface themes.
struct BrandPalette {
    QColor ink, lift, light, accent, mint, deep, deeper, muted, onAccent;

    bool operator==(const BrandPalette &) const = default;

    // The palette of a theme; the index (whole seconds left) only matters for
    // `colors`, which cycles through colorsRotation() once a second.
    static const BrandPalette &forTheme(ColorThemeID theme, qint64 index = 0);
    // The Indigo palette (also what the scenes and the default hand down).
    static const BrandPalette &standard();
    static const BrandPalette &sceneDefault() { return standard(); }
};
Q_DECLARE_METATYPE(BrandPalette)

namespace ColorThemes {
// Indigo, Lavender, Sage, Sand, Stone, Paper: the Colors cycle and the order offered.
const QList<ColorThemeID> &colorsRotation();
// The themes offered for a layout: the rotation, plus `colors` for leader only.
QList<ColorThemeID> available(CountdownLayout layout);
}  // namespace ColorThemes

// Localized name: Indigo, Sand, Sage, Lavender, Stone, Colors, Paper.
QString displayName(ColorThemeID theme);

// The palette handed down a widget tree: the nearest ancestor (or the widget
// itself) that set one wins; Indigo when none did. Setting it repaints the
// widget and everything below it.
BrandPalette brandPalette(const QWidget *widget);
void setBrandPalette(QWidget *widget, const BrandPalette &palette);
