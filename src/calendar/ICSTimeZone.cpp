/*
 * Converts between wall-clock times and UTC for one time zone, which is described by the feed
 * itself, taken from the system, or plain UTC. Local times enter as a Julian day plus seconds,
 * become seconds since the Unix epoch as if they were UTC, and then lose the offset in force. Feed
 * and system zones look that offset up in tables built on first use, one for each stretch of
 * kStretch seconds, so lookups change cached state even through const methods.
 */
#include "calendar/ICSParserPrivate.h"

#include "model/WallTime.h"

#include <algorithm>

using namespace IcsDetail;

namespace {
// Transitions are gathered per stretch of this many seconds, with the
// stretch before it and some years of look-back for the offset in force.
constexpr qint64 kStretch = 366 * kDaySecs;
constexpr qint64 kLookBack = 3 * kStretch;

// Rounds towards minus infinity for a positive b, so times before 1970 land in the right second,
// day or stretch: floorDiv(-1, 1000) is -1 where plain division gives 0.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

// An invalid system zone is read as UTC.
Zone::Zone(QTimeZone system) : system_(std::move(system)), utc_(!system_.isValid() || system_ == QTimeZone::utc()) {}
Zone::Zone(std::unique_ptr<FeedZone> defined) : defined_(std::move(defined)) {}
Zone::~Zone() = default;

qint64 Zone::toUtcMs(qint64 day, int secs) const
{
    const qint64 wall = (day - kUnixEpochJulianDay) * kDaySecs + secs;
    if (defined_)
        return defined_->toUtcSecs(wall) * 1000;
    if (utc_)
        return wall * 1000;
    // The offset depends on the UTC time still being sought, so the conversion gets a lookup to
    // call, not a number.
    return WallTime::utcSeconds(wall, [this](qint64 utc) { return systemOffsetAt(utc); }) * 1000;
}

qint64 Zone::dayOf(qint64 utcMs) const
{
    const qint64 secs = floorDiv(utcMs, 1000);
    return kUnixEpochJulianDay + floorDiv(secs + offsetAt(secs), kDaySecs);
}

int Zone::offsetAt(qint64 utcSecs) const
{
    if (defined_)
        return defined_->offsetAt(utcSecs);
    return utc_ ? 0 : systemOffsetAt(utcSecs);
}

int Zone::systemOffsetAt(qint64 utcSecs) const
{
    const qint64 stretch = floorDiv(utcSecs, kStretch);
    if (!lastTable_ || stretch != lastStretch_) {
        auto found = tables_.find(stretch);
        if (found == tables_.end()) {
            const qint64 from = stretch * kStretch;
            const qint64 to = from + kStretch;
            const QDateTime start = QDateTime::fromSecsSinceEpoch(from, Qt::UTC);
            // The first entry sits at the stretch's start, so the backward walk below ends there
            // at the latest. Its offset already includes a transition at exactly that second.
            Table table{{from, system_.offsetFromUtc(start)}};
            for (const QTimeZone::OffsetData &t : system_.transitions(start, QDateTime::fromSecsSinceEpoch(to, Qt::UTC))) {
                const qint64 at = floorDiv(t.atUtc.toMSecsSinceEpoch(), 1000);
                if (at > from && at < to)
                    table.emplace_back(at, t.offsetFromUtc);
            }
            found = tables_.emplace(stretch, std::move(table)).first;
        }
        lastStretch_ = stretch;
        // Points into tables_, so entries must stay where they are as more are added.
        lastTable_ = &found->second;
    }
    const Table &table = *lastTable_;
    // Few entries: a year holds two changes at most in nearly every zone.
    auto it = table.end() - 1;
    while (it->first > utcSecs)
        --it;
    return it->second;
}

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
    // The window runs from four stretches before this one to its end, so a yearly rule's latest
    // earlier onset falls inside. For stretch 0 that is day -1464 to day 366.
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
    // offsetAt searches by time, so order matters. Of two onsets at the same second the larger
    // offset sorts last and wins.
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
