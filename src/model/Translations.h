#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

// Installs the translated texts of one interface language, replacing any
// installed before. The code is the stored language code ("de", "sr-Latn");
// an empty code follows the system's preferred languages. English, the
// language of the keys, needs no table. Returns true when a table was
// installed. Needs the application object.
bool installTranslations(const QString &languageCode);

// The table ("de", "zh_Hant") that serves the first of the preferred
// languages one serves, in Qt's or the system's spelling ("zh-Hant-TW",
// "zh_TW", "pt_BR.UTF-8", "sr_RS@latin"); empty when English comes first or
// none serves. A region only narrows a language: "de_AT" is served by "de".
QString translationTableFor(const QStringList &preferredLanguages, const QStringList &tables);

// The tables compiled into the program, by name ("de", "sr_Latn").
QStringList compiledTranslationTables();

// The table installed now; empty for English.
QString installedTranslationTable();

// How the installed table's language is written: Arabic right to left.
Qt::LayoutDirection installedTranslationsDirection();
