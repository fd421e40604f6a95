#include "app/TrayShell.h"

#include "menubar/MenuBarIcon.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverWindow.h"
#include "model/AppEvents.h"
#include "model/Clock.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "platform/CodePages.h"
#include "scheduling/MeetingScheduler.h"
#include "settings/SettingsView.h"

#include <QApplication>
#include <QPixmapCache>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <malloc.h>

namespace {
// Long enough that a window opened right after another closed finds its caches.
constexpr int kReleaseDelayMs = 5000;
}  // namespace

TrayShell::TrayShell(Services services, Actions actions, QObject *parent)
    : QObject(parent), services_(services), actions_(std::move(actions))
{
    // Panels that only show menus reach the popover through the first item.
    menu_.addAction(Mivora::tr("Open Mivora"), this, &TrayShell::showPopover);
    menu_.addSeparator();
    menu_.addAction(Mivora::tr("Settings…"), this, [this] { openSettings(SettingsTab::calendar); });
    menu_.addAction(Mivora::tr("Quit Mivora"), this, [this] {
        if (actions_.quit)
            actions_.quit();
    });
    tray_.setContextMenu(&menu_);
    tray_.setToolTip(QStringLiteral("Mivora"));
    connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick)
            togglePopover();
    });
    connect(services_.scheduler, &MeetingScheduler::isPausedChanged, this, &TrayShell::updateIcon);
    updateIcon();

    release_.setSingleShot(true);
    release_.setInterval(kReleaseDelayMs);
    connect(&release_, &QTimer::timeout, this, &TrayShell::releaseClosedWindows);
}

PopoverWindow *TrayShell::popover()
{
    if (popover_)
        return popover_;
    Clock *clock = services_.clock ? services_.clock : &Clock::system();
    MenuBarView::Dependencies deps;
    deps.settings = services_.settings;
    deps.scheduler = services_.scheduler;
    deps.meetings = services_.meetings;
    deps.updates = services_.updates;
    deps.clock = clock;
    deps.openSettingsTab = [this](SettingsTab tab) { openSettings(tab); };
    deps.openURL = actions_.openURL;
    deps.quit = actions_.quit;
    deps.currentLanguage = actions_.currentLanguage;
    deps.chooseLanguage = actions_.chooseLanguage;
    auto *view = new MenuBarView(std::move(deps));
    popover_ = new PopoverWindow(view, PopoverWindow::Dependencies::system(clock, [this] {
        PopoverAnchor anchor;
        const QRect icon = tray_.geometry();
        if (icon.isValid() && !icon.isEmpty())
            anchor.icon = icon;
        // Only X11 tells where the pointer is.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            anchor.pointer = QCursor::pos();
        return anchor;
    }));
    popover_->installEventFilter(this);
    return popover_;
}

bool TrayShell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == popover_ && event->type() == QEvent::Hide)
        release_.start();
    return QObject::eventFilter(watched, event);
}

void TrayShell::releaseClosedWindows()
{
    if ((popover_ && popover_->isVisible()) || (settings_ && settings_->isVisible()))
        return;
    // Pictures drawn for the windows, and the heap they freed, which the
    // allocator would otherwise keep for the next time.
    QPixmapCache::clear();
    if (popover_)
        popover_->releaseBuffer();
    ::malloc_trim(0);
    // The code the windows ran, and what only start-up ran.
    CodePages::releaseProgramCode();
}

TrayShell::~TrayShell()
{
    delete popover_;
    delete settings_;
}

void TrayShell::start()
{
    tray_.show();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showPopover();
        return;
    }
    // Built once the icon has been asked for, so the icon does not wait for
    // it and the first click finds it ready.
    QTimer::singleShot(0, this, [this] { popover(); });
}

void TrayShell::updateIcon()
{
    tray_.setIcon(MenuBarIcon::trayIcon(services_.scheduler->isPaused()));
}

void TrayShell::showPopover()
{
    popover()->setAsWindow(!QSystemTrayIcon::isSystemTrayAvailable());
    popover_->open();
}

void TrayShell::togglePopover()
{
    popover()->setAsWindow(!QSystemTrayIcon::isSystemTrayAvailable());
    popover_->toggle();
}

void TrayShell::openSettings(SettingsTab tab)
{
    const SettingsContext &context = actions_.settings;
    SettingsRouter &router = context.router ? *context.router : SettingsRouter::shared();
    router.request(tab, context.clock->steadyMs());
    if (!settings_) {
        settings_ = new SettingsView(context);
        // A closed settings window goes with all it holds; the next one starts anew.
        settings_->setAttribute(Qt::WA_DeleteOnClose);
        connect(settings_, &QObject::destroyed, &release_, qOverload<>(&QTimer::start));
    }
    // A shown window follows the request itself; a hidden one picks the tab when shown.
    Q_EMIT AppEvents::shared().settingsRequested();
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}
