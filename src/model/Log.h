#pragma once

#include <QString>
#include <functional>

// Diagnostics go to the system log, one line per event. Callers write the
// whole line including its prefix ("[Mivora] area: ..." or "Mivora: ...").
namespace Log {
void line(const QString &text);

// Tests capture lines instead of sending them to syslog. Returns the previous sink.
using Sink = std::function<void(const QString &)>;
Sink setSink(Sink sink);
}  // namespace Log
