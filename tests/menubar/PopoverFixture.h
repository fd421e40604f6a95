#pragma once

#include "design/DesignTestSupport.h"
#include "design/Transition.h"
#include "menubar/MenuBarView.h"
#include "model/UpdateService.h"
#include "scheduling/SchedulerFakes.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QSet>

#include <memory>

// A popover on fakes: its own settings store (installed as the shared one,
// since the theme is process-wide), a scheduler on fake neighbours, a fake
// clock, the transitions' stepped clock, and recorders for what the popover
// asks of its owner.
class PopoverFixture {
public:
    PopoverFixture()
        : clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC), QTimeZone("Europe/Berlin"),
                QLocale(QLocale::English, QLocale::UnitedStates)),
          settings(sharedStoreOn(clock)),
          rig(std::make_unique<SchedulerRig>(settings, clock, [this](const QUrl &url) { opened.append(url); })),
          source(rig->source), presenter(rig->presenter), scheduler(rig->scheduler)
    {
        // Transitions move only when a test steps them (or settles them with finishAll).
        Transition::setSteppedClock(true);
    }

    ~PopoverFixture()
    {
        Transition::finishAll();
        Transition::setSteppedClock(false);
        view_.reset();
        rig.reset();
        freshSharedStore();  // the next user of the shared store must not meet this clock
    }

    // The shared store (the theme is process-wide) on this fixture's clock and zone.
    static SettingsStore &sharedStoreOn(Clock &clock)
    {
        auto prefs = std::make_shared<Preferences>();
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(deps)));
        SettingsStore::shared().setAppearanceMode(AppearanceMode::dark);
        return SettingsStore::shared();
    }

    MenuBarView::Dependencies dependencies()
    {
        MenuBarView::Dependencies deps;
        deps.settings = &settings;
        deps.scheduler = scheduler.get();
        deps.meetings = &source;
        deps.updates = updates;
        deps.clock = &clock;
        deps.openSettingsTab = [this](SettingsTab tab) { tabsOpened.append(tab); };
        deps.openURL = [this](const QUrl &url) {
            opened.append(url);
            return openSucceeds;
        };
        deps.confirmJoin = [this](const Meeting &meeting, std::function<void(bool)> answer) {
            questions.append({meeting, std::move(answer)});
        };
        deps.showProblem = [this](const QString &text) { problems.append(text); };
        deps.quit = [this] { ++quits; };
        deps.chooseLanguage = [this](const std::optional<AppLanguage> &language) { languages.append(language); };
        return deps;
    }

    // A view built, sized and shown as the popover shows it.
    MenuBarView &view()
    {
        if (!view_) {
            view_ = std::make_unique<MenuBarView>(dependencies());
            view_->setShown(true);
            view_->resize(MenuBarView::kWidth, view_->sizeHint().height());
        }
        return *view_;
    }

    static QSet<QWidget *> widgetsOf(QWidget &root)
    {
        const QList<QWidget *> all = root.findChildren<QWidget *>();
        return QSet<QWidget *>(all.begin(), all.end());
    }

    FakeClock clock;
    SettingsStore &settings;
    std::unique_ptr<SchedulerRig> rig;
    FakeMeetingSource &source;
    FakePresenter &presenter;
    std::unique_ptr<MeetingScheduler> &scheduler;
    UpdateService *updates = nullptr;

    QList<SettingsTab> tabsOpened;
    QList<QUrl> opened;
    bool openSucceeds = true;
    struct Question {
        Meeting meeting;
        std::function<void(bool)> answer;
    };
    QList<Question> questions;  // join questions not answered yet
    QStringList problems;
    QList<std::optional<AppLanguage>> languages;
    int quits = 0;

private:
    std::unique_ptr<MenuBarView> view_;
};
