// Meeting-link extraction on free text, as event descriptions and locations
// arrive in feeds. Long inputs matter: work that grows faster than the text
// shows up as a time-out.
#include "FuzzSupport.h"
#include "model/Meeting.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::silenceLog();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QUrl> links = Meeting::detectLinks(text);
    const auto chosen = Meeting::extractMeetingURL(text);
    if (chosen && !chosen->isValid())
        FuzzSupport::fail("an invalid link was chosen");
    if (chosen && links.isEmpty())
        FuzzSupport::fail("a link was chosen where none was detected");
    return 0;
}
