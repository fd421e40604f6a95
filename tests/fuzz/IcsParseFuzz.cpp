// Feeds arbitrary bytes to the parser with the refresh window and the wider
// feed-test window; a crash, a sanitizer report or a hang is a finding.
#include "calendar/ICSParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTimeZone zone("Europe/Berlin");
    static const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
    const QByteArrayView body(reinterpret_cast<const char *>(data), qsizetype(size));
    ICSParser::parse(body, now.addSecs(-86400), now.addSecs(691200), QStringLiteral("sam@example.com"), zone);
    ICSParser::parse(body, now.addSecs(-604800), now.addSecs(5184000), std::nullopt, zone);
    return 0;
}
