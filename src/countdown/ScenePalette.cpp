/*
 * Turns a colour theme into a palette and builds the scenes' two kinds of font. A theme is looked
 * up in a constant table, after the rotating theme has been replaced by one chosen by index, and
 * an unlisted one gets the standard palette. The font functions first register the embedded font
 * files, then limit the weight and set the size.
 */
#include "countdown/ScenePalette.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>

#include <array>

namespace {
// Position alone gives a colour its role, because make hands the nine on in this order.
struct Row {
    ColorThemeID id;
    std::array<QRgb, 9> c;
};
// ink, lift, light, accent, mint, deep, deeper, muted, onAccent
constexpr Row kRows[] = {
    {ColorThemeID::mivora, {0x16171F, 0x16171F, 0xA9ABFF, 0x4549E0, 0xA9ABFF, 0x4549E0, 0x2E31A6, 0xA8A8B8, 0xFFFFFF}},
    {ColorThemeID::yellow, {0x16171F, 0x2B282B, 0xF3DCBF, 0xE8C49A, 0xE8C49A, 0x8E5F2B, 0x63421D, 0xA8A8B8, 0x16171F}},
    {ColorThemeID::lightGreen, {0x16171F, 0x242A2E, 0xC4E4D4, 0x9FCFB8, 0x9FCFB8, 0x38735C, 0x285443, 0xA8A8B8, 0x16171F}},
    {ColorThemeID::violet, {0x16171F, 0x26273B, 0xD6D7FF, 0xA9ABFF, 0xA9ABFF, 0x5A5DB8, 0x3F4182, 0xA8A8B8, 0x16171F}},
    {ColorThemeID::blue, {0x16171F, 0x262730, 0xD6D5E2, 0xB8B6C8, 0xB8B6C8, 0x6A6882, 0x4B4A60, 0xA8A8B8, 0x16171F}},
    {ColorThemeID::paper, {0x16171F, 0x2C2D32, 0xF8F7F2, 0xF1EFE8, 0xF1EFE8, 0x6B6A72, 0x4A4952, 0xA8A8B8, 0x16171F}},
};
// forTheme takes the index modulo 6, so a change in length has to be made there too.
constexpr ColorThemeID kRotation[] = {ColorThemeID::mivora, ColorThemeID::violet, ColorThemeID::lightGreen,
                                      ColorThemeID::yellow, ColorThemeID::blue,   ColorThemeID::paper};

ScenePalette make(const Row &r)
{
    // fromRgb ignores the alpha byte, so the table's values without one come out opaque.
    const auto c = [&](int i) { return QColor::fromRgb(r.c[i]); };
    return {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8)};
}

void registerFontsOnce()
{
    // A local static runs its initialiser once, even with several callers.
    static const bool done = [] {
        const QDir dir(QStringLiteral(":/fonts"));
        for (const QString &name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}))
            QFontDatabase::addApplicationFont(dir.filePath(name));
        return true;
    }();
    (void)done;
}

QFont sized(QFont f, double px)
{
    // Pixel sizes are integers, so a fraction has to go through points at 96 dpi: 13.5 px becomes
    // 10.125 pt.
    if (px == std::floor(px))
        f.setPixelSize(int(px));
    else
        f.setPointSizeF(px * 0.75);
    return f;
}
}  // namespace

ScenePalette ScenePalette::forTheme(ColorThemeID theme, int index)
{
    if (theme == ColorThemeID::colors) {
        int r = index % 6;
        // The remainder keeps the sign in C++: index -1 gives -1, then 5, the last entry.
        if (r < 0)
            r += 6;
        theme = kRotation[r];
    }
    for (const Row &row : kRows)
        if (row.id == theme)
            return make(row);
    return standard();
}

// Also the fallback of forTheme, so the first row must stay the default theme.
ScenePalette ScenePalette::standard() { return make(kRows[0]); }

namespace SceneColors {
QColor ivory() { return QColor(0xF3, 0xF2, 0xEE); }
QColor muted() { return QColor(0xA8, 0xA8, 0xB8); }
QColor card() { return QColor(0x21, 0x22, 0x2D); }
QColor hairline() { return QColor(0x33, 0x35, 0x4A); }
}  // namespace SceneColors

QFont sceneBodyFont(double px, QFont::Weight weight)
{
    registerFontsOnce();
    QFont f(QStringLiteral("DM Sans"));
    // Rounds down to one of four weights, with Normal as the lowest: ExtraBold becomes Bold.
    f.setWeight(weight >= QFont::Bold ? QFont::Bold : weight >= QFont::DemiBold ? QFont::DemiBold
                : weight >= QFont::Medium                                   ? QFont::Medium
                                                                            : QFont::Normal);
    return sized(f, px);
}

QFont sceneDisplayFont(double px, QFont::Weight weight)
{
    registerFontsOnce();
    QFont f(QStringLiteral("Bricolage Grotesque"));
    // Two weights are used: Black becomes ExtraBold, and anything lighter than ExtraBold becomes
    // Bold.
    f.setWeight(weight >= QFont::ExtraBold ? QFont::ExtraBold : QFont::Bold);
    return sized(f, px);
}
