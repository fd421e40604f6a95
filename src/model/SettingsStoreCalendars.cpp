/*
 * Keeps the calendar addresses, their names and the dismissed meetings in memory and mirrors them
 * to the preferences. The load functions fill the members from stored values and check the stored
 * types before using them; the mutators change memory, publish the setting and then write it.
 * Addresses and names meet through calendarKey, whose text is both the list entry and the key of
 * the name map. The keychain migration has to run before loadCalendarURLs, because it puts the old
 * single address under the preferences key that the load falls back to.
 */
#include "model/AppIdentity.h"
#include "model/Log.h"
#include "model/SettingsStore.h"

#include <QTextBoundaryFinder>

// The calendar list, feed names, dismissed meetings and the legacy keychain item.

namespace {
const QString kListKey = QStringLiteral("mivora.calendarURLs");
// Serves twice: as the preferences key of the old single address and as its account name in the
// keychain.
const QString kLegacyKey = QStringLiteral("mivora.calendarURL");
const QString kNamesKey = QStringLiteral("mivora.calendarNames");
const QString kDismissedKey = QStringLiteral("mivora.dismissedMeetings");
constexpr int kMaxNameCharacters = 60;

std::optional<QUrl> parseURL(const QString &text)
{
    // Strict mode turns malformed text into an invalid QUrl instead of repairing it, so such text
    // ends as nullopt.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

// The first n user-perceived characters, so a cut never splits an emoji or accent.
QString firstCharacters(const QString &text, int n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (count < n && finder.toNextBoundary() != -1)
        ++count;
    // The loop ends early when the text has fewer than n characters, and the text comes back
    // whole. With exactly n the finder stands at the end of the text, so left() returns all of it
    // as well.
    if (count < n || finder.position() < 0)
        return text;
    return text.left(finder.position());
}

// The values stay QDateTime inside the variants; loadDismissedMeetings rejects the stored map if
// it finds another type.
QVariantMap datesToVariant(const QHash<QString, QDateTime> &map)
{
    QVariantMap out;
    for (auto it = map.begin(); it != map.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// Strictly later: an entry that equals moment is dropped.
QHash<QString, QDateTime> laterThan(const QHash<QString, QDateTime> &map, const QDateTime &moment)
{
    QHash<QString, QDateTime> kept;
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.value() > moment)
            kept.insert(it.key(), it.value());
    return kept;
}
}  // namespace

// Full encoding gives text that parseURL can read back in strict mode. Changing this form would
// cut stored names off from their calendars.
QString SettingsStore::calendarKey(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }

QString SettingsStore::legacyCalendarURLAccount() { return kLegacyKey; }

// ---- Start-up -------------------------------------------------------------

void SettingsStore::migrateCalendarURLFromKeychain()
{
    Preferences &prefs = defaults();
    // An address already in the preferences wins, and the keychain is then not read at all.
    if (prefs.stringValue(kLegacyKey) || !keychain())
        return;
    const QString service = QString::fromLatin1(AppIdentity::applicationId);
    const auto address = keychain()->readPassword(service, kLegacyKey);
    if (!address)
        return;
    // On the disk first, so a failed delete can never lose the address; kept in the
    // keychain while the preferences cannot be written.
    prefs.setValue(kLegacyKey, *address);
    // Flushed before asking for the outcome, so the answer covers the value just set and the
    // keychain copy goes only after a successful write.
    prefs.flush();
    if (prefs.lastWriteSucceeded())
        keychain()->deletePassword(service, kLegacyKey);
}

// A well-formed stored list is final, even an empty one: the legacy address is not consulted then.
// If neither source gives an address, the member keeps what it held.
void SettingsStore::loadCalendarURLs()
{
    Preferences &prefs = defaults();
    const QVariant stored = prefs.value(kListKey);
    if (stored.typeId() == QMetaType::QVariantList) {
        const QVariantList list = stored.toList();
        // One element that is not text discards the whole list and leads to the legacy address,
        // whereas a text that does not parse is just skipped below.
        const bool allTexts = std::all_of(list.begin(), list.end(),
                                          [](const QVariant &v) { return v.typeId() == QMetaType::QString; });
        if (allTexts) {
            calendarURLs_.clear();
            for (const QVariant &v : list)
                if (auto url = parseURL(v.toString()))
                    calendarURLs_.append(*url);
            return;
        }
    }
    const auto legacy = prefs.stringValue(kLegacyKey);
    const auto url = legacy ? parseURL(*legacy) : std::nullopt;
    if (!url)
        return;
    calendarURLs_ = {*url};
    // Writes the address in list form and removes the legacy key, so the next load takes the list
    // branch.
    saveCalendarURLs();
}

void SettingsStore::loadCalendarNames()
{
    calendarNames_.clear();
    const QVariant stored = defaults().value(kNamesKey);
    if (stored.typeId() != QMetaType::QVariantMap)
        return;
    const QVariantMap map = stored.toMap();
    // Collected apart from the member, so a value of the wrong type halfway through leaves no
    // names rather than some of them.
    QHash<QString, QString> names;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return;
        names.insert(it.key(), it.value().toString());
    }
    calendarNames_ = std::move(names);
}

void SettingsStore::loadDismissedMeetings()
{
    QHash<QString, QDateTime> loaded;
    const QVariant stored = defaults().value(kDismissedKey);
    // A missing value gives an invalid QVariant and counts as an empty start, not as unreadable.
    bool unreadable = stored.isValid() && stored.typeId() != QMetaType::QVariantMap;
    if (stored.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = stored.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it.value().typeId() != QMetaType::QDateTime) {
                // All or nothing: entries read before the bad one are dropped too.
                loaded.clear();
                unreadable = true;
                break;
            }
            loaded.insert(it.key(), it.value().toDateTime());
        }
    }
    if (unreadable)
        Log::line(QStringLiteral("[Mivora] settings: stored dismissed meetings unreadable; starting with none"));
    // Kept aside before the write below replaces it.
    keepUnreadableValue(kDismissedKey, &unreadable);
    // Meetings that began while the application was not running fall out here, and the shortened
    // map is written back at once.
    dismissedMeetings_ = laterThan(loaded, clock().now());
    defaults().setValue(kDismissedKey, datesToVariant(dismissedMeetings_));
}

// ---- Calendar list ----------------------------------------------------------

bool SettingsStore::addCalendar(const QUrl &url, const std::optional<QString> &name)
{
    if (calendarURLs_.contains(url))
        return false;
    // Lives to the end of the function, so the writes of the list and of the name both fall inside
    // it.
    Preferences::Batch batch(defaults());
    calendarURLs_.append(url);
    publish(Setting::calendarURLs);
    saveCalendarURLs();
    if (name)
        setCalendarName(name, url);
    return true;
}

// No name and an empty name both mean removal. Nothing is published or written when the stored
// state would stay the same.
void SettingsStore::setCalendarName(const std::optional<QString> &name, const QUrl &url)
{
    const QString k = calendarKey(url);
    if (name && !name->isEmpty()) {
        // Cut before comparing: a 70-character name whose first 60 characters are already stored
        // counts as unchanged.
        const QString cut = firstCharacters(*name, kMaxNameCharacters);
        const auto it = calendarNames_.constFind(k);
        if (it != calendarNames_.constEnd() && *it == cut)
            return;
        calendarNames_.insert(k, cut);
    } else if (!calendarNames_.remove(k)) {
        // remove() returned false, so there was no name to clear.
        return;
    }
    publish(Setting::calendarNames);
    saveCalendarNames();
}

void SettingsStore::removeCalendar(const QUrl &url)
{
    if (!calendarURLs_.contains(url))
        return;
    Preferences::Batch batch(defaults());
    calendarURLs_.removeAll(url);
    publish(Setting::calendarURLs);
    saveCalendarURLs();
    // The name goes with the address; otherwise adding the same address later would bring the old
    // name back.
    if (calendarNames_.remove(calendarKey(url))) {
        publish(Setting::calendarNames);
        saveCalendarNames();
    }
}

// Names are stored untrimmed and trimmed on reading, so a name of blanks alone is reported as no
// name.
std::optional<QString> SettingsStore::calendarName(const QUrl &url) const
{
    const auto it = calendarNames_.constFind(calendarKey(url));
    if (it == calendarNames_.constEnd())
        return std::nullopt;
    const QString trimmed = it->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

void SettingsStore::saveCalendarURLs()
{
    Preferences::Batch batch(defaults());
    QVariantList texts;
    for (const QUrl &url : calendarURLs_)
        texts.append(calendarKey(url));
    // Written before the legacy key is removed. An empty list is stored as well, and its presence
    // stops loadCalendarURLs from returning to a legacy address.
    defaults().setValue(kListKey, texts);
    if (!calendarURLs_.isEmpty())
        defaults().remove(kLegacyKey);
}

void SettingsStore::saveCalendarNames()
{
    QVariantMap map;
    for (auto it = calendarNames_.begin(); it != calendarNames_.end(); ++it)
        map.insert(it.key(), it.value());
    defaults().setValue(kNamesKey, map);
}

// ---- Dismissed meetings -----------------------------------------------------

void SettingsStore::dismissMeeting(const Meeting &meeting)
{
    // The start is compared too: a meeting moved to another time under the same id replaces the
    // old entry.
    const auto it = dismissedMeetings_.constFind(meeting.id);
    if (it != dismissedMeetings_.constEnd() && *it == meeting.start)
        return;
    dismissedMeetings_.insert(meeting.id, meeting.start);
    saveDismissedMeetings();
}

void SettingsStore::saveDismissedMeetings()
{
    // Pruned before publishing, so observers and the stored map see the same entries. A dismissed
    // meeting that has already started is dropped again here.
    dismissedMeetings_ = laterThan(dismissedMeetings_, clock().now());
    publish(Setting::dismissedMeetings);
    defaults().setValue(kDismissedKey, datesToVariant(dismissedMeetings_));
}

void SettingsStore::pruneDismissedMeetings(const QDateTime &moment)
{
    QHash<QString, QDateTime> kept = laterThan(dismissedMeetings_, moment);
    // laterThan can only leave entries out, so an equal size means an equal map.
    if (kept.size() == dismissedMeetings_.size())
        return;
    dismissedMeetings_ = std::move(kept);
    publish(Setting::dismissedMeetings);
    defaults().setValue(kDismissedKey, datesToVariant(dismissedMeetings_));
}
