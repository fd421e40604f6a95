/*
 * Builds JSON text by appending to one byte buffer, with a single flag deciding where commas go. A
 * finished value or a closing bracket sets the flag; the next item's separator() writes the comma
 * and clears it. So beginObject().key("a").value(1).key("b") yields {"a":1,"b": with no look back
 * at the buffer. Nesting isn't tracked: callers must pair begin with end and give each key one
 * value.
 */
#include "model/JsonWriter.h"

#include <QList>
#include <charconv>
#include <cmath>

void JsonWriter::separator()
{
    if (needComma_)
        out_ += ',';
    needComma_ = false;
}

JsonWriter &JsonWriter::beginObject()
{
    separator();
    out_ += '{';
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separator();
    out_ += '[';
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    out_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::key(const char *name)
{
    // Going through value() gives the name the same escaping and any comma due; the flag it sets
    // is cleared below, or a comma would follow the colon.
    value(QString::fromUtf8(name));
    out_ += ':';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::value(const QString &text)
{
    separator();
    out_ += '"';
    for (const char32_t cp : text.toUcs4()) {
        switch (cp) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
            if (cp < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(cp));
                out_ += buf;
            } else {
                out_ += QString::fromUcs4(&cp, 1).toUtf8();
            }
        }
    }
    out_ += '"';
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::value(bool b)
{
    separator();
    out_ += b ? "true" : "false";
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::value(qint64 n)
{
    separator();
    out_ += QByteArray::number(n);
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::value(double d)
{
    // JSON has no NaN or infinity. This comes before separator() because null() calls it itself.
    if (!std::isfinite(d))
        return null();
    separator();
    // Plain decimals for the usual range (760000000, not 7.6e+08), exponents only far outside it.
    char buf[64];
    const double magnitude = std::fabs(d);
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
    const auto res = plain ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, res.ptr - buf);
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::null()
{
    separator();
    out_ += "null";
    needComma_ = true;
    return *this;
}
