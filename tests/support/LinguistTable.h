#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>

// Reads a Qt Linguist (.ts) file, as the translation checks see it.
struct LinguistMessage {
    QString translation;
    bool finished = false;  // no "unfinished", "vanished" or "obsolete" mark
};

// The messages of a table by English source text; empty when unreadable.
inline std::map<QString, LinguistMessage> readLinguistTable(const QString &path, QString *error = nullptr)
{
    std::map<QString, LinguistMessage> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            source.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            LinguistMessage message;
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            out[source] = message;
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return out;
}

// The tables kept in the sources, by Qt's name ("de", "sr_Latn").
inline QStringList linguistTablesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("mivora_*.ts")}, QDir::Files, QDir::Name);
    for (QString &name : names)
        name = name.mid(7).chopped(3);
    return names;
}
