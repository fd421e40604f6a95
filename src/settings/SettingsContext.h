#pragma once

#include "model/Clock.h"
#include "model/OptionTypes.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

class AppEvents;
class ScreenListSource;
class CalendarService;
class MeetingScheduler;
class SettingsRouter;
class SettingsStore;
class QScreen;
class QWidget;

// What a sound chooser does to the world: list, play, import and remove
// sounds. SoundActions::system(store) is the desktop's.
struct SoundActions {
    std::function<QList<AlertSound>()> availableSounds;
    std::function<void(const AlertSound &)> play;
    // Lets the user pick a file and imports it; `done` gets the new sound or
    // nothing, later, and is never called once `context` is gone.
    std::function<void(QWidget *context, std::function<void(std::optional<AlertSound>)> done)> importSound;
    // Deletes a user sound's file and takes it out of every setting.
    std::function<void(const AlertSound &)> removeSound;

    static SoundActions system(SettingsStore &store);
};

// What the settings window and its tabs are handed. The application's own
// actions arrive as callbacks: the settings code never links the app layer.
struct SettingsContext {
    SettingsStore *settings = nullptr;      // required
    CalendarService *calendar = nullptr;    // required by the Calendar tab
    MeetingScheduler *scheduler = nullptr;  // may be none where no tab needs the quiet state
    Clock *clock = &Clock::system();
    SettingsRouter *router = nullptr;  // none: SettingsRouter::shared()
    AppEvents *events = nullptr;       // none: AppEvents::shared()
    ScreenListSource *screens = nullptr;  // none: the desktop's screens
    std::optional<SoundActions> sounds;   // none: SoundActions::system(*settings)
    // Refreshes every feed; `done` (may be empty) runs when the refresh ends.
    std::function<void(std::function<void()> done)> refreshNow;
    // Opens a web page in the user's browser; callers pass https addresses only.
    std::function<void(const QUrl &)> openURL;
    // Opens the full-screen countdown preview on a screen (the settings
    // window's). None: the process-wide preview.
    std::function<void(QScreen *screen)> openCountdownPreview;
    // Asks the application to uninstall itself; it confirms first, in a
    // dialog modal to the given window that never blocks the event loop.
    std::function<void(QWidget *window)> uninstall;
};
