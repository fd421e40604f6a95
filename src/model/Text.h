#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <type_traits>

// Every user-visible text is looked up with its English text as the key, in
// the one translation context "Mivora":  Mivora::tr("Default").
struct Mivora {
    Q_DECLARE_TR_FUNCTIONS(Mivora)
};

// Fills a looked-up format text with values. Understands %@, %d, %i, %u,
// %ld, %lld, %lu, %llu, %f with flags, width and precision (%02ld, %.1f),
// positional forms (%1$@, %2$lld) and %%. Never printf: a translated text
// with a wrong specifier cannot crash; an unknown or missing value is left out.
QString formatText(const QString &format, const QVariantList &values);

template <typename... Args>
    requires(!(sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, QVariantList> && ...)))
QString formatText(const QString &format, Args &&...values)
{
    return formatText(format, QVariantList{QVariant::fromValue(values)...});
}

// A text for a menu item or action as it stands: "&" would otherwise mark a
// mnemonic and vanish ("R&D" showing as "RD").
inline QString menuItemText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// A text for a one-line place: each run of line breaks (titles from feeds
// carry them) becomes one space, so nothing after the first break is lost.
QString oneLineText(const QString &text);
