#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <optional>

// Reading stored JSON: a failure gives nothing and, when asked, the reason.
inline std::nullopt_t jsonFailure(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

inline std::optional<QJsonDocument> parseJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError{};
    QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return jsonFailure(error, parseError.errorString());
    return doc;
}
