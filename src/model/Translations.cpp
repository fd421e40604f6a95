#include "model/Translations.h"

#include "model/Log.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// "sr-Latn" -> "sr_Latn", "sr"; "de-AT" -> "de_AT", "de".
QStringList candidates(const QString &code)
{
    QString name = code.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Only names a language code can have reach the resource lookup.
    const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    });
    QStringList out;
    if (!plain)
        return out;
    if (!name.isEmpty())
        out.append(name);
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (!language.isEmpty() && language != name)
        out.append(language);
    return out;
}

bool isEnglish(const QString &code)
{
    return code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).compare(QLatin1String("en"),
                                                                                          Qt::CaseInsensitive) == 0;
}

// The table of the first candidate that has one; none for English.
std::unique_ptr<QTranslator> load(const QStringList &codes)
{
    for (const QString &code : codes) {
        if (isEnglish(code))
            return nullptr;
        for (const QString &name : candidates(code)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral(":/i18n/mivora_") + name + QStringLiteral(".qm")))
                return translator;
        }
    }
    return nullptr;
}
}  // namespace

bool installTranslations(const QString &languageCode)
{
    if (!QCoreApplication::instance())
        return false;
    if (auto &old = installed()) {
        QCoreApplication::removeTranslator(old.get());
        old.reset();
    }
    const QStringList wanted = languageCode.isEmpty() ? QLocale::system().uiLanguages() : QStringList{languageCode};
    auto translator = load(wanted);
    if (!translator) {
        if (!languageCode.isEmpty() && !isEnglish(languageCode))
            Log::line(QStringLiteral("[Mivora] language: no translations for %1; showing English").arg(languageCode));
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}
