#include "platform/DisplayNumber.h"

#include <QScreen>

namespace {
quint32 fnv1a(const QByteArray &bytes)
{
    quint32 h = 2166136261u;
    for (const char c : bytes) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}
}  // namespace

quint32 displayNumber(const QString &manufacturer, const QString &model, const QString &serialNumber,
                      const QString &name)
{
    QByteArray key;
    if (!manufacturer.isEmpty() || !model.isEmpty() || !serialNumber.isEmpty()) {
        // Separated so that ("AB", "C") and ("A", "BC") differ.
        key = manufacturer.toUtf8() + '\x1f' + model.toUtf8() + '\x1f' + serialNumber.toUtf8();
    } else {
        key = name.toUtf8();
    }
    const quint32 h = fnv1a(key);
    return h == 0 ? 1u : h;
}

quint32 displayNumber(const QScreen *screen)
{
    if (!screen)
        return displayNumber({}, {}, {}, {});
    return displayNumber(screen->manufacturer(), screen->model(), screen->serialNumber(), screen->name());
}
