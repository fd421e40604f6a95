#pragma once

#include <QString>

// Installs the interface language (empty: follow the system's preferred
// languages) with Qt's own texts in it (standard buttons, context menus), and
// lays every window out in its direction: Arabic right to left. English, or
// a language with no table, is laid out left to right.
void installInterfaceLanguage(const QString &languageCode);
