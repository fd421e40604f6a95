#include "app/TrayShell.h"

#include "editors/SleepModeEditor.h"
#include "menubar/MenuBarIcon.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverWindow.h"
#include "model/AppEvents.h"
#include "model/Clock.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "scheduling/MeetingScheduler.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString tabTitle(SettingsTab tab)
{
    switch (tab) {
    case SettingsTab::calendar: return Mivora::tr("Calendar");
    case SettingsTab::countdown: return Mivora::tr("Countdown");
    case SettingsTab::reminder: return Mivora::tr("Reminders");
    case SettingsTab::sleep: return Mivora::tr("Sleep mode");
    case SettingsTab::appearance: return Mivora::tr("Appearance");
    case SettingsTab::about: return Mivora::tr("About");
    }
    return {};
}

}  // namespace

TrayShell::TrayShell(Services services, Actions actions, QObject *parent)
    : QObject(parent), services_(services), actions_(std::move(actions))
{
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
    connect(&AppEvents::shared(), &AppEvents::settingsRequested, this, &TrayShell::showRequestedTab);
    updateIcon();
}

TrayShell::~TrayShell()
{
    delete popover_;
    delete settings_;
}

void TrayShell::start()
{
    tray_.show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        showPopover();
}

void TrayShell::updateIcon()
{
    tray_.setIcon(MenuBarIcon::trayIcon(services_.scheduler->isPaused()));
}

void TrayShell::showPopover()
{
    popover_->setAsWindow(!QSystemTrayIcon::isSystemTrayAvailable());
    popover_->open();
}

void TrayShell::togglePopover()
{
    popover_->setAsWindow(!QSystemTrayIcon::isSystemTrayAvailable());
    popover_->toggle();
}

void TrayShell::openSettings(SettingsTab tab)
{
    SettingsRouter::shared().request(tab, QDateTime::currentDateTimeUtc());
    Q_EMIT AppEvents::shared().settingsRequested();
    if (!settings_) {
        settings_ = new QWidget(nullptr, Qt::Window);
        settings_->setObjectName(QStringLiteral("settings"));
        settings_->setWindowTitle(Mivora::tr("Mivora Settings"));
        settings_->setMinimumSize(860, 640);
        auto *layout = new QHBoxLayout(settings_);
        auto *sidebar = new QListWidget(settings_);
        sidebar->setObjectName(QStringLiteral("sidebar"));
        for (const SettingsTab t : allCases<SettingsTab>())
            sidebar->addItem(tabTitle(t));
        sidebar->setFixedWidth(200);
        tabLabel_ = new QLabel(settings_);
        tabLabel_->setObjectName(QStringLiteral("tabTitle"));
        tabLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        auto *page = new QVBoxLayout;
        page->addWidget(tabLabel_, 1);
        page->addWidget(buildSleepPage(), 1);
        auto *uninstall = new QPushButton(Mivora::tr("Uninstall Mivora…"), settings_);
        uninstall->setObjectName(QStringLiteral("uninstall"));
        connect(uninstall, &QPushButton::clicked, this, [this] {
            if (actions_.uninstall)
                actions_.uninstall();
        });
        page->addWidget(uninstall, 0, Qt::AlignLeft);
        layout->addWidget(sidebar);
        layout->addLayout(page, 1);
        connect(sidebar, &QListWidget::currentRowChanged, tabLabel_, [this, sidebar](int row) {
            if (row >= 0 && tabLabel_)
                tabLabel_->setText(sidebar->item(row)->text());
            const bool sleep = row == int(allCases<SettingsTab>().indexOf(SettingsTab::sleep));
            sleepPage_->setVisible(sleep);
            tabLabel_->setVisible(!sleep);
            // A newly selected tab shows the stored schedule; staying on it keeps the edits.
            if (sleep)
                sleepEditor_->loadDraft();
        });
    }
    const bool opening = !settings_->isVisible();
    showRequestedTab();
    if (opening && sleepPage_ && !sleepPage_->isHidden())
        sleepEditor_->loadDraft();
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

QWidget *TrayShell::buildSleepPage()
{
    auto *scroll = new QScrollArea(settings_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    sleepEditor_ = new SleepModeEditor(*services_.settings, services_.scheduler, {});
    sleepEditor_->setContentsMargins(28, 10, 28, 28);
    scroll->setWidget(sleepEditor_);
    scroll->hide();
    sleepPage_ = scroll;
    return scroll;
}

void TrayShell::showRequestedTab()
{
    if (!settings_)
        return;
    const SettingsTab tab = SettingsRouter::shared().tabToShow(QDateTime::currentDateTimeUtc());
    if (auto *sidebar = settings_->findChild<QListWidget *>(QStringLiteral("sidebar")))
        sidebar->setCurrentRow(int(allCases<SettingsTab>().indexOf(tab)));
}
