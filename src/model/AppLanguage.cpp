/*
 * Keeps the table of interface languages, finds the stored choice in it and turns a choice into a
 * locale. apply stores or removes the code in Preferences first and calls the installed relauncher
 * after that, while current looks the stored code up in supported. The relauncher is one function
 * for the whole process, held outside the class and replaced by setRelauncher.
 */
#include "model/AppLanguage.h"

#include "model/Preferences.h"

namespace {
std::function<void()> &relauncher()
{
    // Built at the first call, so a relauncher can be installed even while other statics are still
    // being initialised.
    static std::function<void()> fn;
    return fn;
}
}  // namespace

const QList<AppLanguage> &AppLanguage::supported()
{
    static const QList<AppLanguage> table = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("nb"), QStringLiteral("Norsk")},
        {QStringLiteral("fi"), QStringLiteral("Suomi")},
        {QStringLiteral("et"), QStringLiteral("Eesti")},
        {QStringLiteral("lt"), QStringLiteral("Lietuvių")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("sk"), QStringLiteral("Slovenčina")},
        {QStringLiteral("sl"), QStringLiteral("Slovenščina")},
        {QStringLiteral("sr-Latn"), QStringLiteral("Srpski")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("el"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
    };
    return table;
}

std::optional<AppLanguage> AppLanguage::current(const Preferences &preferences)
{
    const std::optional<QString> code = preferences.stringValue(preferenceKey);
    if (!code)
        return std::nullopt;
    // A stored code that is not in the table, such as "EN" or "en-GB", counts as no choice.
    for (const AppLanguage &language : supported())
        if (language.code == *code)
            return language;
    return std::nullopt;
}

QLocale AppLanguage::locale(const QLocale &system) const
{
    QString qtName = code;
    // QLocale writes its names with underscores: "sr-Latn" becomes "sr_Latn".
    qtName.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QLocale own(qtName);
    // On a system set to Austria, "de" becomes German with the Austrian region. QLocale
    // substitutes another locale when it has no data for a combination; if that one has a
    // different language, own is returned instead.
    const QLocale withRegion(own.language(), own.script(), system.territory());
    return withRegion.language() == own.language() ? withRegion : own;
}

void AppLanguage::apply(Preferences &preferences, const std::optional<AppLanguage> &language)
{
    // Every change is written to disk at once, so the new instance reads it.
    if (language)
        preferences.setValue(preferenceKey, language->code);
    else
        preferences.remove(preferenceKey);
    // Calling an empty std::function throws, hence the test.
    if (relauncher())
        relauncher()();
}

void AppLanguage::setRelauncher(std::function<void()> relaunch)
{
    relauncher() = std::move(relaunch);
}
