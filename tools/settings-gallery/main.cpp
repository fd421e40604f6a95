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
#include "settings/SettingsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>

namespace {

void settle(int ms = 50)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void waitFor(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char **argv)
{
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
    parser.process(app);
    const QDir out(parser.value(QStringLiteral("out")));
    QDir().mkpath(out.path());
    const bool light = parser.value(QStringLiteral("theme")) == QLatin1String("light");

    registerBundledFontsOnce();
    auto prefs = std::make_shared<Preferences>();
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
    SettingsContext context;
    context.settings = &store;
    context.calendar = &calendar;
    context.router = &router;
    context.events = &events;
    context.refreshNow = [&calendar](std::function<void()> done) { calendar.refresh(std::move(done)); };
    context.openURL = [](const QUrl &) {};
    context.uninstall = [](QWidget *) {};

    SettingsView view(context);
    view.resize(900, 700);
    view.show();
    settle(200);
    const auto shoot = [&](const QString &name) {
        settle();
        const QString path = out.filePath(name + (light ? QStringLiteral("-light.png") : QStringLiteral("-dark.png")));
        view.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };
    const auto tab = [&] { return qobject_cast<CalendarTab *>(view.tabContent()); };

    shoot(QStringLiteral("calendar-empty"));
    tab()->selectProvider(CalendarProvider::google);
    tab()->instructionsToggle()->click();
    tab()->addressField()->setText(QStringLiteral("http://calendar.example.com/feed.ics"));
    tab()->startValidation();
    shoot(QStringLiteral("calendar-form-refused"));

    // Feeds that cannot be reached give the status its error line.
    store.addCalendar(QUrl(QStringLiteral("https://127.0.0.1:9/private/work.ics")), QStringLiteral("Work"));
    store.addCalendar(QUrl(QStringLiteral("webcal://p01-caldav.icloud.com/published/2/a-very-long-secret-path.ics")));
    store.addCalendar(QUrl(QStringLiteral("https://a-rather-long-host-name-for-a-published-calendar.example.org/x.ics")));
    tab()->clearProviderSelection();
    bool refreshed = false;
    calendar.refresh([&] { refreshed = true; });
    shoot(QStringLiteral("calendar-fetching"));
    waitFor([&] { return refreshed; });
    tab()->status()->showConnected(12);
    shoot(QStringLiteral("calendar-list-status"));
    tab()->calendarList()->rows().first()->startRename();
    shoot(QStringLiteral("calendar-rename"));

    QList<Reminder> reminders;
    for (int i = 0; i < 12; ++i) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = QStringLiteral("Reminder");
        r.fireDate = QDateTime::currentDateTimeUtc().addSecs(3600 + i * 60);
        reminders.append(r);
    }
    store.setReminders(reminders);
    for (const SettingsTab t : {SettingsTab::countdown, SettingsTab::reminder, SettingsTab::sleep,
                                SettingsTab::appearance, SettingsTab::about}) {
        view.selectTab(t);
        shoot(QStringLiteral("tab-") + toText(t));
    }
    view.selectTab(SettingsTab::countdown);
    auto *countdown = qobject_cast<CountdownTab *>(view.tabContent());
    countdown->setDurationSelection(-1);
    countdown->customField()->setText(QStringLiteral("4 5"));
    countdown->applyCustomDuration();
    shoot(QStringLiteral("countdown-custom-error"));
    countdown->customField()->setText(QStringLiteral("45"));
    countdown->applyCustomDuration();
    shoot(QStringLiteral("countdown-custom-value"));
    return 0;
}
