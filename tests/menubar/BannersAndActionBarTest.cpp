/*
 * Drives the popover's status line, banners and action bar through a fake clock, a settings store
 * and a meeting source, then checks what the widgets show and which requests reach the outside. A
 * test changes the inputs first, then calls view() and settle(), so that pending updates,
 * transitions and deletions are over before it reads a widget. The section accessors fetch widgets
 * from the view by slot. Opened links, settings tabs, language choices and quits are recorded in
 * members of the fixture, and the tests compare those records. The update test alone uses a real
 * socket, to a server on the same machine, and waits in real time.
 */
#include "PopoverFixture.h"
#include "menubar/ActionBar.h"
#include "menubar/Banners.h"
#include "menubar/PopoverTexts.h"
#include "model/DateText.h"
#include "model/OptionTypes.h"
#include "model/Text.h"
#include "model/Translations.h"
#include "model/WallTime.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QMenu>
#include <QTest>

namespace {

// Uses one string as id, uid and title, so an expected list of ids also names the meetings. Each
// lasts 1800 s, and no link is set.
Meeting meetingAt(const QString &id, const QDateTime &start)
{
    Meeting m;
    m.id = id;
    m.uid = id;
    m.title = id;
    m.start = start;
    m.end = start.addSecs(1800);
    return m;
}

// English and German texts for the same cases; German needs the translation tables.
class LanguageScope {
public:
    explicit LanguageScope(const QString &code) { german_ = installTranslations(code); }
    // Puts English back at the end of the scope, also when a fatal assertion leaves the test
    // early; the other tests compare English texts.
    ~LanguageScope() { installTranslations(QStringLiteral("en")); }
    bool installed() const { return german_; }

private:
    bool german_ = false;
};

class PopoverSections : public ::testing::Test, public PopoverFixture {
protected:
    // A local wall time today in the fixture's zone (Berlin).
    QDateTime today(int h, int m, int s = 0) const
    {
        // The date is taken from the fake clock at each call, so moving the clock to another day
        // moves the result too.
        return WallTime::at(WallTime::dateOf(clock.now(), clock.timeZone()), QTime(h, m, s), clock.timeZone());
    }
    // These casts are unchecked: each slot has to hold exactly the widget type named here, or the
    // reference is invalid.
    StatusLine &status() { return *static_cast<StatusLine *>(view().section(PopoverSlot::statusLine)); }
    SleepBanner &sleepBanner() { return *static_cast<SleepBanner *>(view().section(PopoverSlot::sleepBanner)); }
    ActionBar &actionBar() { return *static_cast<ActionBar *>(view().section(PopoverSlot::actionBar)); }
    void settle()
    {
        // The order matters. Queued updates run first and may start transitions, finishAll() then
        // brings those to their end, and widgets released on the way are deleted last. Deferred
        // deletions need the explicit call, since processEvents() alone does not reliably deliver
        // them.
        QCoreApplication::processEvents();
        Transition::finishAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(PopoverSections, UpcomingMeetingsAreTodaysStillToComeAndNotHidden)
{
    clock.setNow(today(10, 0));
    // The input is unsorted and sits on the edges. At 10:00:00 both a start at 9:59:59 and one at
    // exactly 10:00:00 are out; 23:59:59 is in, while one second later is already tomorrow. The
    // result is ordered by start, so "next" at 10:30 precedes "late".
    const QList<Meeting> meetings = {
        meetingAt("started", today(9, 59, 59)), meetingAt("late", today(23, 59, 59)),
        meetingAt("midnight", today(23, 59, 59).addSecs(1)), meetingAt("skipped", today(11, 0)),
        meetingAt("next", today(10, 30)),       meetingAt("now", today(10, 0))};
    // Each value is the moment up to which a meeting stays hidden: 11:00 still lies ahead at
    // 10:00, 9:00 has passed.
    const QHash<QString, QDateTime> dismissed = {{"skipped", today(11, 0)}, {"next", today(9, 0)}};
    QStringList ids;
    for (const Meeting &m : PopoverTexts::upcomingMeetingsToday(meetings, dismissed, clock.now(), clock.timeZone()))
        ids << m.id;
    EXPECT_EQ(ids, QStringList({"next", "late"}));  // a lapsed dismissal no longer hides
}

TEST_F(PopoverSections, StatusLineAndSleepingBannerInEnglishAndGerman)
{
    clock.setNow(today(10, 0));
    struct Case {
        const char *name;
        bool paused;
        bool scheduledWindow;
        int countdown;
        bool meetingLeft;
        const char *format;  // the English text, the key of the translation
        QString value;       // what fills its %@
        bool banner;
    };
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        const bool german = locale.language() == QLocale::German;
        SCOPED_TRACE(german ? "German" : "English");
        LanguageScope language(german ? QStringLiteral("de") : QStringLiteral("en"));
        clock.setLocale(locale);
        // Built inside the loop because the duration labels are made in the language and locale in
        // force at that moment; a table built once would hold texts of one language for both
        // rounds.
        const Case cases[] = {
            {"watching", false, false, 10, false, "Watching your calendar", {}, false},
            {"10 s", false, false, 10, true, "On — %@ warning", compactDurationLabel(10), false},
            {"90 s", false, false, 90, true, "On — %@ warning", compactDurationLabel(90), false},
            {"120 s", false, false, 120, true, "On — %@ warning", compactDurationLabel(120), false},
            {"manual pause wins over the window", true, true, 10, true, "Sleep mode is on", {}, true},
            {"scheduled window", false, true, 10, true, "Sleeping until %@",
             german ? QStringLiteral("22:00") : QStringLiteral("10:00\u202FPM"), true},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            settings.setCountdownSeconds(c.countdown);
            settings.setPaused(c.paused, clock.now());
            SleepSchedule schedule = SleepSchedule::makeDefault(clock.now(), clock.timeZone());
            // The window runs from 09:00 to 22:00 and the clock stands at 10:00, so this flag
            // alone decides whether the schedule is in effect. Its end is the time expected in the
            // "Sleeping until" text.
            schedule.enabled = c.scheduledWindow;
            schedule.start = QStringLiteral("09:00");
            schedule.end = QStringLiteral("22:00");
            settings.setSleepSchedule(schedule);
            source.publish(c.meetingLeft ? QList<Meeting>{meetingAt("m", today(15, 0))} : QList<Meeting>{});
            view();
            settle();
            QString shown = status().text();
            // Plain and no-break spaces are folded into the narrow no-break one, so the comparison
            // does not depend on which kind the locale data puts before "PM".
            shown.replace(QLatin1Char(' '), QChar(0x202F)).replace(QChar(0x00A0), QChar(0x202F));
            QString expected = Mivora::tr(c.format).replace(QStringLiteral("%@"), c.value);
            expected.replace(QLatin1Char(' '), QChar(0x202F));
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(!sleepBanner().isHidden(), c.banner);
            if (c.banner) {
                EXPECT_EQ(sleepBanner().face()->title(), status().text());
            }
        }
    }
}

TEST_F(PopoverSections, TurningSleepOffEndsTheQuietAndHidesTheBanner)
{
    clock.setNow(today(10, 0));
    settings.setPaused(true, clock.now());
    view();
    settle();
    // The test reads isHidden() and not isVisible(), because the popover is not shown on screen
    // here: isVisible() is false for a child of an unshown window even when the child itself is
    // switched on.
    ASSERT_TRUE(!sleepBanner().isHidden());
    QTest::mouseClick(sleepBanner().turnOffButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(settings.isQuiet(clock.now()));
    EXPECT_FALSE(!sleepBanner().isHidden());
    EXPECT_EQ(sleepBanner().turnOffButton()->accessibleName(), QStringLiteral("Turn off Sleep mode"));
}

TEST_F(PopoverSections, UpdateBannerOpensTheHttpsPageAndHidesForThatVersion)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    LoopbackRoute route;
    // The server offers 9.1 while the service is told it runs 1.0, so the answer counts as an
    // update.
    route.body = R"({"mac":{"version":"9.1","url":"https://mivora.example/download"}})";
    server.route(QStringLiteral("/latest.json"), route);
    UpdateService::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>();
    deps.clock = &clock;
    deps.baseAddress = server.url(QString());
    deps.currentVersion = QStringLiteral("1.0");
    // The loopback server presents its own certificate, which no system store knows; without this
    // entry the TLS connection would be refused.
    deps.network.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    UpdateService service(std::move(deps));
    updates = &service;
    // Sleep mode is switched on so that both banners show at once and their order can be compared
    // further down.
    settings.setPaused(true, clock.now());

    MenuBarView &v = view();
    auto &banner = *static_cast<UpdateBanner *>(v.section(PopoverSlot::updateBanner));
    EXPECT_FALSE(!banner.isHidden());
    bool done = false;
    service.check([&] { done = true; });
    // The answer travels over a socket, so this waits up to 10 s of real time; advancing the fake
    // clock would not bring it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    settle();
    ASSERT_TRUE(!banner.isHidden());
    EXPECT_EQ(banner.face()->subtitle(), QStringLiteral("Version 9.1 is ready to download"));
    // Both banners: the update one above.
    v.show();
    QCoreApplication::processEvents();
    // Both positions are mapped into the view's coordinates, since each banner's own y is relative
    // to its parent. They mean something after show() and the event run above, which carry out the
    // layout.
    EXPECT_LT(banner.mapTo(&v, QPoint()).y(), sleepBanner().mapTo(&v, QPoint()).y());

    QTest::mouseClick(banner.face(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://mivora.example/download"))});
    settle();
    EXPECT_TRUE(!banner.isHidden());  // opening the page keeps the notice

    QTest::mouseClick(banner.hideButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(!banner.isHidden());
}

TEST_F(PopoverSections, LanguageMenuListsEveryLanguageAndChecksTheChoice)
{
    std::optional<AppLanguage> current;
    auto deps = dependencies();
    // The callback reads the local variable by reference, so assigning to it later changes what
    // the menu sees at its next update.
    deps.currentLanguage = [&] { return current; };
    MenuBarView v(deps);
    auto &bar = *static_cast<ActionBar *>(v.section(PopoverSlot::actionBar));
    LanguageMenuButton &button = *bar.languageButton();
    const auto checked = [&] {
        // The checks are refreshed before reading. The chosen entry is marked by an icon, not by
        // the action's checked state, hence the test for a non-null icon.
        button.updateChecks();
        QStringList names;
        for (QAction *a : button.menu()->actions())
            if (!a->icon().isNull())
                names << a->text();
        return names;
    };
    const QList<QAction *> items = button.menu()->actions();
    // Two entries come before the 27 languages: "System default" and a separator. A language's
    // place in the menu is thus its index in supported() plus 2; Deutsch, at index 3, is items[5].
    ASSERT_EQ(items.size(), 2 + 27);
    EXPECT_EQ(items[0]->text(), QStringLiteral("System default"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), QStringLiteral("English"));
    EXPECT_EQ(items.last()->text(), QStringLiteral("繁體中文"));

    EXPECT_EQ(checked(), QStringList{QStringLiteral("System default")});
    current = AppLanguage::supported().at(3);
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Deutsch")});

    // Choosing the checked one still asks for it (and so for a relaunch).
    items[5]->trigger();
    items[0]->trigger();
    // Both choices are reported in order: the language as a value, "System default" as an empty
    // optional.
    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages[0]->code, QStringLiteral("de"));
    EXPECT_FALSE(languages[1].has_value());

    // A single ampersand in a menu text marks the shortcut letter and is not drawn; doubling it
    // makes it appear.
    EXPECT_EQ(menuItemText(QStringLiteral("R&D")), QStringLiteral("R&&D"));
}

TEST_F(PopoverSections, ActionBarButtonsRefreshOpenSettingsAndQuit)
{
    MenuBarView &v = view();
    int closes = 0;
    QObject::connect(&v, &MenuBarView::closeRequested, &v, [&] { ++closes; });
    ActionBar &bar = actionBar();
    QTest::mouseClick(bar.refreshButton(), Qt::LeftButton);
    QTest::mouseClick(bar.refreshButton(), Qt::LeftButton);
    EXPECT_EQ(source.refreshCount, 2);  // no guard: each press refreshes
    EXPECT_TRUE(bar.refreshButton()->isEnabled());
    QTest::mouseClick(bar.settingsButton(), Qt::LeftButton);
    EXPECT_EQ(tabsOpened, QList<SettingsTab>{SettingsTab::calendar});
    // The two refreshes before left the popover open; opening the settings accounts for the single
    // close request.
    EXPECT_EQ(closes, 1);
    QTest::keyClick(bar.quitButton(), Qt::Key_Space);
    EXPECT_EQ(quits, 1);
    for (ActionBarButton *b : {static_cast<ActionBarButton *>(bar.languageButton()), bar.refreshButton(),
                               bar.settingsButton(), bar.quitButton()})
        EXPECT_EQ(b->width(), bar.refreshButton()->width()) << b->accessibleName().toStdString();
    EXPECT_EQ(bar.quitButton()->accessibleName(), QStringLiteral("Quit Mivora"));
}
