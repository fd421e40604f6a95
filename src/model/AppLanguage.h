#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class Preferences;

// A selectable interface language; its name is shown in that language, untranslated.
struct AppLanguage {
    QString code;  // "sr-Latn"
    QString nativeName;

    bool operator==(const AppLanguage &) const = default;

    static inline const QString preferenceKey = QStringLiteral("mivora.language");

    // The 27 offered languages, in menu order.
    static const QList<AppLanguage> &supported();
    // The stored choice, matched exactly by code; none when the system decides.
    static std::optional<AppLanguage> current(const Preferences &preferences);
    // The locale of the interface in this language: its language and script
    // with the system's region, so English on a British system keeps British
    // dates and a 24-hour clock. A region the language has no data for falls
    // back to the language's own.
    QLocale locale(const QLocale &system) const;

    // Stores the choice (none: follow the system) and relaunches, even when it
    // did not change. The new instance applies it at its start.
    static void apply(Preferences &preferences, const std::optional<AppLanguage> &language);

    // The process installs how it relaunches itself; without one apply only stores.
    static void setRelauncher(std::function<void()> relaunch);
};
