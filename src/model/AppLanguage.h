#pragma once

#include <QList>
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
    // Stores the choice (none: follow the system) and relaunches, even when it
    // did not change. The new instance applies it at its start.
    static void apply(Preferences &preferences, const std::optional<AppLanguage> &language);

    // The process installs how it relaunches itself; without one apply only stores.
    static void setRelauncher(std::function<void()> relaunch);
};
