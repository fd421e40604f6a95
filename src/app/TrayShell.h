#pragma once

#include "model/SettingsRouter.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

class MeetingScheduler;
class QLabel;
class SleepModeEditor;

// The menu-bar extra on Linux: a tray icon whose image follows the scheduler's
// quiet state, its popover window and the settings window. The popover and the
// settings window show what exists until their own views replace them.
class TrayShell final : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> refresh;
        std::function<void()> uninstall;
        std::function<void()> quit;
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
    void showRequestedTab();
    QWidget *buildSleepPage();

    MeetingScheduler &scheduler_;
    Actions actions_;
    QSystemTrayIcon tray_;
    QMenu menu_;
    QPointer<QWidget> popover_;
    QPointer<QLabel> nextLabel_;
    QPointer<QWidget> settings_;
    QPointer<QLabel> tabLabel_;
    QPointer<QWidget> sleepPage_;
    QPointer<SleepModeEditor> sleepEditor_;
};
