/*
 * Checks which translation table a list of preferred languages leads to, and that each table
 * covers the English texts without damaging their placeholders. The offered languages, the .ts
 * files in the source tree and the compiled tables must all name the same set. The generated
 * catalogue says which texts a table needs, and the EveryTable tests run once per .ts file. For
 * the placeholder checks, placeholders() reduces a format to a map of positions and kinds, and
 * samples() turns that map into recognisable values for formatText(). The last test tries these
 * two helpers on formats written by hand.
 */
#include "model/AppLanguage.h"
#include "model/SleepSchedule.h"
#include "model/Text.h"
#include "model/Translations.h"
#include "support/LinguistTable.h"

#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The build supplies the source folder as a string literal, so the tests read the .ts files
// themselves and not a copied or compiled form.
const QString translationsFolder = QStringLiteral(MIVORA_SOURCE_DIR "/resources/translations");

// Qt's name of an offered language's table: "sr-Latn" -> "sr_Latn".
QString tableName(const QString &code) { return QString(code).replace(QLatin1Char('-'), QLatin1Char('_')); }

// English is left out because its texts are the lookup keys, so it has no table of its own.
QStringList offeredTables()
{
    QStringList tables;
    for (const AppLanguage &language : AppLanguage::supported())
        if (language.code != QLatin1String("en"))
            tables.append(tableName(language.code));
    return tables;
}

TEST(TranslationTableChoice, EverySystemLocaleFindsItsTable)
{
    struct Case {
        QStringList preferred;
        const char *table;  // empty: English
    };
    // An empty result arises in two ways: English is reached before any language with a table, as
    // in "en_GB" ahead of "de", or nothing in the list matches. A language without a table is
    // passed over, so "gd_GB", "fi_FI", "de" ends at "fi".
    const Case cases[] = {
        // Traditional Chinese in every spelling a system uses; Simplified is another written language.
        {{"zh_TW"}, "zh_Hant"},
        {{"zh-Hant-TW"}, "zh_Hant"},
        {{"zh_HK.UTF-8"}, "zh_Hant"},
        {{"zh-Hant"}, "zh_Hant"},
        {{"zh_CN"}, ""},
        {{"zh-Hans", "ja"}, "ja"},
        // Serbian: Latin asked for in BCP 47 or glibc's modifier; a Cyrillic
        // system still reads the Latin table, the only Serbian there is.
        {{"sr-Latn-RS"}, "sr_Latn"},
        {{"sr_RS@latin"}, "sr_Latn"},
        {{"sr_RS.UTF-8"}, "sr_Latn"},
        {{"sr"}, "sr_Latn"},
        // A region only narrows the language.
        {{"pt_BR"}, "pt"},
        {{"pt-PT"}, "pt"},
        {{"de_AT"}, "de"},
        {{"de-CH"}, "de"},
        {{"fr_CA"}, "fr"},
        {{"es-419"}, "es"},
        {{"ar_EG"}, "ar"},
        // Norwegian: Bokmål under each of its names, and for Nynorsk readers.
        {{"nb_NO"}, "nb"},
        {{"no"}, "nb"},
        {{"no_NO"}, "nb"},
        {{"nn"}, "nb"},
        {{"nn_NO.UTF-8"}, "nb"},
        // The first preferred language with a table wins; English is the keys.
        {{"en_GB", "de"}, ""},
        {{"xx", "de_DE"}, "de"},
        {{"gd_GB", "fi_FI", "de"}, "fi"},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"../../etc/passwd"}, ""},
        {{}, ""},
    };
    const QStringList tables = offeredTables();
    // QString treats null and empty as equal, so the empty literal in a row also matches a null
    // result.
    for (const Case &c : cases)
        EXPECT_EQ(translationTableFor(c.preferred, tables), QString::fromLatin1(c.table)) << c.preferred.join(u',').toStdString();
    // Every stored choice finds its own table.
    for (const AppLanguage &language : AppLanguage::supported())
        EXPECT_EQ(translationTableFor({language.code}, tables),
                  language.code == QLatin1String("en") ? QString() : tableName(language.code))
            << language.code.toStdString();
    // Only "de" is handed in as a table here, so the answer must come from the given list and not
    // from the languages the program knows.
    EXPECT_EQ(translationTableFor({QStringLiteral("sr_RS")}, {QStringLiteral("de")}), QString())
        << "no table of another language stands in";
}

TEST(TranslationTableChoice, InstallingReplacesTheTableAndSetsTheDirection)
{
    // Without a compiled German table the steps below would fail for an unrelated reason, so stop
    // here.
    ASSERT_TRUE(compiledTranslationTables().contains(QStringLiteral("de")));
    EXPECT_TRUE(installTranslations(QStringLiteral("de-AT")));
    EXPECT_EQ(installedTranslationTable(), QStringLiteral("de"));
    EXPECT_EQ(displayName(SleepRepeat::daily), QStringLiteral("Täglich"));
    EXPECT_EQ(installedTranslationsDirection(), Qt::LeftToRight);
    // False does not mean that nothing happened: the German table is gone afterwards, as the next
    // line shows.
    EXPECT_FALSE(installTranslations(QStringLiteral("en-GB")));
    EXPECT_EQ(displayName(SleepRepeat::daily), QStringLiteral("Daily"));
    // German goes back in first, so that the unknown "xx" has a table to displace. Otherwise the
    // checks after it would pass on the English left from before.
    EXPECT_TRUE(installTranslations(QStringLiteral("de")));
    EXPECT_FALSE(installTranslations(QStringLiteral("xx")));
    EXPECT_EQ(installedTranslationTable(), QString());
    EXPECT_EQ(displayName(SleepRepeat::daily), QStringLiteral("Daily")) << "an unknown language replaces the old table";
    EXPECT_FALSE(installTranslations(QStringLiteral("../../etc/passwd")));
    if (compiledTranslationTables().contains(QStringLiteral("ar"))) {
        EXPECT_TRUE(installTranslations(QStringLiteral("ar")));
        EXPECT_EQ(installedTranslationsDirection(), Qt::RightToLeft);
    }
    // Undoes the right-to-left direction if Arabic was installed, and leaves English for the tests
    // that follow.
    installTranslations(QStringLiteral("en"));
    EXPECT_EQ(installedTranslationsDirection(), Qt::LeftToRight);
}

TEST(TranslationTables, OneCompiledTablePerOfferedLanguage)
{
    // The three lists come in different orders, so they are sorted before comparing. Comparing
    // whole lists catches a language that is missing on either side.
    QStringList sources = linguistTablesIn(translationsFolder), offered = offeredTables(), compiled = compiledTranslationTables();
    offered.sort();
    sources.sort();
    compiled.sort();
    EXPECT_EQ(sources, offered);
    EXPECT_EQ(compiled, offered);
}

// Read once and kept for all tables. A catalogue that cannot be read would give an empty list,
// over which the loops below would pass without checking a thing, so the completeness test first
// asserts that it has entries.
QStringList catalogue()
{
    static const QStringList texts = [] {
        QStringList out;
        for (const auto &[source, message] : readLinguistTable(QStringLiteral(MIVORA_CATALOGUE)))
            out.append(source);
        return out;
    }();
    return texts;
}

// The placeholders of a format text by position (1-based), kinds folded:
// "%@" text, "d" any whole number, "f" a decimal. "%%" is no placeholder.
std::map<int, QString> placeholders(const QString &format, QString *problem)
{
    // The "%%" branch consumes both signs, so the second cannot start a specifier: "%%d" holds no
    // placeholder. A space is not among the accepted flags, so the bare sign in "100 % %lld" is
    // skipped and only "%lld" matches.
    static const QRegularExpression spec(
        QStringLiteral(R"(%(?:(\d+)\$)?[-0]*\d*(?:\.\d+)?(@|lld|llu|ld|lu|d|i|u|f)|%%)"));
    std::map<int, QString> out;
    int next = 1;
    for (auto it = spec.globalMatch(format); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("%%"))
            continue;
        // A specifier without a number takes the next free count, while a numbered one leaves the
        // count alone. "%lld on %@" and "%2$@: %1$lld" therefore both give 1 = "d", 2 = "@".
        const int position = m.captured(1).isEmpty() ? next++ : m.captured(1).toInt();
        const QString kind = m.captured(2) == QLatin1String("@") || m.captured(2) == QLatin1String("f")
                                 ? m.captured(2)
                                 : QStringLiteral("d");
        // The map holds one kind per position, so a repeated value would vanish from the
        // comparison. It is reported through problem instead.
        if (out.count(position) && problem)
            *problem = QStringLiteral("value %1 is used twice").arg(position);
        out[position] = kind;
    }
    return out;
}

// Sample values that show in the text: a word for %@, a number for the others.
QVariantList samples(const std::map<int, QString> &kinds)
{
    QVariantList values;
    for (const auto &[position, kind] : kinds) {
        // Value n must sit at index n - 1, and the map yields positions in rising order, so gaps
        // can be filled on the way. Positions 1 ("d") and 3 ("@") give 7001, an invalid QVariant
        // and «sample3».
        while (values.size() < position - 1)
            values.append(QVariant());
        if (kind == QLatin1String("@"))
            values.append(QStringLiteral("«sample%1»").arg(position));
        else
            values.append(qlonglong(7000 + position));
    }
    return values;
}

// The parameter is a table name such as "sr_Latn", the part that the .ts and .qm file names share.
class EveryTable : public ::testing::TestWithParam<std::string> {
protected:
    QString table() const { return QString::fromStdString(GetParam()); }
    QString path() const { return translationsFolder + QStringLiteral("/mivora_%1.ts").arg(table()); }
};

TEST_P(EveryTable, TranslatesEveryTextOfTheCatalogue)
{
    ASSERT_FALSE(catalogue().isEmpty()) << "the catalogue was not generated";
    QString error;
    const auto messages = readLinguistTable(path(), &error);
    ASSERT_TRUE(error.isEmpty()) << path().toStdString() << ": " << error.toStdString();
    QStringList missing, unfinished;
    // A text absent from the table and one that is present but unfinished or blank are collected
    // apart, so that the failure tells the translator which of the two to look for.
    for (const QString &source : catalogue()) {
        const auto it = messages.find(source);
        if (it == messages.end())
            missing.append(source);
        else if (!it->second.finished || it->second.translation.trimmed().isEmpty())
            unfinished.append(source);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts missing, e.g. \"" << missing.value(0).toStdString()
                                   << "\"; see resources/translations/README.md";
    EXPECT_TRUE(unfinished.isEmpty()) << unfinished.size() << " texts unfinished or empty, e.g. \""
                                      << unfinished.value(0).toStdString() << "\"";

    // What the program loads: the compiled table answers for every text.
    QTranslator compiled;
    // This translator is loaded but never installed in the application, so the check does not
    // change the language other tests see.
    ASSERT_TRUE(compiled.load(QStringLiteral(":/i18n/mivora_%1.qm").arg(table()))) << "table not compiled in";
    QStringList untranslated;
    // QTranslator gives an empty string for a text it does not know, so the same test catches
    // unknown and blank entries. The lookup works only with the context name the table was
    // compiled with.
    for (const QString &source : catalogue())
        if (compiled.translate("Mivora", source.toUtf8().constData()).trimmed().isEmpty())
            untranslated.append(source);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts not in the compiled table, e.g. \""
                                        << untranslated.value(0).toStdString() << "\"";
}

TEST_P(EveryTable, KeepsEachTextsPlaceholders)
{
    // Walks the table's own messages and not the catalogue, so entries the catalogue does not list
    // are checked too. Empty translations are skipped here, as the completeness test reports
    // those.
    for (const auto &[source, message] : readLinguistTable(path())) {
        if (message.translation.isEmpty())
            continue;
        QString problem;
        const auto wanted = placeholders(source, nullptr);
        const auto given = placeholders(message.translation, &problem);
        const std::string where = "\"" + source.toStdString() + "\" => \"" + message.translation.toStdString() + "\"";
        EXPECT_TRUE(problem.isEmpty()) << where << ": " << problem.toStdString();
        EXPECT_EQ(given, wanted) << where << ": each value of the English text, once, of the same kind";
        // Filled in, every value shows and no "%" is left over beyond the English text's own.
        const QVariantList values = samples(wanted);
        // Both formats receive the same values, built from the English placeholders. A "%%" leaves
        // one sign in each result, so equal counts mean that no specifier stayed unfilled in the
        // translation alone.
        const QString english = formatText(source, values), translated = formatText(message.translation, values);
        EXPECT_EQ(translated.count(QLatin1Char('%')), english.count(QLatin1Char('%'))) << where << " gives \""
                                                                                      << translated.toStdString() << "\"";
        // Invalid values only fill gaps between positions and have no text to look for.
        for (const QVariant &value : values)
            if (value.isValid())
                EXPECT_TRUE(translated.contains(value.toString())) << where << " leaves out " << value.toString().toStdString();
    }
}

std::vector<std::string> tablesInSources()
{
    std::vector<std::string> names;
    for (const QString &name : linguistTablesIn(translationsFolder))
        names.push_back(name.toStdString());
    return names;
}

// googletest allows only letters, digits and underscores in these names, which "sr_Latn" meets and
// "sr-Latn" would not. The list comes from the folder, so a new .ts file is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Translations, EveryTable, ::testing::ValuesIn(tablesInSources()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

TEST(TranslationChecks, CatchAMismatchedOrStrayPlaceholder)
{
    // The checks themselves, on formats a translator could write.
    QString problem;
    // The English format gives 1 = "d", 2 = "@". Reordering with explicit numbers keeps that map;
    // swapping the numbers exchanges the kinds, and dropping "%@" loses position 2.
    const auto english = placeholders(QStringLiteral("Remove time %lld on %@"), nullptr);
    EXPECT_EQ(placeholders(QStringLiteral("%2$@: Zeit %1$lld entfernen"), nullptr), english);
    EXPECT_NE(placeholders(QStringLiteral("%1$@: Zeit %2$lld entfernen"), nullptr), english);
    EXPECT_NE(placeholders(QStringLiteral("Zeit %lld entfernen"), nullptr), english);
    placeholders(QStringLiteral("%1$lld %1$lld %@"), &problem);
    EXPECT_FALSE(problem.isEmpty());
    const QVariantList values = samples(english);
    EXPECT_EQ(formatText(QStringLiteral("%2$@ – %1$lld"), values), QStringLiteral("«sample2» – 7001"));
    EXPECT_EQ(formatText(QStringLiteral("100 % %lld"), values).count(QLatin1Char('%')), 1) << "a bare % stays";
}

}  // namespace
