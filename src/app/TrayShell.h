#pragma once

#include "model/AppLanguage.h"
#include "model/SettingsRouter.h"
#include "settings/SettingsContext.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class Clock;
class MeetingScheduler;
class MeetingSource;
class MenuBarView;
class PopoverWindow;
class SettingsStore;
class UpdateService;

// The menu-bar extra on Linux: a tray icon whose drawing follows the
// scheduler's quiet state, the popover under it and the settings window.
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
        std::function<void()> quit;
        std::function<bool(const QUrl &)> openURL;
        std::function<std::optional<AppLanguage>()> currentLanguage;
        std::function<void(const std::optional<AppLanguage> &)> chooseLanguage;
        // What the settings window is handed; the uninstall action goes in it.
        SettingsContext settings;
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
    // Made on first use; start() makes it right after the icon.
    PopoverWindow *popover();
    QWidget *settingsWindow() const { return settings_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateIcon();
    // Once no window is on screen, what the closed ones left is given back.
    void releaseClosedWindows();
    // Heap the allocator kept and the code pages that ran, window or not.
    void releaseUnusedMemory();

    Services services_;
    Actions actions_;
    QSystemTrayIcon tray_;
    QMenu menu_;
    PopoverWindow *popover_ = nullptr;
    QPointer<QWidget> settings_;
    QTimer release_;
};
