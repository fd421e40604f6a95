// Renders the popover on fake services, in the dark and the light theme, in a
// few states (quiet or watching, with meetings today), one PNG per state.
// Runs on the offscreen platform unless a display is chosen explicitly.
#include "design/InterfaceLanguage.h"
#include "design/WindowTheme.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverWindow.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"
#include "scheduling/SchedulerFakes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

// Builds a real popover window on a fake clock and a fake meeting source, then moves the shared
// state forward step by step and saves pictures after each step. The steps build on each other: a
// setting made for one picture stays in force for the later ones unless it is set again. Their
// order therefore decides what each picture shows. The path of each picture is printed to stdout.
int main(int argc, char **argv)
{
    // This has to run before QApplication is constructed, because Qt picks its platform plugin
    // there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The system's language, as the app follows it: LANGUAGE=ar shows Arabic, right to left.
    installInterfaceLanguage(QString());
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder for the PNG files."), QStringLiteral("dir"),
                      QStringLiteral(".")});
    parser.process(app);
    const QDir out(parser.value(QStringLiteral("out")));

    // The fixed start is 09:00 UTC, which is 10:00 in Berlin on that winter date, so meeting times
    // don't depend on when or where the tool runs.
    FakeClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC), QTimeZone("Europe/Berlin"));
    SettingsStore::Dependencies storeDeps;
    storeDeps.preferences = std::make_shared<Preferences>();
    storeDeps.clock = &clock;
    // The store is moved into the shared slot, and everything below works on the reference taken
    // from there. It keeps a plain pointer to the clock, a local of main.
    SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(storeDeps)));
    SettingsStore &store = SettingsStore::shared();
    installApplicationTheme();

    SchedulerRig rig(store, clock);
    // A reference into the rig, not a copy: publishing through it later reaches the same source
    // that the view was given.
    FakeMeetingSource &source = rig.source;

    MenuBarView::Dependencies deps;
    deps.settings = &store;
    deps.scheduler = rig.scheduler.get();
    deps.meetings = &source;
    deps.clock = &clock;
    PopoverWindow::Dependencies windowDeps;
    windowDeps.clock = &clock;
    // A fixed screen of 1920 by 1080 stands in for the real one, so the window gets the same area
    // on any machine.
    windowDeps.screenAreas = [] { return QList<QRect>{QRect(0, 0, 1920, 1080)}; };
    PopoverWindow window(new MenuBarView(deps), windowDeps);

    // Builds a half-hour meeting that starts the given number of minutes after the fake now. With
    // 64 minutes it runs from 10:04 to 10:34 UTC. A null calendar leaves the calendar name at its
    // default.
    const auto meetingIn = [&](const char *id, const char *title, int minutes, bool link, const char *calendar) {
        Meeting m;
        m.id = m.uid = QString::fromLatin1(id);
        m.title = QString::fromUtf8(title);
        m.start = clock.now().addSecs(minutes * 60);
        m.end = m.start.addSecs(1800);
        if (link)
            m.meetingURL = QUrl(QStringLiteral("https://meet.example/") + m.id);
        if (calendar)
            m.calendarName = QString::fromUtf8(calendar);
        return m;
    };
    Meeting recurring = meetingIn("review", "Design review with a rather long title that will not fit", 150, true,
                                  "Work");
    recurring.isRecurring = true;
    const QList<Meeting> meetings = {meetingIn("standup", "Team stand-up & planning", 64, true, "Work"), recurring,
                                     meetingIn("lunch", "Lunch with Ana", 240, false, nullptr),
                                     meetingIn("call", "Call with the bank", 300, true, "Private")};

    // Takes the current state in both themes, so one call writes two files: "watching" gives
    // popover-watching-dark.png and popover-watching-light.png. The theme is set before the window
    // opens, and pending events run before the grab so that queued layout and paint work is done.
    const auto shoot = [&](const QString &name) {
        for (const AppearanceMode mode : {AppearanceMode::dark, AppearanceMode::light}) {
            store.setAppearanceMode(mode);
            window.open();
            QCoreApplication::processEvents();
            const QString file = out.filePath(QStringLiteral("popover-%1-%2.png")
                                                  .arg(name, mode == AppearanceMode::dark ? QStringLiteral("dark")
                                                                                          : QStringLiteral("light")));
            window.grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
    };
    // Taken before anything is published, so this is the state without meetings.
    shoot(QStringLiteral("watching"));
    source.publish(meetings);
    store.setCountdownSeconds(90);
    shoot(QStringLiteral("meeting-today"));
    // Nothing switches the pause off again, so the pictures in other scripts below are also taken
    // while paused.
    store.setPaused(true, clock.now());
    shoot(QStringLiteral("sleeping"));
    // Titles in other scripts and long words: cut with an ellipsis only where
    // the row has no more room, never clipped at the top or bottom.
    source.publish({meetingIn("de", "Grundstücksverkehrsgenehmigungszuständigkeit", 64, true, "Arbeit"),
                    meetingIn("ru", "Планирование квартального отчёта", 120, false, "Работа"),
                    meetingIn("ar", "مراجعة التصميم مع الفريق", 180, true, "العمل"),
                    meetingIn("hi", "डिज़ाइन समीक्षा बैठक", 240, false, "काम"),
                    meetingIn("el", "Συνάντηση σχεδιασμού", 300, true, nullptr)});
    window.content()->state().showAllMeetings = true;
    shoot(QStringLiteral("scripts"));
    return 0;
}
