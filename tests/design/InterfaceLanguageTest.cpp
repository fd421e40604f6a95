#include "design/Fonts.h"
#include "design/InterfaceLanguage.h"
#include "model/AppLanguage.h"
#include "model/Translations.h"
#include "support/LinguistTable.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <map>
#include <QTextLayout>

namespace {

// The characters of a text that no font reaches: laid out in the app's own
// fonts, each would show as an empty box (glyph 0, the "missing" glyph).
QString boxedCharacters(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(2000);
    layout.endLayout();
    QString boxed;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (!glyphs.contains(0))
            continue;
        // Name the characters the run's font lacks.
        const QRawFont raw = run.rawFont();
        for (const QChar c : text)
            if (!c.isSpace() && c.category() != QChar::Other_Format && !raw.supportsCharacter(c) && !boxed.contains(c))
                boxed += c;
        if (boxed.isEmpty())
            boxed = QStringLiteral("(a character in \"%1\")").arg(run.rawFont().familyName());
    }
    return boxed;
}

// Each character once: coverage is per character, and a whole table laid out
// in one line is slow.
QString distinctCharacters(const QString &text)
{
    QSet<char32_t> seen;
    QString out;
    for (const char32_t c : text.toUcs4())
        if (!seen.contains(c)) {
            seen.insert(c);
            out += QString::fromUcs4(&c, 1);
        }
    return out;
}

// Every translated text of every table, and each language's own name, in the
// body and display faces: the installed fonts reach every script we offer.
TEST(ScriptCoverage, EveryLanguageShowsWithoutEmptyBoxes)
{
    registerBundledFontsOnce();
    const QFont fonts[] = {bodyFont(14), displayFont(20, QFont::Bold)};
    EXPECT_NE(boxedCharacters(QString(QChar(0xE000)), fonts[0]), QString()) << "a character no font has is found";

    QString all;
    for (const AppLanguage &language : AppLanguage::supported())
        all += language.nativeName;
    std::map<QString, QString> tables;  // name -> its translations, for naming the culprit
    const QString folder = QStringLiteral(MIVORA_SOURCE_DIR "/resources/translations");
    for (const QString &table : linguistTablesIn(folder)) {
        for (const auto &[source, message] : readLinguistTable(folder + QStringLiteral("/mivora_%1.ts").arg(table)))
            tables[table] += message.translation;
        all += tables[table];
    }
    all = distinctCharacters(all);
    for (const QFont &font : fonts) {
        const QString boxed = boxedCharacters(all, font);
        QStringList where;
        for (const auto &[table, texts] : tables)
            if (std::any_of(boxed.begin(), boxed.end(), [&](QChar c) { return texts.contains(c); }))
                where.append(table);
        EXPECT_EQ(boxed, QString()) << "in " << font.family().toStdString() << ", tables " << where.join(u' ').toStdString();
    }
}

TEST(InterfaceLanguage, LayoutFollowsTheLanguageWithQtsOwnTexts)
{
    installInterfaceLanguage(QStringLiteral("de"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    if (compiledTranslationTables().contains(QStringLiteral("ar"))) {
        installInterfaceLanguage(QStringLiteral("ar"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    installInterfaceLanguage(QStringLiteral("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel")) << "Qt's table goes too";
}

}  // namespace
