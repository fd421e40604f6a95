#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// Enumerations whose text value is their case name. Each specialises
// EnumText<E> with a `cases` table in declaration order.
template <typename E>
struct EnumText;

template <typename E>
QString toText(E value)
{
    for (const auto &[v, name] : EnumText<E>::cases)
        if (v == value)
            return QString::fromLatin1(name);
    return {};
}

// Exact, case-sensitive match; no case for any other text.
template <typename E>
std::optional<E> fromText(const QString &text)
{
    for (const auto &[v, name] : EnumText<E>::cases)
        if (text == QLatin1String(name))
            return v;
    return std::nullopt;
}

template <typename E>
QList<E> allCases()
{
    QList<E> out;
    for (const auto &entry : EnumText<E>::cases)
        out.append(entry.first);
    return out;
}

#define MIVORA_ENUM_TEXT(E, N) \
    template <>                 \
    struct EnumText<E> {        \
        static const std::array<std::pair<E, const char *>, N> cases; \
    };
