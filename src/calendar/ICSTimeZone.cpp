#include "calendar/ICSParserPrivate.h"

#include "model/WallTime.h"

#include <algorithm>

using namespace IcsDetail;

namespace {
// Transitions are gathered per stretch of this many seconds, with the
// stretch before it and some years of look-back for the offset in force.
constexpr qint64 kStretch = 366 * kDaySecs;
constexpr qint64 kLookBack = 3 * kStretch;

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

FeedZone::FeedZone(std::vector<Observance> observances, qint64 *budget)
    : observances_(std::move(observances)), budget_(budget)
{
}

qint64 FeedZone::toUtcSecs(qint64 wallSecs) const
{
    return WallTime::utcSeconds(wallSecs, [this](qint64 utc) { return offsetAt(utc); });
}

const FeedZone::Table &FeedZone::tableFor(qint64 utcSecs) const
{
    const qint64 stretch = floorDiv(utcSecs, kStretch);
    const auto found = tables_.find(stretch);
    if (found != tables_.end())
        return found->second;
    const qint64 from = (stretch - 1) * kStretch - kLookBack;
    const qint64 to = (stretch + 1) * kStretch;
    Table table;
    std::vector<qint64> onsets;
    for (const Observance &o : observances_) {
        onsets.clear();
        // The first onset counts wherever it lies: it may be the only one.
        onsets.push_back((o.startDay - kUnixEpochJulianDay) * kDaySecs + o.startSecs - o.offsetFrom);
        if (!o.rrule.isEmpty())
            fixedOffsetOccurrences(o.rrule, o.startDay, o.startSecs, o.offsetFrom, from, to, *budget_, onsets);
        for (qint64 t : o.onsets)
            if (t >= from && t <= to)
                onsets.push_back(t);
        for (qint64 t : onsets)
            table.emplace_back(t, o.offsetTo);
    }
    std::sort(table.begin(), table.end());
    return tables_.emplace(stretch, std::move(table)).first->second;
}

int FeedZone::offsetAt(qint64 utcSecs) const
{
    const Table &table = tableFor(utcSecs);
    const auto after = std::upper_bound(table.begin(), table.end(), utcSecs,
                                        [](qint64 t, const std::pair<qint64, int> &e) { return t < e.first; });
    if (after != table.begin())
        return std::prev(after)->second;
    // Before every onset: the offset the earliest one moves away from.
    const auto first = std::min_element(observances_.begin(), observances_.end(), [](const auto &a, const auto &b) {
        return std::pair(a.startDay, a.startSecs) < std::pair(b.startDay, b.startSecs);
    });
    return first == observances_.end() ? 0 : first->offsetFrom;
}
