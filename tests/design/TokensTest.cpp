/*
 * Checks the colour, palette and font tokens against literal values. The colour test switches the
 * theme on the shared settings store and asks again after each switch, because the colour
 * functions take no store and read the current mode themselves. The palette tests go from the
 * table of themes, through the rotation and the choice per layout, to the palette a widget
 * inherits from its parents. The font tests rely on the bundled files where the build has them,
 * and skip or shorten their checks otherwise.
 */
#include "DesignTestSupport.h"
#include "design/BrandPalette.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "model/Log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QWidget>

TEST(Colors, AdaptiveColorFollowsTheFlagWhenMade)
{
    SettingsStore &store = freshSharedStore(AppearanceMode::dark);
    // The first value is for dark and the second for light. The result is a plain QColor, so one
    // made before a switch keeps its old value and has to be asked for again.
    EXPECT_EQ(adaptiveColor(0xA8A8B8, 0x5F6070), QColor(0xA8, 0xA8, 0xB8));
    store.setAppearanceMode(AppearanceMode::light);
    EXPECT_EQ(adaptiveColor(Tones::secondaryText), QColor(0x5F, 0x60, 0x70));
    EXPECT_EQ(DesignColors::sectionLabel(), QColor(0x5F, 0x60, 0x70));
    store.setAppearanceMode(AppearanceMode::dark);
    EXPECT_EQ(DesignColors::sectionLabel(), QColor(0xA8, 0xA8, 0xB8));
    // Fixed colours never follow the theme.
    EXPECT_EQ(DesignColors::indigo(), QColor(0x45, 0x49, 0xE0));
}

TEST(Colors, HexReaderIsStrict)
{
    // Surrounding whitespace, the leading # and the case of the digits make no difference.
    const auto blank = colorFromHex(QStringLiteral("  #4549e0 \n"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(*blank, QColor(0x45, 0x49, 0xE0));
    const auto withAlpha = colorFromHex(QStringLiteral("4549E080"));
    ASSERT_TRUE(withAlpha);
    // Alpha is the last pair, unlike Qt's own #AARRGGBB order. Comparing rgba() brings the alpha
    // into the check.
    EXPECT_EQ(withAlpha->rgba(), qRgba(0x45, 0x49, 0xE0, 0x80));
    // "+45 49E0" has a valid length of eight, so only a check of each character rejects it; a
    // lenient number parser could accept the sign or the space.
    for (const char *bad : {"#FFF", "##4549E0", "#4549G0", "", "#", "4549E", "#4549E0FF00", "red", "+45 49E0"})
        EXPECT_FALSE(colorFromHex(QString::fromLatin1(bad))) << bad;
}

TEST(Palettes, ColorsThemeCyclesWithTruncatingRemainder)
{
    // Six themes take turns, so 13 leaves 1, violet. C++ keeps the sign of a remainder: -7 leaves
    // -1, which has to wrap to 5, paper, rather than index before the start.
    const struct {
        qint64 index;
        ColorThemeID expected;
    } cases[] = {{-1, ColorThemeID::paper},  {0, ColorThemeID::mivora}, {6, ColorThemeID::mivora},
                 {13, ColorThemeID::violet}, {10, ColorThemeID::blue},  {9, ColorThemeID::yellow},
                 {-7, ColorThemeID::paper},  {1, ColorThemeID::violet}};
    for (const auto &c : cases)
        EXPECT_EQ(BrandPalette::forTheme(ColorThemeID::colors, c.index), BrandPalette::forTheme(c.expected))
            << c.index;
    // The index counts only for the rotating theme; a fixed theme ignores it.
    EXPECT_EQ(BrandPalette::forTheme(ColorThemeID::violet, 4), BrandPalette::forTheme(ColorThemeID::violet, 0));
    EXPECT_EQ(BrandPalette::forTheme(ColorThemeID::violet).accent, QColor(0xA9, 0xAB, 0xFF));
}

TEST(Palettes, TableValues)
{
    const BrandPalette &indigo = BrandPalette::standard();
    EXPECT_EQ(indigo.mint, indigo.light);
    EXPECT_EQ(indigo.onAccent, QColor(Qt::white));
    EXPECT_EQ(indigo.deeper, QColor(0x2E, 0x31, 0xA6));
    for (ColorThemeID id : ColorThemes::colorsRotation()) {
        const BrandPalette &p = BrandPalette::forTheme(id);
        EXPECT_EQ(p.ink, QColor(0x16, 0x17, 0x1F));
        EXPECT_EQ(p.muted, QColor(0xA8, 0xA8, 0xB8));
        if (id != ColorThemeID::mivora) {
            EXPECT_EQ(p.mint, p.accent);
            EXPECT_EQ(p.onAccent, p.ink);
        }
    }
    EXPECT_EQ(BrandPalette::forTheme(ColorThemeID::paper).lift, QColor(0x2C, 0x2D, 0x32));
    EXPECT_EQ(BrandPalette::forTheme(ColorThemeID::yellow).deep, QColor(0x8E, 0x5F, 0x2B));
    EXPECT_NE(BrandPalette::forTheme(ColorThemeID::yellow), BrandPalette::forTheme(ColorThemeID::lightGreen));
}

TEST(Palettes, AvailableThemesPerLayout)
{
    const QList<ColorThemeID> rotation = {ColorThemeID::mivora, ColorThemeID::violet, ColorThemeID::lightGreen,
                                          ColorThemeID::yellow, ColorThemeID::blue,   ColorThemeID::paper};
    // The comparison includes order: the rotating theme is offered to the leader layout alone, and
    // comes last.
    for (CountdownLayout layout : allCases<CountdownLayout>()) {
        QList<ColorThemeID> expected = rotation;
        if (layout == CountdownLayout::leader)
            expected.append(ColorThemeID::colors);
        EXPECT_EQ(ColorThemes::available(layout), expected) << toText(layout).toStdString();
    }
    EXPECT_EQ(displayName(ColorThemeID::blue), QStringLiteral("Stone"));
}

TEST(Palettes, HandedDownTheWidgetTree)
{
    QWidget root;
    auto *middle = new QWidget(&root);
    auto *leaf = new QWidget(middle);
    EXPECT_EQ(brandPalette(leaf), BrandPalette::standard());
    setBrandPalette(middle, BrandPalette::forTheme(ColorThemeID::lightGreen));
    EXPECT_EQ(brandPalette(leaf), BrandPalette::forTheme(ColorThemeID::lightGreen));
    EXPECT_EQ(brandPalette(&root), BrandPalette::standard());
    // The nearest palette wins, so the leaf's own now hides the one set on its parent.
    setBrandPalette(leaf, BrandPalette::forTheme(ColorThemeID::paper));
    EXPECT_EQ(brandPalette(leaf), BrandPalette::forTheme(ColorThemeID::paper));
}

namespace {
bool fontsBundled() { return QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")}).size() == 6; }
}  // namespace

TEST(Fonts, FacesResolveByWeight)
{
    if (!fontsBundled())
        GTEST_SKIP() << "font files not fetched into this build";
    // Weights without a face of their own take a neighbour: Light becomes Regular, Black becomes
    // the heaviest face in the family.
    const struct {
        QFont font;
        const char *face;
    } cases[] = {
        {bodyFont(12, QFont::Light), "DMSans-Regular"},
        {bodyFont(14, QFont::Normal), "DMSans-Regular"},
        {bodyFont(14, QFont::Medium), "DMSans-Medium"},
        {bodyFont(13, QFont::DemiBold), "DMSans-SemiBold"},
        {bodyFont(14, QFont::Bold), "DMSans-Bold"},
        {bodyFont(14, QFont::Black), "DMSans-Bold"},
        {displayFont(15, QFont::Bold), "BricolageGrotesque-Bold"},
        {displayFont(40, QFont::DemiBold), "BricolageGrotesque-Bold"},
        {displayFont(40, QFont::ExtraBold), "BricolageGrotesque-ExtraBold"},
        {displayFont(40, QFont::Black), "BricolageGrotesque-ExtraBold"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(postScriptName(c.font), QLatin1String(c.face)) << c.face;
}

TEST(Fonts, SizesAreLogicalPixels)
{
    EXPECT_EQ(QFontInfo(bodyFont(14, QFont::Bold)).pixelSize(), 14);
    // QFont takes only whole pixel sizes, so a fraction has to be held in points: 12.5 px is 9.375
    // pt at 96 dpi.
    QFont half = bodyFont(12.5, QFont::Bold);
    EXPECT_NEAR(half.pointSizeF() * 96.0 / 72.0, 12.5, 0.01);  // the offscreen screen is 96 dpi
}

TEST(Fonts, MissingFacesFallBackToTheSystemFont)
{
    // A folder with one damaged file: it is logged and the registration goes on.
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("Broken.ttf")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a font at all");
    bad.close();
    if (fontsBundled())
        QFile::copy(QStringLiteral(":/fonts/DMSans_400Regular.ttf"), dir.filePath(QStringLiteral("Good.ttf")));
    QStringList lines;
    const auto previous = Log::setSink([&](const QString &l) { lines.append(l); });
    const QStringList registered = registerBundledFonts({dir.path()});
    // The sink captures a local list by reference, so the previous one must be back before this
    // test returns.
    Log::setSink(previous);
    EXPECT_EQ(lines, QStringList{QStringLiteral("[Mivora] font not registered: Broken.ttf")});
    if (fontsBundled()) {
        // The face's PostScript name is reported, not the file name Good.ttf.
        EXPECT_EQ(registered, QStringList{QStringLiteral("DMSans-Regular")});
    }

    // The once guard already ran (the fonts above were asked for first).
    registerBundledFontsOnce();
    EXPECT_FALSE(registerBundledFontsOnce());

    EXPECT_EQ(postScriptName(QByteArray("junk")), QString());
    // Long enough to hold a font header, but with every count and offset at its maximum, so
    // reading must stay within the data.
    EXPECT_EQ(postScriptName(QByteArray(64, '\xff')), QString());
}
