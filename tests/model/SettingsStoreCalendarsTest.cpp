/*
 * Checks how SettingsStore keeps calendar addresses, calendar names and dismissed meetings, and
 * how it takes over an address stored under an older key in the preferences or the keychain. The
 * tests first put raw values into preferences or a fake keychain, then start a store, so that
 * loading and migration run during construction. They compare what the store reports with what it
 * wrote back, and a signal spy shows whether a call announced a change. Preferences, keychain and
 * clock belong to the fixture and not to the store, so a second start on the same fixture acts as
 * a restart.
 */
#include "model/AppIdentity.h"
#include "model/KeychainReadAhead.h"
#include "model/Log.h"
#include "model/SettingsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <map>
#include <thread>

namespace {
const QString kList = QStringLiteral("mivora.calendarURLs");
const QString kLegacy = QStringLiteral("mivora.calendarURL");
const QString kNames = QStringLiteral("mivora.calendarNames");
const QString kDismissed = QStringLiteral("mivora.dismissedMeetings");

// Stands in for the system keychain with a map keyed by service and account. It also records how
// it was called, because several tests must prove that a read or delete did not happen, or
// happened on a particular thread.
class FakeKeychain final : public Keychain {
public:
    std::map<std::pair<QString, QString>, QString> items;
    // Counts calls, including those for an absent item, so zero means that delete was not called
    // at all.
    int deletes = 0;
    // Gets one entry per read, hit or miss: the size gives the number of reads and the ids tell
    // which threads made them.
    std::vector<std::thread::id> readers;
    std::optional<QString> readPassword(const QString &service, const QString &account) override
    {
        readers.push_back(std::this_thread::get_id());
        const auto it = items.find({service, account});
        if (it == items.end())
            return std::nullopt;
        return it->second;
    }
    bool deletePassword(const QString &service, const QString &account) override
    {
        ++deletes;
        items.erase({service, account});
        return true;
    }
};

// Owns what must outlast a store. Preferences and keychain are shared with the store, but the
// clock is handed over as a plain pointer, so the fixture has to be declared before the stores
// started from it.
struct Fixture {
    std::shared_ptr<Preferences> prefs = std::make_shared<Preferences>();
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    FakeClock clock;

    Fixture() { prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true); }

    // Can be called more than once. A later store loads whatever an earlier one left in the same
    // preferences and keychain, at the clock's current time.
    std::unique_ptr<SettingsStore> start()
    {
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        deps.keychain = keychain;
        return std::make_unique<SettingsStore>(std::move(deps));
    }
};

QUrl url(const char *text) { return QUrl(QString::fromLatin1(text)); }

// The meeting lasts 1800 seconds, half an hour. Only the id and the times are filled in, which is
// enough for the dismissal tests.
Meeting meetingAt(const QString &id, const QDateTime &start)
{
    Meeting m;
    m.id = id;
    m.start = start;
    m.end = start.addSecs(1800);
    return m;
}
}  // namespace

TEST(SettingsStoreCalendars, AddRenameRemoveKeepListAndNamesInStep)
{
    Fixture f;
    auto s = f.start();
    QSignalSpy spy(s.get(), &SettingsStore::changed);
    const QUrl a = url("https://cal.example.com/a.ics");
    const QUrl b = url("webcal://cal.example.com/b.ics");

    EXPECT_TRUE(s->addCalendar(a, QString()));  // an empty name stores none
    // A name of 75 letters is accepted, not refused, and shortened to 60, as the lookup by
    // calendar key shows below.
    EXPECT_TRUE(s->addCalendar(b, QString(75, QLatin1Char('x'))));
    // A duplicate address is refused as a whole: the list keeps its order and the name "Work"
    // passed along with it is not stored either.
    EXPECT_FALSE(s->addCalendar(a, QStringLiteral("Work")));
    EXPECT_EQ(s->calendarURLs(), (QList<QUrl>{a, b}));
    EXPECT_FALSE(s->calendarName(a));
    EXPECT_EQ(s->calendarNames().value(SettingsStore::calendarKey(b)), QString(60, QLatin1Char('x')));
    // Addresses are stored as plain strings in the order they were added, and the webcal scheme is
    // kept rather than turned into https.
    EXPECT_EQ(f.prefs->value(kList).toList(),
              (QVariantList{QStringLiteral("https://cal.example.com/a.ics"), QStringLiteral("webcal://cal.example.com/b.ics")}));
    // Only b has a name at this point. A calendar without one has no entry in the map, not an
    // empty string.
    EXPECT_EQ(f.prefs->value(kNames).toMap().size(), 1);

    // Display names are trimmed; blank ones show as none.
    s->setCalendarName(QStringLiteral("   "), a);
    EXPECT_FALSE(s->calendarName(a));
    s->setCalendarName(QStringLiteral("Team\n"), a);
    EXPECT_EQ(s->calendarName(a), QStringLiteral("Team"));

    // The same name again announces nothing.
    spy.clear();
    s->setCalendarName(QStringLiteral("Team\n"), a);
    EXPECT_EQ(spy.count(), 0);

    // Removing drops the URL and its name; an unlisted URL changes nothing.
    s->removeCalendar(a);
    EXPECT_EQ(s->calendarURLs(), QList<QUrl>{b});
    EXPECT_FALSE(f.prefs->value(kNames).toMap().contains(SettingsStore::calendarKey(a)));
    spy.clear();
    s->removeCalendar(url("https://other.example.com/x.ics"));
    EXPECT_EQ(spy.count(), 0);

    // Everything survives a restart.
    auto again = f.start();
    // The first store is still alive here, so this also shows that the changes were in the
    // preferences without waiting for its destruction.
    EXPECT_EQ(again->calendarURLs(), QList<QUrl>{b});
    EXPECT_EQ(again->calendarNames(), s->calendarNames());
}

TEST(SettingsStoreCalendars, NamesAreCutAtUserPerceivedCharacters)
{
    Fixture f;
    auto s = f.start();
    const QUrl a = url("https://cal.example.com/a.ics");
    // 59 letters, then a family emoji (one character of several code points), then more.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    // The emoji is three code points and two joiners, 8 UTF-16 units. With the 59 letters that
    // makes 67 units but only 60 characters, so it must survive whole while "tail" goes. Counting
    // units instead would cut through the emoji. The address was not added to the list first, so a
    // name can be stored without it.
    s->setCalendarName(QString(59, QLatin1Char('a')) + family + QStringLiteral("tail"), a);
    EXPECT_EQ(s->calendarNames().value(SettingsStore::calendarKey(a)), QString(59, QLatin1Char('a')) + family);
}

TEST(SettingsStoreCalendars, LoadingTheListAndTheLegacyAddress)
{
    struct Case {
        const char *what;
        QVariant list;    // invalid: no key
        QVariant legacy;  // invalid: no key
        QStringList expected;
        // Says whether the old key is still present after the start. It is also false where the
        // row never set that key.
        bool legacyStays;
    };
    // An empty QVariantList is still a valid QVariant, so the second row stores a list with no
    // entries, which differs from having no list at all. That keeps a user who removed their
    // calendars from getting the old one back.
    const Case cases[] = {
        {"stored list, unparseable entries dropped",
         QVariantList{QStringLiteral("https://a.example/1.ics"), QStringLiteral("http://bad host/x"), QString()},
         QVariant(), {QStringLiteral("https://a.example/1.ics")}, false},
        {"empty list wins over the legacy address", QVariantList{}, QStringLiteral("https://old.example/c.ics"), {}, true},
        {"legacy address becomes the list", QVariant(), QStringLiteral("https://old.example/c.ics"),
         {QStringLiteral("https://old.example/c.ics")}, false},
        {"list of another type falls back to the legacy address", QVariantList{1, 2},
         QStringLiteral("https://old.example/c.ics"), {QStringLiteral("https://old.example/c.ics")}, false},
        {"invalid legacy address stays and gives nothing", QVariant(), QStringLiteral("not a url"), {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        if (c.list.isValid())
            f.prefs->setValue(kList, c.list);
        if (c.legacy.isValid())
            f.prefs->setValue(kLegacy, c.legacy);
        auto s = f.start();
        QStringList got;
        for (const QUrl &u : s->calendarURLs())
            got.append(u.toString());
        EXPECT_EQ(got, c.expected);
        // The old key goes away only when its address was taken over. It stays when a stored list
        // made it irrelevant or when it could not be parsed.
        EXPECT_EQ(f.prefs->contains(kLegacy), c.legacyStays);
    }
}

TEST(SettingsStoreCalendars, MalformedNamesLoadAsNone)
{
    Fixture f;
    f.prefs->setValue(kNames, QVariantMap{{QStringLiteral("https://a.example/1.ics"), QStringLiteral("A")},
                                          {QStringLiteral("https://b.example/2.ics"), 5}});
    // One value that is not a string, here the number 5, discards the whole map, including the
    // good name "A". The second fixture shows that the same good entry loads when it stands alone.
    EXPECT_TRUE(f.start()->calendarNames().isEmpty());

    Fixture g;
    g.prefs->setValue(kNames, QVariantMap{{QStringLiteral("https://a.example/1.ics"), QStringLiteral("A")}});
    EXPECT_EQ(g.start()->calendarName(url("https://a.example/1.ics")), QStringLiteral("A"));
}

TEST(SettingsStoreCalendars, KeychainAddressMovesIntoTheListOnce)
{
    Fixture f;
    // The keychain item sits under the application id as service, with the old preference key
    // doubling as the account name.
    const QString service = QString::fromLatin1(AppIdentity::applicationId);
    f.keychain->items[{service, kLegacy}] = QStringLiteral("https://old.example/k.ics");
    auto s = f.start();
    // With neither a list nor an old address in the preferences, the start falls back to the
    // keychain. The item is deleted after the move, so a later start finds nothing to move again.
    EXPECT_EQ(s->calendarURLs(), QList<QUrl>{url("https://old.example/k.ics")});
    EXPECT_FALSE(f.prefs->contains(kLegacy));
    EXPECT_TRUE(f.keychain->items.empty());

    // A legacy address in the preferences wins; the keychain is not touched.
    Fixture g;
    g.prefs->setValue(kLegacy, QStringLiteral("https://prefs.example/p.ics"));
    g.keychain->items[{service, kLegacy}] = QStringLiteral("https://old.example/k.ics");
    auto t = g.start();
    EXPECT_EQ(t->calendarURLs(), QList<QUrl>{url("https://prefs.example/p.ics")});
    EXPECT_EQ(g.keychain->deletes, 0);
    EXPECT_EQ(g.keychain->items.size(), 1u);
}

TEST(SettingsStoreCalendars, KeychainItemReadAheadMovesTheSameWay)
{
    const QString service = QString::fromLatin1(AppIdentity::applicationId);
    Fixture f;
    f.keychain->items[{service, kLegacy}] = QStringLiteral("https://old.example/k.ics");
    f.keychain->items[{service, QStringLiteral("other")}] = QStringLiteral("kept");
    auto inner = f.keychain;
    // The item is in the keychain before this object is made, because the early read may begin at
    // construction and would otherwise miss it. The store gets the wrapper, while the test keeps
    // the inner keychain to see which calls really arrive there.
    auto ahead = std::make_shared<KeychainReadAhead>(inner, service, SettingsStore::legacyCalendarURLAccount());
    SettingsStore::Dependencies deps;
    deps.preferences = f.prefs;
    deps.clock = &f.clock;
    deps.keychain = ahead;
    SettingsStore store(std::move(deps));
    EXPECT_EQ(store.calendarURLs(), QList<QUrl>{url("https://old.example/k.ics")});
    EXPECT_FALSE(f.prefs->contains(kLegacy));
    EXPECT_EQ(inner->deletes, 1);
    // Read once, away from the thread that starts the program.
    ASSERT_EQ(inner->readers.size(), 1u);
    EXPECT_NE(inner->readers.front(), std::this_thread::get_id());

    // Later reads ask the keychain as it is now, on the caller's thread.
    EXPECT_EQ(ahead->readPassword(service, kLegacy), std::nullopt);
    // An account that was not read ahead is passed on to the inner keychain. The moved item above
    // gives nothing, which shows that the early result is not handed out a second time.
    EXPECT_EQ(ahead->readPassword(service, QStringLiteral("other")), QStringLiteral("kept"));
    // One early read plus the two direct ones just made.
    ASSERT_EQ(inner->readers.size(), 3u);
    EXPECT_EQ(inner->readers.back(), std::this_thread::get_id());

    // Unasked, the read ahead still ends before a delete reaches the keychain.
    Fixture g;
    g.keychain->items[{service, kLegacy}] = QStringLiteral("https://old.example/k.ics");
    KeychainReadAhead unasked(g.keychain, service, kLegacy);
    EXPECT_TRUE(unasked.deletePassword(service, kLegacy));
    // Exactly one read is recorded although nobody asked for its result. Were the delete to
    // overtake it, the early read could see the keychain after the item had gone.
    EXPECT_EQ(g.keychain->readers.size(), 1u);
    EXPECT_TRUE(g.keychain->items.empty());
}

TEST(SettingsStoreCalendars, DismissalsLapseAtTheMeetingStart)
{
    Fixture f;
    auto s = f.start();
    QSignalSpy spy(s.get(), &SettingsStore::changed);
    const QDateTime now = f.clock.now();

    s->dismissMeeting(meetingAt(QStringLiteral("past@1"), now.addSecs(-60)));
    // A meeting that started a minute ago is not recorded at all, since its dismissal would lapse
    // at once.
    EXPECT_TRUE(s->dismissedMeetings().isEmpty());

    s->dismissMeeting(meetingAt(QStringLiteral("soon@2"), now.addSecs(60)));
    s->dismissMeeting(meetingAt(QStringLiteral("later@3"), now.addSecs(3600)));
    spy.clear();
    // Same id and same start as an entry already held, so nothing changes and no signal is sent.
    s->dismissMeeting(meetingAt(QStringLiteral("soon@2"), now.addSecs(60)));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(s->dismissedMeetings().size(), 2);

    // The tick's prune writes once when one lapses, then nothing.
    s->pruneDismissedMeetings(now.addSecs(30));
    EXPECT_EQ(spy.count(), 0);
    // The boundary is inclusive: at exactly 60 seconds the meeting "soon@2" starts and its
    // dismissal lapses. At 30 seconds both entries were still ahead, and at 61 nothing further is
    // due.
    s->pruneDismissedMeetings(now.addSecs(60));
    EXPECT_EQ(spy.count(), 1);
    s->pruneDismissedMeetings(now.addSecs(61));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(f.prefs->value(kDismissed).toMap().keys(), QStringList{QStringLiteral("later@3")});

    // At the next start, lapsed entries are dropped and the map written back.
    f.clock.advance(std::chrono::hours(2));
    // Two hours on, "later@3", which started after one hour, has lapsed as well.
    auto again = f.start();
    EXPECT_TRUE(again->dismissedMeetings().isEmpty());
    EXPECT_TRUE(f.prefs->value(kDismissed).toMap().isEmpty());
    // Reading a missing key as a map would also give an empty one, so the type is checked to prove
    // that an empty map was really written.
    EXPECT_EQ(f.prefs->value(kDismissed).typeId(), QMetaType::QVariantMap);
}

TEST(SettingsStoreCalendars, UnreadableDismissalsAreKeptAsideBeforeTheListIsWrittenBack)
{
    // Lies a day ahead of the fake clock, so an entry that disappears below does so because of the
    // stored type and not because it lapsed.
    const QDateTime future = FakeClock().now().addDays(1);
    const QVariant wrong[] = {
        QVariantMap{{QStringLiteral("a@1"), future}, {QStringLiteral("b@2"), 17}},  // one entry not a date
        QStringLiteral("a@1"),                                                      // not a map at all
        QVariantList{future},
    };
    for (const QVariant &stored : wrong) {
        SCOPED_TRACE(stored.typeName());
        Fixture f;
        f.prefs->setValue(kDismissed, stored);
        QStringList lines;
        // The sink has to be in place before the store starts, because the message is logged while
        // loading. It captures the local list by reference and is therefore replaced again before
        // that list goes out of scope.
        const auto previous = Log::setSink([&](const QString &l) { lines << l; });
        auto s = f.start();
        Log::setSink(previous);
        EXPECT_TRUE(s->dismissedMeetings().isEmpty());
        EXPECT_EQ(f.prefs->value(kDismissed), QVariant(QVariantMap{}));
        // The copy must equal the original value including its type, whether that was a map, a
        // string or a list.
        EXPECT_EQ(f.prefs->value(kDismissed + QStringLiteral(".unreadable")), stored);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("dismissed meetings unreadable")));
    }

    Fixture g;
    g.prefs->setValue(kDismissed, QVariantMap{{QStringLiteral("a@1"), future}});
    // The same good entry as in the first bad map, now alone, loads normally and leaves no copy
    // behind.
    EXPECT_EQ(g.start()->dismissedMeetings().value(QStringLiteral("a@1")), future);
    EXPECT_FALSE(g.prefs->contains(kDismissed + QStringLiteral(".unreadable")));
}
