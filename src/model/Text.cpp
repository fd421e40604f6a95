/*
 * Fills format texts with values and folds line breaks into spaces, without any state kept between
 * calls. A format is scanned once from left to right: each specifier picks a value, the value
 * becomes text, and that text is padded and appended. Inserted text is not scanned again, so a
 * percent sign inside a value stays plain text. Folding line breaks is a separate pass that works
 * on its own.
 */
#include "model/Text.h"

#include <algorithm>

namespace {
// The signed form falls back to a double and cuts off the fraction, so the text "2.5" gives "2".
// The unsigned form has no such fallback. A value that cannot be read gives an empty text.
QString integerText(const QVariant &v, bool isUnsigned)
{
    bool ok = false;
    if (isUnsigned) {
        const qulonglong u = v.toULongLong(&ok);
        return ok ? QString::number(u) : QString();
    }
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return QString::number(n);
    const double d = v.toDouble(&ok);
    return ok ? QString::number(qlonglong(d)) : QString();
}

// The width is a minimum, so a longer body is never cut. Left alignment is tested first and
// therefore wins over zero padding.
QString pad(QString body, int width, bool zero, bool left)
{
    if (width <= body.size())
        return body;
    const int fill = width - int(body.size());
    if (left)
        return body + QString(fill, QLatin1Char(' '));
    if (zero) {
        // Zeros belong between the sign and the digits: "-5" at width 4 becomes "-005". The fill
        // was counted with the sign still in the body, so the total stays right.
        const bool negative = body.startsWith(QLatin1Char('-'));
        if (negative)
            body.remove(0, 1);
        return (negative ? QStringLiteral("-") : QString()) + QString(fill, QLatin1Char('0')) + body;
    }
    return QString(fill, QLatin1Char(' ')) + body;
}
}  // namespace

QString formatText(const QString &format, const QVariantList &values)
{
    QString out;
    out.reserve(format.size() + 16);
    int nextValue = 0;
    const int n = int(format.size());
    int i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        // Kept so that an unknown or unfinished specifier can be copied out exactly as written.
        const int startOfSpec = i;
        ++i;
        if (i < n && format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // Optional position "N$".
        int position = -1;
        // Looks ahead with j and leaves i alone until a "$" confirms a position. In "%02ld" the
        // digits are followed by "l", so they are read again below as flag and width; in "%2$lld"
        // the position becomes index 1. The bound on number keeps it from overflowing.
        int j = i;
        int number = 0;
        while (j < n && format[j].isDigit() && number < 100000)
            number = number * 10 + format[j++].digitValue();
        if (j > i && j < n && format[j] == QLatin1Char('$')) {
            position = number - 1;
            i = j + 1;
        }
        bool zero = false, left = false;
        while (i < n && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('-'))) {
            (format[i] == QLatin1Char('0') ? zero : left) = true;
            ++i;
        }
        int width = 0;
        while (i < n && format[i].isDigit() && width < 1000)
            width = width * 10 + format[i++].digitValue();
        // -1 means that no precision was given, which %f turns into 6 decimals; a bare "." means
        // 0.
        int precision = -1;
        if (i < n && format[i] == QLatin1Char('.')) {
            ++i;
            precision = 0;
            while (i < n && format[i].isDigit() && precision < 100)
                precision = precision * 10 + format[i++].digitValue();
        }
        // Length modifiers are skipped because the QVariant already knows its own type.
        while (i < n && (format[i] == QLatin1Char('l') || format[i] == QLatin1Char('h') || format[i] == QLatin1Char('q')))
            ++i;
        // A format that ends inside a specifier, such as "100%", keeps those characters.
        if (i >= n) {
            out += format.mid(startOfSpec);
            break;
        }
        const QChar conv = format[i++];
        // A positional specifier does not advance the counter, so later plain ones continue where
        // the last plain one stopped.
        const int index = position >= 0 ? position : nextValue++;
        const QVariant value = index >= 0 && index < values.size() ? values[index] : QVariant();
        QString body;
        switch (conv.unicode()) {
        case '@':
            body = value.toString();
            break;
        case 'd':
        case 'i':
            body = value.isValid() ? integerText(value, false) : QString();
            break;
        case 'u':
            body = value.isValid() ? integerText(value, true) : QString();
            break;
        case 'f':
            body = value.isValid() ? QString::number(value.toDouble(), 'f', precision < 0 ? 6 : precision) : QString();
            break;
        default:
            // Not a specifier we know: keep the text as it stands.
            out += format.mid(startOfSpec, i - startOfSpec);
            // An unknown specifier uses up no value, so the next plain one still gets it.
            if (position < 0)
                --nextValue;
            continue;
        }
        out += pad(body, width, zero, left);
    }
    return out;
}

QString oneLineText(const QString &text)
{
    const auto isBreak = [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\v') ||
               c == QLatin1Char('\f') || c == QChar(0x85) || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    // Text without breaks, the common case, is returned without building a new string.
    if (std::none_of(text.begin(), text.end(), isBreak))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i])) {
            out += text[i];
            continue;
        }
        // Stops on the last break of the run, and the loop's ++i then moves past it: "a\r\nb"
        // becomes "a b".
        while (i + 1 < text.size() && isBreak(text[i + 1]))
            ++i;
        out += QLatin1Char(' ');
    }
    return out;
}
