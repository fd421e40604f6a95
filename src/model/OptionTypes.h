#pragma once

#include "model/EnumText.h"

#include <QByteArray>
#include <QLocale>
#include <QHash>
#include <QString>

#include <optional>

enum class AppearanceMode { dark, light };
enum class CountdownStyle { classic, neon, sunrise, minimal };
enum class CountdownLayout { ring, trace, leader, coin, unloading };
enum class ColorThemeID { mivora, yellow, lightGreen, violet, blue, colors, paper };

MIVORA_ENUM_TEXT(AppearanceMode, 2)
MIVORA_ENUM_TEXT(CountdownStyle, 4)
MIVORA_ENUM_TEXT(CountdownLayout, 5)
MIVORA_ENUM_TEXT(ColorThemeID, 7)

namespace CountdownStyles {
QString defaultDigitColorHex(CountdownStyle style);
QString defaultAccentColorHex(CountdownStyle style);
}  // namespace CountdownStyles

// Localized display name: Default, Trace, Leader, Coin, Unloading.
QString displayName(CountdownLayout layout);

// A sound by identifier: "off", a built-in sound's name, or "custom:" + file name.
struct AlertSound {
    QString id;

    static AlertSound off() { return {QStringLiteral("off")}; }
    bool isOff() const { return id == QLatin1String("off"); }
    bool operator==(const AlertSound &) const = default;
};
inline size_t qHash(const AlertSound &s, size_t seed = 0) { return qHash(s.id, seed); }

struct CountdownBackground {
    enum class Kind { solid, gradient, image };
    Kind kind = Kind::gradient;
    QString hex;       // solid
    QString top;       // gradient
    QString bottom;    // gradient
    QString filename;  // image

    static CountdownBackground solid(const QString &hex) { return {Kind::solid, hex, {}, {}, {}}; }
    static CountdownBackground gradient(const QString &top, const QString &bottom)
    {
        return {Kind::gradient, {}, top, bottom, {}};
    }
    static CountdownBackground image(const QString &filename) { return {Kind::image, {}, {}, {}, filename}; }
    static CountdownBackground defaultValue() { return gradient(QStringLiteral("#0D1F16"), QStringLiteral("#08120D")); }

    QByteArray toJson() const;
    // On failure gives nothing and, when asked, the decoding error's description.
    static std::optional<CountdownBackground> fromJson(const QByteArray &json, QString *error = nullptr);

    bool operator==(const CountdownBackground &o) const;
};

// "%lld sec" / "%lld min %lld sec" texts of the settings window.
QString durationLabel(qint64 seconds);
// "%llds" / "%lldm" / "%lldm %llds" texts of the popover.
QString compactDurationLabel(qint64 seconds);
// The first user-perceived character upper-cased with the locale's rules.
QString capitalizedFirstLetter(const QString &text, const QLocale &locale);
QString capitalizedFirstLetter(const QString &text);
