/*
 * Builds QColor values from packed numbers and from hex texts. Parsing and the choice by theme
 * both end in rgbColor, which splits the channels. The fixed colours at the end are function-local
 * statics, built on the first call and handed out by reference afterwards.
 */
#include "design/Colors.h"

#include "model/SettingsStore.h"

QColor rgbColor(quint32 rgb)
{
    return QColor::fromRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QColor adaptiveColor(quint32 dark, quint32 light)
{
    return rgbColor(isLightTheme() ? light : dark);
}

QColor withAlpha(QColor color, qreal opacity)
{
    // The opacity scales the alpha the colour already has: 0.5 applied to a half-transparent
    // colour leaves about 0.25.
    color.setAlphaF(float(color.alphaF() * qBound(0.0, opacity, 1.0)));
    return color;
}

std::optional<QColor> colorFromHex(const QString &text)
{
    QStringView digits = QStringView(text).trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    quint32 value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int nibble;
        if (u >= u'0' && u <= u'9')
            nibble = u - u'0';
        else if (u >= u'a' && u <= u'f')
            nibble = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            nibble = u - u'A' + 10;
        else
            return std::nullopt;
        // Eight digits fill the 32 bits exactly, so nothing is shifted out.
        value = (value << 4) | quint32(nibble);
    }
    if (digits.size() == 6)
        return rgbColor(value);
    // Alpha is the lowest byte here: 11223380 gives the colour 0x112233 with alpha 0x80, which is
    // 128.
    QColor color = rgbColor(value >> 8);
    color.setAlpha(int(value & 0xFF));
    return color;
}

namespace DesignColors {
#define MIVORA_FIXED_COLOR(name, rgb)              \
    const QColor &name()                           \
    {                                              \
        static const QColor color = rgbColor(rgb); \
        return color;                              \
    }
MIVORA_FIXED_COLOR(ivory, 0xF3F2EE)
MIVORA_FIXED_COLOR(muted, 0xA8A8B8)
MIVORA_FIXED_COLOR(card, 0x21222D)
MIVORA_FIXED_COLOR(hairline, 0x33354A)
MIVORA_FIXED_COLOR(indigo, 0x4549E0)
MIVORA_FIXED_COLOR(paper, 0xF1EFE8)
MIVORA_FIXED_COLOR(white, 0xFFFFFF)
#undef MIVORA_FIXED_COLOR
}  // namespace DesignColors
