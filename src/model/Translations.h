#pragma once

#include <QString>

// Installs the translated texts of one interface language, replacing any
// installed before. The code is the stored language code ("de", "sr-Latn");
// an empty code follows the system's preferred languages. English, the
// language of the keys, needs no table. Returns true when a table was
// installed. Needs the application object.
bool installTranslations(const QString &languageCode);
