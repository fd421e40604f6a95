// Shows the settings window in each of its states and writes one PNG per
// state. Runs on the offscreen platform unless a display is chosen.
#include "calendar/CalendarService.h"
#include "design/Fonts.h"
#include "design/InterfaceLanguage.h"
#include "design/WindowTheme.h"
#include "model/AppEvents.h"
#include "model/Preferences.h"
#include "model/SettingsRouter.h"
#include "model/SettingsStore.h"
#include "settings/CalendarList.h"
#include "settings/CalendarTab.h"
#include "settings/CountdownTab.h"
#include "settings/ProviderTiles.h"
#include "settings/ReminderTab.h"
#include "settings/SettingsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>

#include <cstdio>

namespace {

// Drives one settings window, built on in-memory settings and a real calendar service, through a
// fixed series of states and saves a picture of each. No event loop is ever started with exec, so
// timers, repaints and network replies advance only while the two wait helpers here pump events:
// one for a set time, the other until a condition holds. Store, service and window are shared by
// all steps, so each picture depends on what earlier steps left behind. The order runs through the
// calendar tab, the other tabs, the layouts, the reminder page and finally the custom countdown.
void settle(int ms = 50)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Pumps events until the condition holds or the time is up. It doesn't tell the caller which of
// the two happened, so after a timeout the run simply goes on. A condition that already holds
// returns at once without handling any event.
void waitFor(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The Reminder tab browsing, editing and adding, each as the window shows
// it and as the whole scrolled page.
void shootReminderTab(SettingsView &view, SettingsStore &store, const std::function<void(const QString &)> &shoot,
                      const QDir &out, bool light)
{
    QDateTime now = QDateTime::currentDateTime();
    // Setting only hour and minute drops the seconds: 14:37:42 becomes 14:37:00.
    now.setTime(QTime(now.time().hour(), now.time().minute()));  // stored reminders fire on the minute
    const auto make = [&](const QString &title, int hours, ReminderRepeat rule, QList<int> days = {}) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = title;
        r.fireDate = now.addSecs(hours * 3600);
        r.repeatRule = rule;
        r.repeatDays = std::move(days);
        return r;
    };
    // The order matters, because the editing step below picks its reminder by position. The four
    // cover every hour offset from soon to days ahead, a title long enough to test wrapping, and a
    // custom rule, the only one here with a list of days.
    store.setReminders({make(QStringLiteral("Stand up and stretch"), 1, ReminderRepeat::daily),
                        make(QStringLiteral("Send the weekly report to the whole team before the planning meeting, "
                                            "with the numbers from finance and the notes from Tuesday"),
                             5, ReminderRepeat::weekly),
                        make(QStringLiteral("Water the plants"), 30, ReminderRepeat::custom, {2, 4, 6}),
                        make(QStringLiteral("Dentist"), 80, ReminderRepeat::once)});
    view.selectTab(SettingsTab::reminder);
    // The tab has to be selected first, since the cast works on whatever content the view is
    // showing.
    auto *tab = qobject_cast<ReminderTab *>(view.tabContent());
    // Writes two files per state, for example reminder-browsing-dark.png and
    // reminder-browsing-page-dark.png. The window picture comes first because shoot pumps events,
    // so the page is grabbed after the form has caught up with the change.
    const auto both = [&](const QString &name) {
        shoot(name);
        const QString path =
            out.filePath(name + (light ? QStringLiteral("-page-light.png") : QStringLiteral("-page-dark.png")));
        auto *form = tab->findChild<QScrollArea *>();
        // Grabbing the widget inside the scroll area, not the area itself, includes the parts
        // scrolled out of view.
        form->widget()->grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };
    both(QStringLiteral("reminder-browsing"));
    // Position 1 is the weekly report with the long title.
    tab->editReminder(store.reminders().at(1).id);
    both(QStringLiteral("reminder-editing"));
    tab->startAdding();
    both(QStringLiteral("reminder-adding"));
    // The list is emptied while the add form is still open; finishing the add then leaves the page
    // with no reminders to show.
    store.setReminders({});
    tab->finishAdding();
    both(QStringLiteral("reminder-empty"));
}

}  // namespace

int main(int argc, char **argv)
{
    // The platform has to be chosen before QApplication is constructed. An X display in the
    // environment counts as a choice, so the offscreen platform is used only when both variables
    // are empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The system's language, as the app follows it: LANGUAGE=ar shows Arabic, right to left.
    installInterfaceLanguage(QString());
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("dir"),
                      QStringLiteral(".")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("dark or light."), QStringLiteral("theme"),
                      QStringLiteral("dark")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Window size for the tab shots, WxH."),
                      QStringLiteral("size"), QStringLiteral("900x700")});
    parser.process(app);
    const QDir out(parser.value(QStringLiteral("out")));
    // Saving an image doesn't create missing folders, so the target is made first.
    QDir().mkpath(out.path());
    // Any value other than "light" gives the dark theme.
    const bool light = parser.value(QStringLiteral("theme")) == QLatin1String("light");

    registerBundledFontsOnce();
    auto prefs = std::make_shared<Preferences>();
    // Written before the store is constructed, so the store finds the value there from the start.
    prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
    SettingsStore::Dependencies deps;
    deps.preferences = prefs;
    SettingsStore store(std::move(deps));
    store.setAppearanceMode(light ? AppearanceMode::light : AppearanceMode::dark);
    installApplicationTheme();
    CalendarService::Dependencies calendarDeps;
    calendarDeps.settings = &store;
    CalendarService calendar(std::move(calendarDeps));
    SettingsRouter router;
    AppEvents events;
    // The context holds plain pointers to the locals above. The view is declared after them and so
    // is destroyed first, while they still exist.
    SettingsContext context;
    context.settings = &store;
    context.calendar = &calendar;
    context.router = &router;
    context.events = &events;
    context.refreshNow = [&calendar](std::function<void()> done) { calendar.refresh(std::move(done)); };
    // Opening links and uninstalling do nothing here, so driving the window cannot start a browser
    // or remove anything.
    context.openURL = [](const QUrl &) {};
    context.uninstall = [](QWidget *) {};

    const QStringList sizeParts = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    // "900x700" splits into two parts and is used; a value such as "900" gives one part and falls
    // back to the default size.
    const QSize size = sizeParts.size() == 2 ? QSize(sizeParts[0].toInt(), sizeParts[1].toInt()) : QSize(900, 700);
    SettingsView view(context);
    view.resize(size);
    view.show();
    settle(200);
    const auto shoot = [&](const QString &name) {
        settle();
        const QString path = out.filePath(name + (light ? QStringLiteral("-light.png") : QStringLiteral("-dark.png")));
        view.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };
    // Looks the tab up afresh on each call instead of keeping a pointer. It gives null when
    // another tab is showing, so it is used only before the first switch away from the calendar.
    const auto tab = [&] { return qobject_cast<CalendarTab *>(view.tabContent()); };

    // Has to come before any calendar is added, as the store is still empty here.
    shoot(QStringLiteral("calendar-empty"));
    tab()->selectProvider(CalendarProvider::google);
    tab()->instructionsToggle()->click();
    // A plain http address is the input for the refused picture.
    tab()->addressField()->setText(QStringLiteral("http://calendar.example.com/feed.ics"));
    tab()->startValidation();
    shoot(QStringLiteral("calendar-form-refused"));

    // Feeds that cannot be reached give the status its error line.
    store.addCalendar(QUrl(QStringLiteral("https://127.0.0.1:9/private/work.ics")), QStringLiteral("Work"));
    store.addCalendar(QUrl(QStringLiteral("webcal://p01-caldav.icloud.com/published/2/a-very-long-secret-path.ics")));
    store.addCalendar(QUrl(QStringLiteral("https://a-rather-long-host-name-for-a-published-calendar.example.org/x.ics")));
    tab()->clearProviderSelection();
    bool refreshed = false;
    // The refresh reports back through the flag. The picture is taken before waiting for it, to
    // catch the list while fetching may still be under way; the wait then lets the refresh end
    // before the status is changed.
    calendar.refresh([&] { refreshed = true; });
    shoot(QStringLiteral("calendar-fetching"));
    waitFor([&] { return refreshed; });
    // Puts the connected status on screen directly with a count of 12, as the feeds above deliver
    // no meetings.
    tab()->status()->showConnected(12);
    shoot(QStringLiteral("calendar-list-status"));
    // Taking the first row relies on the three calendars added above.
    tab()->calendarList()->rows().first()->startRename();
    shoot(QStringLiteral("calendar-rename"));

    QList<Reminder> reminders;
    for (int i = 0; i < 12; ++i) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = QStringLiteral("Reminder");
        // The reminders lie a minute apart: the first is 60 minutes ahead and the last, at 3600 +
        // 11 * 60 = 4260 seconds, 71 minutes ahead.
        r.fireDate = QDateTime::currentDateTimeUtc().addSecs(3600 + i * 60);
        reminders.append(r);
    }
    store.setReminders(reminders);
    // The calendar tab is left out, as its states were taken above.
    for (const SettingsTab t : {SettingsTab::countdown, SettingsTab::reminder, SettingsTab::sleep,
                                SettingsTab::appearance, SettingsTab::about}) {
        view.selectTab(t);
        shoot(QStringLiteral("tab-") + toText(t));
    }
    // The miniature mid-count in every layout; Colors on the leader layout.
    view.resize(1000, 860);  // tall enough for the whole theme list
    view.selectTab(SettingsTab::appearance);
    // Each call names the layout its theme is meant for. Both are made before the loop, which then
    // changes only the layout.
    store.setColorTheme(ColorThemeID::colors, CountdownLayout::leader);
    store.setColorTheme(ColorThemeID::lightGreen, CountdownLayout::trace);
    for (const CountdownLayout layout : {CountdownLayout::ring, CountdownLayout::trace, CountdownLayout::leader,
                                         CountdownLayout::coin, CountdownLayout::unloading}) {
        store.setCountdownLayout(layout);
        // Gives the miniature 1.3 seconds to run after the layout change; the shorter wait inside
        // shoot comes on top.
        settle(1300);
        shoot(QStringLiteral("appearance-") + toText(layout));
    }
    // Layout and window size go back to their values so that the remaining pictures match the
    // earlier tab pictures in size.
    store.setCountdownLayout(CountdownLayout::ring);
    view.resize(size);
    // Replaces the twelve reminders with its own and leaves the list empty.
    shootReminderTab(view, store, shoot, out, light);
    view.selectTab(SettingsTab::countdown);
    auto *countdown = qobject_cast<CountdownTab *>(view.tabContent());
    countdown->setDurationSelection(-1);
    // The space between the digits makes this the input for the error picture. The same digits
    // without it, 45, follow for the accepted value, so the second picture also shows the field
    // after an error.
    countdown->customField()->setText(QStringLiteral("4 5"));
    countdown->applyCustomDuration();
    shoot(QStringLiteral("countdown-custom-error"));
    countdown->customField()->setText(QStringLiteral("45"));
    countdown->applyCustomDuration();
    shoot(QStringLiteral("countdown-custom-value"));
    return 0;
}
