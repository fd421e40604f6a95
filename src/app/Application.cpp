#include "app/Application.h"

#include "app/PreferencesNotice.h"
#include "app/ServiceAdapters.h"
#include "app/SingleInstance.h"
#include "app/TimeChangeWatcher.h"
#include "app/ZoneChangeWatcher.h"
#include "app/TrayShell.h"
#include "app/Uninstaller.h"
#include "model/AppIdentity.h"
#include "model/AppLanguage.h"
#include "model/Keychain.h"
#include "model/KeychainReadAhead.h"
#include "model/Log.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "countdown/CountdownWindowController.h"
#include "countdown/SoundService.h"
#include "design/AppIcon.h"
#include "design/InterfaceLanguage.h"
#include "design/WindowTheme.h"
#include "model/UpdateService.h"
#include "platform/GzipInflater.h"
#include "platform/LinuxPresence.h"
#include "platform/PulseAudioProbe.h"
#include "platform/SecretServiceKeychain.h"
#include "platform/XdgAutostart.h"
#include "scheduling/MeetingPresenceDetector.h"
#include "scheduling/MeetingScheduler.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

bool openInBrowser(const QUrl &url)
{
    // Callers have checked the scheme; xdg-open gets a URL, never a shell line.
    if (QDesktopServices::openUrl(url))
        return true;
    Log::line(QStringLiteral("[Mivora] app: could not open a link with the desktop's browser"));
    return false;
}

void revealInFileManager(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void performUninstall(QWidget *window, const std::shared_ptr<Preferences> &preferences, SettingsStore &store)
{
    Uninstaller::Dependencies deps;
    deps.stopScheduler = [] { MeetingScheduler::shared().stop(); };
    deps.loginItem = store.loginItemService();
    deps.keychain = store.keychain();
    deps.preferences = preferences.get();
    deps.dataFolders = Uninstaller::defaultDataFolders();
    deps.programPath = Uninstaller::defaultProgramPath();
    deps.homeDir = QDir::homePath();
    const Uninstaller::Result result = Uninstaller::perform(deps);

    auto *done = new QMessageBox(result.complete() && result.program != Uninstaller::ProgramFate::moveFailed
                                     ? QMessageBox::Information
                                     : QMessageBox::Warning,
                                 Uninstaller::resultTitle(result), Uninstaller::resultText(result),
                                 QMessageBox::NoButton, window);
    done->setAttribute(Qt::WA_DeleteOnClose);
    done->setTextFormat(Qt::PlainText);
    done->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    QAbstractButton *openTrash = nullptr;
    if (result.program == Uninstaller::ProgramFate::moveFailed) {
        done->addButton(Mivora::tr("OK"), QMessageBox::AcceptRole);
    } else {
        if (!result.moved.isEmpty())
            openTrash = done->addButton(Mivora::tr("Open Trash"), QMessageBox::ActionRole);
        done->addButton(Mivora::tr("Done"), QMessageBox::AcceptRole);
    }
    QObject::connect(done, &QMessageBox::buttonClicked, qApp, [result, openTrash](QAbstractButton *clicked) {
        if (result.program == Uninstaller::ProgramFate::moveFailed)
            revealInFileManager(result.programPath);
        else if (openTrash && clicked == openTrash)
            QDesktopServices::openUrl(QUrl(QStringLiteral("trash:///")));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    done->open();
}

void runUninstall(QWidget *window, const std::shared_ptr<Preferences> &preferences, SettingsStore &store)
{
    QPointer<QWidget> parent(window);
    Uninstaller::confirm(window, [parent, preferences, &store] { performUninstall(parent, preferences, store); });
}

}  // namespace

void applyInterfaceLanguage(const Preferences &preferences)
{
    const std::optional<AppLanguage> language = AppLanguage::current(preferences);
    if (language)
        QLocale::setDefault(language->locale(QLocale::system()));
    installInterfaceLanguage(language ? language->code : QString());  // empty: the system's choice
}

bool relaunchApplication(const QString &program)
{
    // Quitting without a successor would leave the user with no Mivora at all.
    if (!QProcess::startDetached(program, {QStringLiteral("--relaunch")})) {
        Log::line(QStringLiteral("[Mivora] app: could not start a new instance; keeping this one"));
        return false;
    }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

int runMivora(int argc, char **argv)
{
    // The settings store moves a keychain item at start; asking the keyring
    // takes round trips on the session bus, made while the application and its
    // display connection are set up.
    auto keychain = std::make_shared<KeychainReadAhead>(std::make_shared<SecretServiceKeychain>(),
                                                        QString::fromLatin1(AppIdentity::applicationId),
                                                        SettingsStore::legacyCalendarURLAccount());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(AppIdentity::organizationName));
    QCoreApplication::setApplicationName(QLatin1String(AppIdentity::applicationName));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIVORA_VERSION));
    // Ties our windows to the installed launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(AppIdentity::applicationId));
    QApplication::setQuitOnLastWindowClosed(false);

    // One instance per session, decided before anything reads or writes the preferences.
    SingleInstance::Options options;
    options.relaunch = QCoreApplication::arguments().contains(QStringLiteral("--relaunch"));
    SingleInstance::Outcome outcome;
    std::unique_ptr<SingleInstance> instance = SingleInstance::acquire(options, &outcome);
    if (!instance)
        return 0;

    auto preferences = std::make_shared<Preferences>(Preferences::defaultPath());
    applyInterfaceLanguage(*preferences);

    SettingsStore::Dependencies deps;
    deps.preferences = preferences;
    deps.loginItem = std::make_shared<XdgAutostart>();
    deps.keychain = keychain;
    SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(deps)));
    SettingsStore &store = SettingsStore::shared();
    // Qt's own widgets (menus, line edits, pickers) follow the theme from the first window on.
    installApplicationTheme();

    SettingsStoreScheduling schedulerStore(store);
    CalendarService::Dependencies calendarDeps;
    calendarDeps.settings = &store;
    calendarDeps.network.inflateGzip = inflateGzip;
    CalendarService::installShared(std::make_unique<CalendarService>(std::move(calendarDeps)));
    CalendarMeetingSource meetings(CalendarService::shared());
    UpdateService::Dependencies updateDeps;
    updateDeps.preferences = preferences;
    UpdateService::installShared(std::make_unique<UpdateService>(std::move(updateDeps)));
    MeetingPresenceDetector::installShared(std::make_unique<MeetingPresenceDetector>(LinuxPresence::probes()));
    SoundService::installShared(
        std::make_unique<SoundService>(SoundService::Dependencies{std::make_shared<PulseAudioProbe>(), {}}));
    WindowCountdownPresenter countdowns([] { return CountdownWindowController::Dependencies::system(&SoundService::shared()); });
    MeetingScheduler::Dependencies schedulerDeps;
    schedulerDeps.settings = &store;
    schedulerDeps.store = &schedulerStore;
    schedulerDeps.meetings = &meetings;
    schedulerDeps.presence = &MeetingPresenceDetector::shared();
    schedulerDeps.countdowns = &countdowns;
    schedulerDeps.sound = &SoundService::shared();
    schedulerDeps.openURL = openInBrowser;
    schedulerDeps.clock = &Clock::system();
    MeetingScheduler::installShared(std::make_unique<MeetingScheduler>(std::move(schedulerDeps)));
    MeetingScheduler &scheduler = MeetingScheduler::shared();

    AppLanguage::setRelauncher([] { relaunchApplication(QCoreApplication::applicationFilePath()); });

    TrayShell::Services services;
    services.settings = &store;
    services.scheduler = &scheduler;
    services.meetings = &meetings;
    services.updates = &UpdateService::shared();
    services.clock = &Clock::system();
    TrayShell::Actions actions;
    actions.refresh = [&scheduler] { scheduler.refreshNow(); };
    actions.quit = [] { QCoreApplication::quit(); };
    actions.openURL = openInBrowser;
    actions.currentLanguage = [preferences] { return AppLanguage::current(*preferences); };
    actions.chooseLanguage = [preferences](const std::optional<AppLanguage> &language) {
        AppLanguage::apply(*preferences, language);
    };
    actions.settings.settings = &store;
    actions.settings.calendar = &CalendarService::shared();
    actions.settings.scheduler = &scheduler;
    actions.settings.refreshNow = [&scheduler](std::function<void()> done) { scheduler.refreshNow(std::move(done)); };
    actions.settings.openURL = openInBrowser;
    actions.settings.uninstall = [preferences, &store](QWidget *window) { runUninstall(window, preferences, store); };
    TrayShell shell(services, actions);
    QObject::connect(instance.get(), &SingleInstance::showRequested, &shell, &TrayShell::showPopover);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &scheduler, [&scheduler] { scheduler.stop(); });
    // The scheduler sleeps until its next due moment: a set clock or a resume must wake it.
    TimeChangeWatcher timeChanges;
    QObject::connect(&timeChanges, &TimeChangeWatcher::timeChanged, &scheduler, &MeetingScheduler::timeChanged);
    // Sleep windows are local times: another zone moves them at once.
    ZoneChangeWatcher zoneChanges;
    QObject::connect(&zoneChanges, &ZoneChangeWatcher::zoneChanged, &scheduler, &MeetingScheduler::timeChanged);

    // The launch sequence, once the event loop runs. The tray icon goes first and alone: the event loop
    // then sends what is left of its requests to the X server before the rest of the start runs.
    QTimer::singleShot(0, &app, [&] {
        shell.start();
        QTimer::singleShot(0, &app, [&] {
            // Every window gets the icon drawn in seven sizes, the tray icon's own window too: set once
            // that window is made, so the tray icon does not wait for them.
            QApplication::setWindowIcon(AppIcon::icon());
            if (auto *loginItem = store.loginItemService())
                applyLoginItemRule(*loginItem, store.launchAtLogin());
            UpdateService::shared().start();
            scheduler.start();
            if (!store.hasCompletedOnboarding())
                shell.openSettings(SettingsTab::calendar);
            if (const auto &problem = preferences->loadProblem())
                PreferencesNotice::show(*problem);
            Log::line(QStringLiteral("[Mivora] app: started, version %1").arg(QStringLiteral(MIVORA_VERSION)));
        });
    });

    const int code = app.exec();
    scheduler.stop();
    MeetingScheduler::installShared(nullptr);
    UpdateService::installShared(nullptr);
    CalendarService::installShared(nullptr);
    // Players go before the application object does.
    SoundService::installShared(nullptr);
    return code;
}
