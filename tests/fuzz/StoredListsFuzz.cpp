// The stored reminders and sleep schedule (the first byte picks which). A value
// that decodes encodes to a form that decodes to the same value and encodes to
// the same bytes again; working out the next occurrence of what was read never
// crashes.
#include "FuzzSupport.h"
#include "model/Reminder.h"
#include "model/SleepSchedule.h"

#include <cstddef>
#include <cstdint>

namespace {
const QTimeZone &zone()
{
    static const QTimeZone z("Europe/Berlin");
    return z;
}
const QDateTime kNow(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);  // the night the clocks go forward

void reminders(const QByteArray &bytes)
{
    const auto list = Reminder::decodeList(bytes);
    if (!list)
        return;
    const QByteArray encoded = Reminder::encodeList(*list);
    const auto again = Reminder::decodeList(encoded);
    if (!again)
        FuzzSupport::fail("encoded reminders do not decode");
    if (*again != *list)
        FuzzSupport::fail("reminders change through encode and decode");
    if (Reminder::encodeList(*again) != encoded)
        FuzzSupport::fail("reminders encode differently the second time");
    for (const Reminder &r : *list)
        (void)r.nextOccurrence(kNow, zone());
}

void sleepSchedule(const QByteArray &bytes)
{
    const auto schedule = SleepSchedule::fromJson(bytes, kNow, zone());
    if (!schedule)
        return;
    const QByteArray encoded = schedule->toJson();
    const auto again = SleepSchedule::fromJson(encoded, kNow, zone());
    if (!again)
        FuzzSupport::fail("an encoded schedule does not decode");
    if (*again != *schedule)
        FuzzSupport::fail("a schedule changes through encode and decode");
    if (again->toJson() != encoded)
        FuzzSupport::fail("a schedule encodes differently the second time");
    for (int hours = 0; hours < 48; hours += 7)
        (void)schedule->activeUntil(kNow.addSecs(hours * 3600), zone());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::silenceLog();
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1)
        sleepSchedule(bytes);
    else
        reminders(bytes);
    return 0;
}
