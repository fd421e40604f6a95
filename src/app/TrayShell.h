#pragma once

#include "model/AppLanguage.h"
#include "model/SettingsRouter.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class Clock;
class MeetingScheduler;
class MeetingSource;
class MenuBarView;
class PopoverWindow;
class QLabel;
class SettingsStore;
class SleepModeEditor;
class UpdateService;

// The menu-bar extra on Linux: a tray icon whose drawing follows the
// scheduler's quiet state, the popover under it and the settings window
// (which shows what exists until its own view replaces it).
class TrayShell final : public QObject {
    Q_OBJECT
public:
    struct Services {
        SettingsStore *settings = nullptr;
        MeetingScheduler *scheduler = nullptr;
        MeetingSource *meetings = nullptr;
        UpdateService *updates = nullptr;  // none: no update banner
        Clock *clock = nullptr;            // none: the system clock
    };
    struct Actions {
        std::function<void()> refresh;
        std::function<void()> uninstall;
        std::function<void()> quit;
        std::function<bool(const QUrl &)> openURL;
        std::function<std::optional<AppLanguage>()> currentLanguage;
        std::function<void(const std::optional<AppLanguage> &)> chooseLanguage;
    };

    TrayShell(Services services, Actions actions, QObject *parent = nullptr);
    ~TrayShell() override;

    // Shows the tray icon, always: a panel that starts later still docks it.
    // With no tray at all now, the popover opens as a window.
    void start();
    // Opens the popover (a second launch, "Open Mivora").
    void showPopover();
    // A click on the icon: opens or closes it.
    void togglePopover();
    // Stores the tab in the router, announces the request and shows the window.
    void openSettings(SettingsTab tab);

    bool hasTrayIcon() const { return tray_.isVisible(); }
    QSystemTrayIcon &trayIcon() { return tray_; }
    PopoverWindow *popover() const { return popover_; }
    QWidget *settingsWindow() const { return settings_; }

private:
    void updateIcon();
    void showRequestedTab();
    QWidget *buildSleepPage();

    Services services_;
    Actions actions_;
    QSystemTrayIcon tray_;
    QMenu menu_;
    PopoverWindow *popover_ = nullptr;
    QPointer<QWidget> settings_;
    QPointer<QLabel> tabLabel_;
    QPointer<QWidget> sleepPage_;
    QPointer<SleepModeEditor> sleepEditor_;
};
