/*
 * Holds the texts and default colours of the display options, the JSON form of a countdown
 * background, and the wording of durations. A background is written as an object with one member
 * named after its kind, whose inner object carries only that kind's fields; reading takes the same
 * shape back and reports the first mismatch. The duration labels are built from translated
 * patterns, so their wording follows the language in use.
 */
#include "model/OptionTypes.h"

#include "model/JsonWriter.h"
#include "model/Text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextBoundaryFinder>

const std::array<std::pair<AppearanceMode, const char *>, 2> EnumText<AppearanceMode>::cases = {{
    {AppearanceMode::dark, "dark"}, {AppearanceMode::light, "light"}}};
const std::array<std::pair<CountdownStyle, const char *>, 4> EnumText<CountdownStyle>::cases = {{
    {CountdownStyle::classic, "classic"},
    {CountdownStyle::neon, "neon"},
    {CountdownStyle::sunrise, "sunrise"},
    {CountdownStyle::minimal, "minimal"}}};
const std::array<std::pair<CountdownLayout, const char *>, 5> EnumText<CountdownLayout>::cases = {{
    {CountdownLayout::ring, "ring"},
    {CountdownLayout::trace, "trace"},
    {CountdownLayout::leader, "leader"},
    {CountdownLayout::coin, "coin"},
    {CountdownLayout::unloading, "unloading"}}};
const std::array<std::pair<ColorThemeID, const char *>, 7> EnumText<ColorThemeID>::cases = {{
    {ColorThemeID::mivora, "mivora"},
    {ColorThemeID::yellow, "yellow"},
    {ColorThemeID::lightGreen, "lightGreen"},
    {ColorThemeID::violet, "violet"},
    {ColorThemeID::blue, "blue"},
    {ColorThemeID::colors, "colors"},
    {ColorThemeID::paper, "paper"}}};

QString CountdownStyles::defaultDigitColorHex(CountdownStyle style)
{
    switch (style) {
    case CountdownStyle::neon: return QStringLiteral("#5CF5FF");
    case CountdownStyle::minimal: return QStringLiteral("#EAEAEA");
    // Classic and sunrise share the white returned after the switch.
    case CountdownStyle::classic:
    case CountdownStyle::sunrise: break;
    }
    return QStringLiteral("#FFFFFF");
}

QString CountdownStyles::defaultAccentColorHex(CountdownStyle style)
{
    switch (style) {
    case CountdownStyle::classic: return QStringLiteral("#21AA64");
    case CountdownStyle::neon: return QStringLiteral("#1ACFFF");
    case CountdownStyle::sunrise: return QStringLiteral("#FF8C42");
    case CountdownStyle::minimal: return QStringLiteral("#E5E5E5");
    }
    return QStringLiteral("#21AA64");
}

QString displayName(CountdownLayout layout)
{
    switch (layout) {
    case CountdownLayout::ring: return Mivora::tr("Default");
    case CountdownLayout::trace: return Mivora::tr("Trace");
    case CountdownLayout::leader: return Mivora::tr("Leader");
    case CountdownLayout::coin: return Mivora::tr("Coin");
    case CountdownLayout::unloading: return Mivora::tr("Unloading");
    }
    // Reached only by a value outside the enum, which gets a null string.
    return {};
}

QByteArray CountdownBackground::toJson() const
{
    // A solid background gives {"solid":{"hex":"#FFFFFF"}}; the fields of the other kinds are left
    // out even if they hold text.
    JsonWriter w;
    w.beginObject();
    switch (kind) {
    case Kind::solid:
        w.key("solid").beginObject().key("hex").value(hex).endObject();
        break;
    case Kind::gradient:
        w.key("gradient").beginObject().key("top").value(top).key("bottom").value(bottom).endObject();
        break;
    case Kind::image:
        w.key("image").beginObject().key("filename").value(filename).endObject();
        break;
    }
    w.endObject();
    return w.bytes();
}

std::optional<CountdownBackground> CountdownBackground::fromJson(const QByteArray &json, QString *error)
{
    // Writes the reason only on failure, so a successful read leaves the caller's error string as
    // it was.
    auto fail = [error](const QString &why) -> std::optional<CountdownBackground> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(parseError.errorString());
    if (!doc.isObject())
        return fail(QStringLiteral("Expected to decode a dictionary."));
    const QJsonObject obj = doc.object();
    // Counts only the three known names: none or two of them is an error, while an unknown member
    // beside one known name is ignored.
    int kinds = 0;
    for (const char *name : {"solid", "gradient", "image"})
        kinds += obj.contains(QLatin1String(name)) ? 1 : 0;
    if (kinds != 1)
        return fail(QStringLiteral("Invalid number of keys found, expected one."));

    // Copies one string member out of the kind's inner object. A missing member and one of another
    // type both fail; an empty string is accepted.
    auto field = [](const QJsonValue &inner, const char *name, QString *out) {
        if (!inner.isObject())
            return false;
        const QJsonValue v = inner.toObject().value(QLatin1String(name));
        if (!v.isString())
            return false;
        *out = v.toString();
        return true;
    };
    // Filled step by step and returned only when complete, so a gradient with "top" but no
    // "bottom" never reaches the caller half read.
    CountdownBackground bg;
    if (obj.contains(QLatin1String("solid"))) {
        bg.kind = Kind::solid;
        if (!field(obj.value(QLatin1String("solid")), "hex", &bg.hex))
            return fail(QStringLiteral("No string value for \"hex\"."));
    } else if (obj.contains(QLatin1String("gradient"))) {
        bg.kind = Kind::gradient;
        const QJsonValue inner = obj.value(QLatin1String("gradient"));
        if (!field(inner, "top", &bg.top) || !field(inner, "bottom", &bg.bottom))
            return fail(QStringLiteral("No string values for \"top\" and \"bottom\"."));
    } else {
        bg.kind = Kind::image;
        if (!field(obj.value(QLatin1String("image")), "filename", &bg.filename))
            return fail(QStringLiteral("No string value for \"filename\"."));
    }
    return bg;
}

bool CountdownBackground::operator==(const CountdownBackground &o) const
{
    // Only the fields of the shared kind are compared below, so text left in another kind's fields
    // doesn't make two backgrounds differ.
    if (kind != o.kind)
        return false;
    switch (kind) {
    case Kind::solid: return hex == o.hex;
    case Kind::gradient: return top == o.top && bottom == o.bottom;
    case Kind::image: return filename == o.filename;
    }
    return false;
}

QString durationLabel(qint64 seconds)
{
    // Zero and negative durations read as "0 sec".
    const qint64 n = seconds < 1 ? 0 : seconds;
    // A full minute still counts in seconds: 60 gives "60 sec", 61 gives "1 min 1 sec", and 120
    // gives "2 min" with the zero remainder dropped.
    if (seconds <= 60)
        return formatText(Mivora::tr("%lld sec"), n);
    const qint64 m = n / 60;
    const qint64 r = n - 60 * m;
    QString text = formatText(Mivora::tr("%lld min"), m);
    if (r != 0)
        text += QLatin1Char(' ') + formatText(Mivora::tr("%lld sec"), r);
    return text;
}

QString compactDurationLabel(qint64 seconds)
{
    const qint64 n = seconds <= 0 ? 0 : seconds;
    // Same limits as durationLabel: 60 gives "60s", 120 gives "2m", and 90 gives "1m 30s". The
    // last case is a single pattern, so a translation can arrange both numbers.
    if (seconds <= 60)
        return formatText(Mivora::tr("%llds"), n);
    if (n % 60 == 0)
        return formatText(Mivora::tr("%lldm"), n / 60);
    return formatText(Mivora::tr("%lldm %llds"), n / 60, n % 60);
}

QString capitalizedFirstLetter(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return text;
    // Cutting at a grapheme boundary keeps a letter together with its combining accents, and a
    // surrogate pair whole, where taking one QChar could split them.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = finder.toNextBoundary();
    // The finder returns -1 when it finds no boundary; one code unit is then taken, so the text is
    // still split into two valid parts.
    if (end <= 0)
        end = 1;
    // Only the first part is changed, and the result may be longer than the input, since some
    // letters have an upper case of several characters.
    return locale.toUpper(text.left(end)) + text.mid(end);
}

// Uses the application's default locale, as a default-constructed QLocale stands for it.
QString capitalizedFirstLetter(const QString &text) { return capitalizedFirstLetter(text, QLocale()); }
