/*
 * Swaps the interface language in one call: Qt's previous texts go out, the program's own table is
 * chosen, and Qt's matching texts and the layout direction follow from that choice.
 */
#include "design/InterfaceLanguage.h"

#include "model/Translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

void installInterfaceLanguage(const QString &languageCode)
{
    static std::unique_ptr<QTranslator> qtTexts;
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts.get());
        qtTexts.reset();
    }
    installTranslations(languageCode);
    const QString table = installedTranslationTable();
    if (!table.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLocale(table), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // installTranslator() takes no ownership, so qtTexts keeps the translator alive and
            // lets the next call remove it.
            QCoreApplication::installTranslator(translator.get());
            qtTexts = std::move(translator);
        }
    }
    // Set outright: Qt would otherwise guess it from its own table, which
    // may be missing for our language.
    QGuiApplication::setLayoutDirection(installedTranslationsDirection());
}
