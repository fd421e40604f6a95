// A browser session file, as any local program could leave it in the browser's
// profile folder.
#include "FuzzSupport.h"
#include "platform/ChromiumSessions.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::silenceLog();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const ChromiumSession::ParseResult result = ChromiumSession::parse(bytes);
    // A file read only in part must never show tabs: a later command may have closed them.
    if (result.error && !result.addresses.isEmpty())
        FuzzSupport::fail("addresses together with an error");
    return 0;
}
