#pragma once

#include "model/SettingsStore.h"
#include "model/WallTime.h"
#include "scheduling/SchedulerFakes.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

// A settings store on in-memory preferences, a fake clock in Berlin and,
// when asked, the real scheduler ticking on that clock, so the sleep views
// see the quiet state flip as they would at 22:00.
struct SleepRig {
    explicit SleepRig(QDateTime start = at(2026, 3, 2, 21, 59, 30))
        : clock(start, berlin(), QLocale(QLocale::English, QLocale::UnitedKingdom)),
          prefs(std::make_shared<Preferences>())
    {
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        store = std::make_unique<SettingsStore>(std::move(deps));
        schedulerStore = std::make_unique<SettingsStoreScheduling>(*store);
    }
    ~SleepRig()
    {
        scheduler.reset();
        QCoreApplication::processEvents();
    }

    static QTimeZone berlin() { return QTimeZone("Europe/Berlin"); }
    static QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return WallTime::at(QDate(y, mo, d), QTime(h, mi, s), berlin());
    }

    MeetingScheduler &startScheduler()
    {
        MeetingScheduler::Dependencies deps;
        deps.settings = store.get();
        deps.store = schedulerStore.get();
        deps.meetings = &source;
        deps.presence = &presence;
        deps.countdowns = &presenter;
        deps.sound = &sound;
        deps.openURL = [](const QUrl &) {};
        deps.clock = &clock;
        scheduler = std::make_unique<MeetingScheduler>(std::move(deps));
        scheduler->start();
        return *scheduler;
    }

    // An enabled daily schedule, 22:00 to 07:00 from the day of the start.
    SleepSchedule nightly() const
    {
        SleepSchedule s = SleepSchedule::makeDefault(clock.now(), clock.timeZone());
        s.enabled = true;
        return s;
    }

    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        QCoreApplication::processEvents();
    }

    FakeClock clock;
    std::shared_ptr<Preferences> prefs;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SettingsStoreScheduling> schedulerStore;
    FakeMeetingSource source;
    FakePresence presence;
    FakePresenter presenter;
    FakeSound sound;
    std::unique_ptr<MeetingScheduler> scheduler;
};

// Shown, laid out and settled, as a user would meet it.
inline void showSettled(QWidget &w, QSize size = {520, 900})
{
    w.resize(size);
    w.show();
    QCoreApplication::processEvents();
}
