#pragma once

#include "menubar/PopoverSection.h"
#include "model/AppLanguage.h"
#include "model/Clock.h"
#include "model/Meeting.h"
#include "model/SettingsRouter.h"

#include <QMap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class MeetingActions;
class MeetingScheduler;
class MeetingSource;
class QHBoxLayout;
class QVBoxLayout;
class SettingsStore;
class UpdateService;

// The popover's content: a 320 px column of sections in a fixed order
// (PopoverSlot), each built once and updated in place. Settings, meetings,
// the scheduler and the update service are watched here, and their signals
// are coalesced into one update of every section per pass of the event loop,
// only while the popover is shown. A theme switch only repaints.
//
// Adding a section: derive it from PopoverSection, take the MenuBarView in
// its constructor, read services and shared state through the view, and add
// one line to MenuBarView::addSections():
//     addSection(PopoverSlot::sleepTile, new SleepTile(*this));
// The slot fixes its place, whatever the order of the lines. State that only
// one section uses (hover, a form's draft, an expansion) lives in that
// section, which is never rebuilt; state read by several sections lives in
// State. A section that changes State or a setting calls stateChanged().
class MenuBarView final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsStore *settings = nullptr;    // required
        MeetingScheduler *scheduler = nullptr;  // required: quiet state, refresh
        MeetingSource *meetings = nullptr;    // required: the published meetings
        UpdateService *updates = nullptr;     // none: no update banner
        Clock *clock = &Clock::system();
        // The owner closes the popover, then opens the settings window on the tab.
        std::function<void(SettingsTab)> openSettingsTab;
        // Opens an address the caller has checked (http or https only); false
        // when the desktop could not open it.
        std::function<bool(const QUrl &)> openURL;
        // Asks whether to join a meeting without blocking; the answer comes
        // later. None: the system's question box (MeetingActions::askToJoin).
        std::function<void(const Meeting &, std::function<void(bool)>)> confirmJoin;
        // Tells the user, without blocking, what could not be done. None: a message box.
        std::function<void(const QString &)> showProblem;
        std::function<void()> quit;
        // The interface language chosen now (none: the system's).
        std::function<std::optional<AppLanguage>()> currentLanguage;
        // Stores the interface language (none: the system's) and relaunches.
        std::function<void(const std::optional<AppLanguage> &)> chooseLanguage;
    };

    // The popover's view state shared by several sections.
    struct State {
        int dayOffset = 0;  // the selected day, 0 = today … 6; back to 0 at each opening
        bool showAllMeetings = false;
        bool showAllReminders = false;
        bool showAddReminder = false;
    };

    static constexpr int kWidth = 320;
    static constexpr int kPadding = 12;
    static constexpr int kSpacing = 10;

    explicit MenuBarView(Dependencies deps, QWidget *parent = nullptr);
    ~MenuBarView() override;

    SettingsStore &settings() const { return *deps_.settings; }
    MeetingScheduler &scheduler() const { return *deps_.scheduler; }
    MeetingSource &meetings() const { return *deps_.meetings; }
    UpdateService *updates() const { return deps_.updates; }
    Clock &clock() const { return *deps_.clock; }
    const Dependencies &dependencies() const { return deps_; }
    State &state() { return state_; }
    MeetingActions &meetingActions() const { return *actions_; }

    // A section changed the shared state or a setting: update every section
    // once, on the next pass of the event loop.
    void stateChanged() { scheduleUpdate(); }
    // Runs `body` (a change of the shared state or a store operation); the
    // update it causes shows, hides, adds and removes things inside the
    // popover's 0.2 s ease-in-out transition.
    void animateStoreAction(const std::function<void()> &body);
    void openSettingsTab(SettingsTab tab);

    // Places a section at its slot (the view takes ownership). A slot holds one
    // section: a later one replaces the earlier, which is deleted later.
    void addSection(PopoverSlot slot, PopoverSection *section);
    PopoverSection *section(PopoverSlot slot) const { return sections_.value(slot); }

    // The popover opened or closed: sections do work only while it is shown,
    // and each opening starts on today's page with current values.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // Completed update passes, for tests and the bench.
    int updatePasses() const { return updatePasses_; }
    // Runs a pending update now (the popover's first paint needs current values).
    void updateNow();

Q_SIGNALS:
    // The popover should close (before another window opens).
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *) override;
    bool focusNextPrevChild(bool next) override;

private:
    void addSections();
    void watchServices();
    void scheduleUpdate();
    int columnIndexFor(PopoverSlot slot) const;
    QWidget *placed(QWidget *section) const;
    void updateTilesRow();

    Dependencies deps_;
    State state_;
    MeetingActions *actions_ = nullptr;
    QVBoxLayout *column_ = nullptr;
    QWidget *tilesRow_ = nullptr;
    QHBoxLayout *tiles_ = nullptr;
    QMap<PopoverSlot, PopoverSection *> sections_;
    bool shown_ = false;
    bool pending_ = false;
    bool stale_ = true;
    bool animateNextUpdate_ = false;
    int updatePasses_ = 0;
};
