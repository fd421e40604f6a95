/*
 * Turns a screen's identity into a number that stays the same from run to run, by hashing text and
 * not the order of the screens. The screen overload first computes the plain number, compares it
 * with that of the other connected screens and adds the connector name only on a clash. Changing
 * the key layout or the hash changes the number of existing screens.
 */
#include "platform/DisplayNumber.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
quint32 fnv1a(const QByteArray &bytes)
{
    quint32 h = 2166136261u;
    for (const char c : bytes) {
        // The cast keeps bytes above 127 from being sign-extended; the product wraps modulo 2^32,
        // as FNV-1a expects.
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
    // A hash of 0 becomes 1, which keeps 0 free.
    return h == 0 ? 1u : h;
}

quint32 displayNumberWithConnector(const QString &manufacturer, const QString &model, const QString &serialNumber,
                                   const QString &name)
{
    // Without identity fields the name is already the whole key, so adding it again would only
    // change the number.
    if (manufacturer.isEmpty() && model.isEmpty() && serialNumber.isEmpty())
        return displayNumber({}, {}, {}, name);
    return displayNumber(manufacturer, model, serialNumber + QChar(0x1f) + name, {});
}

quint32 displayNumber(const QScreen *screen)
{
    if (!screen)
        return displayNumber({}, {}, {}, {});
    const auto base = [](const QScreen *s) {
        return displayNumber(s->manufacturer(), s->model(), s->serialNumber(), s->name());
    };
    const quint32 own = base(screen);
    for (const QScreen *other : QGuiApplication::screens())
        if (other != screen && base(other) == own)
            return displayNumberWithConnector(screen->manufacturer(), screen->model(), screen->serialNumber(),
                                              screen->name());
    return own;
}
