#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <optional>

// A colour written as 0xRRGGBB for the dark theme and one for the light theme.
struct Tone {
    quint32 dark;
    quint32 light;
};

// The colour of the pair for the theme in force now (isLightTheme()). Make it
// while painting, never keep it: the next paint after a theme switch then
// gets the other colour by itself.
QColor adaptiveColor(quint32 dark, quint32 light);
inline QColor adaptiveColor(Tone tone) { return adaptiveColor(tone.dark, tone.light); }

// An opaque colour from 0xRRGGBB.
QColor rgbColor(quint32 rgb);

// The same colour with another opacity (0…1).
QColor withAlpha(QColor color, qreal opacity);

// Strict reader of "#RRGGBB" / "RRGGBBAA" texts (one optional leading '#',
// blanks trimmed). QColor's own parser reads 8 digits as AARRGGBB and accepts
// names and 3-digit forms, so it is not used for stored colour texts.
std::optional<QColor> colorFromHex(const QString &text);

// The pairs the controls share, by role. Dark value first.
namespace Tones {
inline constexpr Tone secondaryText{0xA8A8B8, 0x5F6070};
inline constexpr Tone primaryText{0xF3F2EE, 0x1D1E2C};
inline constexpr Tone accentText{0xA9ABFF, 0x7071AE};
inline constexpr Tone border{0x33354A, 0xE2E0D8};
inline constexpr Tone surface{0x21222D, 0xFFFFFF};
inline constexpr Tone onThemeFill{0x16171F, 0x1D1E2C};
inline constexpr Tone indigoFill{0x4549E0, 0x3B3FD8};
inline constexpr Tone destructive{0xFF8A80, 0xC62828};
// The desktop's warning orange (validation messages, warning symbols).
inline constexpr Tone systemOrange{0xFF9F0A, 0xFF9500};
inline constexpr Tone lavenderFill{0xA9ABFF, 0x9394C2};
inline constexpr Tone white{0xFFFFFF, 0xFFFFFF};
inline constexpr Tone windowBackground{0x16171F, 0xFAFAF7};
inline constexpr Tone sageFill{0x9FCFB8, 0xCDE7DA};
inline constexpr Tone sandFill{0xE8C49A, 0xF5D7B5};
inline constexpr Tone stoneFill{0xB8B6C8, 0xE2E0D8};
inline constexpr Tone invertedFill{0xF1EFE8, 0x1D1E2C};
inline constexpr Tone onInvertedFill{0x16171F, 0xFFFFFF};
inline constexpr Tone neutralGrey{0x7F7F7F, 0x7F7F7F};
inline constexpr Tone sidebarBackground{0x101118, 0xF1F0EA};
inline constexpr Tone sliderThumb{0xF1EFE8, 0xFFFFFF};
}  // namespace Tones

// Colours that never follow the theme (countdown screens, mini widget, about page).
namespace DesignColors {
const QColor &ivory();
const QColor &muted();
const QColor &card();
const QColor &hairline();
const QColor &indigo();
const QColor &paper();
const QColor &white();
// The section caption colour, made when it is painted.
inline QColor sectionLabel() { return adaptiveColor(Tones::secondaryText); }
}  // namespace DesignColors
