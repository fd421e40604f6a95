/*
 * Builds one fixed palette per theme, picks among them, and passes a chosen palette down a widget
 * tree. forTheme() first turns `colors` into a theme of the rotation by index, then looks it up
 * like the others. setBrandPalette() stores a copy in a dynamic property and brandPalette() climbs
 * the parents to find it, so a reader needs no pointer to the widget that set it.
 */
#include "design/BrandPalette.h"

#include "design/Colors.h"
#include "model/Text.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char kPaletteProperty[] = "mivoraBrandPalette";

// Ink and muted are the same in each theme and so are not parameters. The values fill BrandPalette
// by position, so their order must follow the order in which its fields are declared.
BrandPalette make(quint32 lift, quint32 light, quint32 accent, quint32 mint, quint32 deep, quint32 deeper,
                  quint32 onAccent)
{
    return {rgbColor(0x16171F), rgbColor(lift),   rgbColor(light),    rgbColor(accent),  rgbColor(mint),
            rgbColor(deep),     rgbColor(deeper), rgbColor(0xA8A8B8), rgbColor(onAccent)};
}

// One row per theme: lift, light, accent, mint, deep, deeper, onAccent.
const BrandPalette &palette(ColorThemeID theme)
{
    // Static, so the references handed out stay valid until the program ends.
    static const BrandPalette indigo = make(0x16171F, 0xA9ABFF, 0x4549E0, 0xA9ABFF, 0x4549E0, 0x2E31A6, 0xFFFFFF);
    static const BrandPalette sand = make(0x2B282B, 0xF3DCBF, 0xE8C49A, 0xE8C49A, 0x8E5F2B, 0x63421D, 0x16171F);
    static const BrandPalette sage = make(0x242A2E, 0xC4E4D4, 0x9FCFB8, 0x9FCFB8, 0x38735C, 0x285443, 0x16171F);
    static const BrandPalette lavender = make(0x26273B, 0xD6D7FF, 0xA9ABFF, 0xA9ABFF, 0x5A5DB8, 0x3F4182, 0x16171F);
    static const BrandPalette stone = make(0x262730, 0xD6D5E2, 0xB8B6C8, 0xB8B6C8, 0x6A6882, 0x4B4A60, 0x16171F);
    static const BrandPalette paper = make(0x2C2D32, 0xF8F7F2, 0xF1EFE8, 0xF1EFE8, 0x6B6A72, 0x4A4952, 0x16171F);
    switch (theme) {
    case ColorThemeID::yellow: return sand;
    case ColorThemeID::lightGreen: return sage;
    case ColorThemeID::violet: return lavender;
    case ColorThemeID::blue: return stone;
    case ColorThemeID::paper: return paper;
    // `colors` has no row of its own; asked for here it gets indigo, like a value outside the
    // enum.
    case ColorThemeID::mivora:
    case ColorThemeID::colors: break;
    }
    return indigo;
}

}  // namespace

const BrandPalette &BrandPalette::standard() { return palette(ColorThemeID::mivora); }

const BrandPalette &BrandPalette::forTheme(ColorThemeID theme, qint64 index)
{
    if (theme != ColorThemeID::colors)
        return palette(theme);
    const auto &rotation = ColorThemes::colorsRotation();
    // With 6 entries, index 7 gives 1, lavender; -1 stays -1 and then becomes 5, paper.
    qint64 r = index % rotation.size();  // truncating remainder
    if (r < 0)
        r += rotation.size();
    return palette(rotation[r]);
}

const QList<ColorThemeID> &ColorThemes::colorsRotation()
{
    // Keep `colors` out of this list: it would resolve to indigo, and the leader layout would
    // offer it twice.
    static const QList<ColorThemeID> rotation = {ColorThemeID::mivora,     ColorThemeID::violet,
                                                 ColorThemeID::lightGreen, ColorThemeID::yellow,
                                                 ColorThemeID::blue,       ColorThemeID::paper};
    return rotation;
}

QList<ColorThemeID> ColorThemes::available(CountdownLayout layout)
{
    // A copy, so the append leaves the shared rotation untouched.
    QList<ColorThemeID> themes = colorsRotation();
    if (layout == CountdownLayout::leader)
        themes.append(ColorThemeID::colors);
    return themes;
}

QString displayName(ColorThemeID theme)
{
    switch (theme) {
    case ColorThemeID::mivora: return Mivora::tr("Indigo");
    case ColorThemeID::yellow: return Mivora::tr("Sand");
    case ColorThemeID::lightGreen: return Mivora::tr("Sage");
    case ColorThemeID::violet: return Mivora::tr("Lavender");
    case ColorThemeID::blue: return Mivora::tr("Stone");
    case ColorThemeID::colors: return Mivora::tr("Colors");
    case ColorThemeID::paper: return Mivora::tr("Paper");
    }
    return {};
}

BrandPalette brandPalette(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // An unset property is an invalid variant, which cannot be converted, so the climb goes
        // on.
        const QVariant v = w->property(kPaletteProperty);
        if (v.canConvert<BrandPalette>())
            return v.value<BrandPalette>();
    }
    return BrandPalette::standard();
}

void setBrandPalette(QWidget *widget, const BrandPalette &palette)
{
    if (!widget)
        return;
    widget->setProperty(kPaletteProperty, QVariant::fromValue(palette));
    widget->update();
    // Children get no event when an ancestor's property changes; findChildren() reaches the deeper
    // levels too.
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->update();
}
