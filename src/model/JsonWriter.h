#pragma once

#include <QByteArray>
#include <QString>

// A compact JSON writer that keeps members in the order they are written
// (QJsonObject sorts them), for stored formats with a fixed member order.
class JsonWriter {
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(const char *name);
    JsonWriter &value(const QString &text);
    JsonWriter &value(bool b);
    JsonWriter &value(qint64 n);
    JsonWriter &value(int n) { return value(qint64(n)); }
    // Shortest text that reads back as the same double; non-finite numbers are written as null.
    JsonWriter &value(double d);
    JsonWriter &null();

    const QByteArray &bytes() const { return out_; }

private:
    void separator();
    QByteArray out_;
    bool needComma_ = false;
};
