#pragma once

#include <QString>
#include <QtGlobal>

class QScreen;

// A screen's display number: a stable 32-bit FNV-1a hash of manufacturer,
// model and serial number, or of the screen's name when those are all empty;
// never 0. The countdown and the screen picker use the same numbers.
quint32 displayNumber(const QString &manufacturer, const QString &model, const QString &serialNumber,
                      const QString &name);
// The same hash with the connector name added, for identical monitors.
quint32 displayNumberWithConnector(const QString &manufacturer, const QString &model, const QString &serialNumber,
                                   const QString &name);
// A connected screen's number. Two identical monitors without serial numbers
// would share one; only then the connector name tells them apart, so a
// monitor keeps its number while it has no twin.
quint32 displayNumber(const QScreen *screen);
