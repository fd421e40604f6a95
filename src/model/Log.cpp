/*
 * Sends each line to the installed sink, or without one to syslog and, when the environment
 * variable is set, to stderr too.
 */
#include "model/Log.h"

#include <syslog.h>

#include <cstdio>
#include <cstdlib>

namespace {
Log::Sink &sink()
{
    static Log::Sink s;
    return s;
}
}  // namespace

void Log::line(const QString &text)
{
    if (const auto &s = sink()) {
        s(text);
        return;
    }
    static const bool opened = [] {
        openlog("mivora", LOG_PID, LOG_USER);
        return true;
    }();
    (void)opened;
    const QByteArray utf8 = text.toUtf8();
    // The fixed "%s" keeps percent signs in the text from being read as format directives.
    syslog(LOG_INFO, "%s", utf8.constData());
    static const bool mirror = qEnvironmentVariableIsSet("MIVORA_LOG_STDERR");
    if (mirror)
        std::fprintf(stderr, "%s\n", utf8.constData());
}

Log::Sink Log::setSink(Sink s)
{
    return std::exchange(sink(), std::move(s));
}
