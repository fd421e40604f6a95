#pragma once

#include "model/OptionTypes.h"

#include <QColor>
#include <QFont>

// The colours and fonts the countdown scenes draw with. Scenes see only this
// header, so the design system can stand behind it without touching them.
struct ScenePalette {
    QColor ink, lift, light, accent, mint, deep, deeper, muted, onAccent;
    bool operator==(const ScenePalette &) const = default;

    // The palette of a theme; the index (whole seconds left) matters only for Colors.
    static ScenePalette forTheme(ColorThemeID theme, int index);
    // The Indigo palette.
    static ScenePalette standard();
};

// Fixed colours that never follow the interface theme.
namespace SceneColors {
QColor ivory();
QColor muted();
QColor card();
QColor hairline();
}  // namespace SceneColors

// The body and the display family at a size in logical pixels, with fallbacks.
QFont sceneBodyFont(double px, QFont::Weight weight);
QFont sceneDisplayFont(double px, QFont::Weight weight);
