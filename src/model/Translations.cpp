#include "model/Translations.h"

#include "model/Log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QResource>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {
const QString tablePrefix = QStringLiteral("mivora_");
const QString tableFolder = QStringLiteral(":/i18n/");

// A folder of the resources, whose entry lists its children's names.
struct ResourceFolder : QResource {
    using QResource::children;
    using QResource::QResource;
};

struct Installed {
    std::unique_ptr<QTranslator> translator;
    QString table;
};

Installed &installed()
{
    static Installed current;
    return current;
}

// A preferred language as a locale, or none when it names no language.
// Takes BCP 47 ("sr-Latn-RS") and the system's own form ("sr_RS.UTF-8@latin").
std::optional<QLocale> localeOf(const QString &code)
{
    QString name = code.trimmed();
    QString modifier;
    if (const qsizetype at = name.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = name.mid(at + 1).toLower();
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (modifier == QLatin1String("latin") || modifier == QLatin1String("cyrillic")) {
        const QString script = modifier == QLatin1String("latin") ? QStringLiteral("Latn") : QStringLiteral("Cyrl");
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        const QString rest = name.section(QLatin1Char('_'), 1);
        name = language + QLatin1Char('_') + script + (rest.isEmpty() ? QString() : QLatin1Char('_') + rest);
    }
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    // QLocale turns an unknown name into "C", but a known language with an
    // unknown rest into that language: the language part must be what was asked.
    const QString asked = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString got = QLocale::languageToCode(locale.language());
    if (asked != got && !(asked == QLatin1String("no") && locale.language() == QLocale::NorwegianBokmal))
        return std::nullopt;
    return locale;
}

// Languages one table serves for another: Nynorsk readers read Bokmål.
QLocale::Language servedAs(QLocale::Language language)
{
    return language == QLocale::NorwegianNynorsk ? QLocale::NorwegianBokmal : language;
}

// Every Serbian reads both scripts; for any other language a table in another
// script (Traditional Chinese for a Simplified reader) is not theirs.
bool readsEitherScript(QLocale::Language language) { return language == QLocale::Serbian; }

QString tableServing(const QLocale &wanted, const QStringList &tables)
{
    const QLocale::Language language = servedAs(wanted.language());
    QString otherScript;
    for (const QString &table : tables) {
        const QLocale own(table);
        if (own.language() != language)
            continue;
        if (own.script() == wanted.script())
            return table;
        if (otherScript.isEmpty())
            otherScript = table;
    }
    return readsEitherScript(language) ? otherScript : QString();
}
}  // namespace

QString translationTableFor(const QStringList &preferredLanguages, const QStringList &tables)
{
    for (const QString &code : preferredLanguages) {
        const std::optional<QLocale> wanted = localeOf(code);
        if (!wanted)
            continue;
        if (wanted->language() == QLocale::English)
            return {};  // the keys themselves
        if (QString table = tableServing(*wanted, tables); !table.isEmpty())
            return table;
    }
    return {};
}

QStringList compiledTranslationTables()
{
    // Names from the folder's own entry: asking each file (as a directory
    // listing does) reads the head of every table and maps them all.
    QStringList tables;
    const QString suffix = QStringLiteral(".qm");
    QStringList files = ResourceFolder(tableFolder).children();
    files.sort();
    for (const QString &file : std::as_const(files))
        if (file.startsWith(tablePrefix) && file.endsWith(suffix) && file.size() > tablePrefix.size() + suffix.size())
            tables.append(file.mid(tablePrefix.size()).chopped(suffix.size()));
    return tables;
}

bool installTranslations(const QString &languageCode)
{
    if (!QCoreApplication::instance())
        return false;
    Installed &current = installed();
    if (current.translator) {
        QCoreApplication::removeTranslator(current.translator.get());
        current = {};
    }
    const QStringList wanted = languageCode.isEmpty() ? QLocale::system().uiLanguages() : QStringList{languageCode};
    const QString table = translationTableFor(wanted, compiledTranslationTables());
    auto translator = std::make_unique<QTranslator>();
    if (table.isEmpty() || !translator->load(tableFolder + tablePrefix + table + QStringLiteral(".qm"))) {
        const std::optional<QLocale> chosen = localeOf(languageCode);
        if (!languageCode.isEmpty() && !(chosen && chosen->language() == QLocale::English))
            Log::line(QStringLiteral("[Mivora] language: no translations for %1; showing English").arg(languageCode));
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    current = {std::move(translator), table};
    return true;
}

QString installedTranslationTable() { return installed().table; }

Qt::LayoutDirection installedTranslationsDirection()
{
    const QString table = installedTranslationTable();
    return table.isEmpty() ? Qt::LeftToRight : QLocale(table).textDirection();
}
