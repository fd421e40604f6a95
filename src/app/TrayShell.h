#pragma once

#include "model/SettingsRouter.h"
#include "settings/SettingsContext.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

class MeetingScheduler;
class QLabel;

// The menu-bar extra on Linux: a tray icon whose image follows the scheduler's
// quiet state, its popover window and the settings window. The popover shows
// what exists until its own view replaces it.
class TrayShell final : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> refresh;
        std::function<void()> quit;
        // What the settings window is handed; the uninstall action goes in it.
        SettingsContext settings;
    };

    TrayShell(MeetingScheduler &scheduler, Actions actions, QObject *parent = nullptr);
    ~TrayShell() override;

    // Shows the tray icon; with no tray at all, the popover opens as a window.
    void start();
    void showPopover();
    // Stores the tab in the router, announces the request and shows the window.
    void openSettings(SettingsTab tab);

    bool hasTrayIcon() const { return tray_.isVisible(); }
    QSystemTrayIcon &trayIcon() { return tray_; }
    QWidget *popover() const { return popover_; }
    QWidget *settingsWindow() const { return settings_; }

    static QIcon iconImage(bool paused);

private:
    void updateIcon();
    void updatePopover();
    void placePopover();

    MeetingScheduler &scheduler_;
    Actions actions_;
    QSystemTrayIcon tray_;
    QMenu menu_;
    QPointer<QWidget> popover_;
    QPointer<QLabel> nextLabel_;
    QPointer<QWidget> settings_;
};
