/*
 * Reads and sets the quiet state at the store clock's current moment, and funnels two signal
 * sources, setting changes of the store and pause flips of the scheduler, into one callback. The
 * coalesced watcher wraps the plain one, and the binding bundles read, write and watch for a
 * switch.
 */
#include "editors/SleepModeNow.h"

#include "model/SettingsStore.h"
#include "scheduling/MeetingScheduler.h"

bool isSleepModeOnNow(const SettingsStore &store) { return store.isQuiet(store.clock().now()); }

void setSleepModeNow(SettingsStore &store, bool on) { store.setPaused(on, store.clock().now()); }

void watchSleepState(SettingsStore &store, MeetingScheduler *scheduler, QObject *context,
                     std::function<void()> onChange)
{
    QObject::connect(&store, &SettingsStore::changed, context, [onChange](SettingsStore::Setting setting) {
        if (setting == SettingsStore::Setting::isPaused || setting == SettingsStore::Setting::sleepSchedule)
            onChange();
    });
    if (scheduler)
        QObject::connect(scheduler, &MeetingScheduler::isPausedChanged, context, [onChange] { onChange(); });
}

void watchSleepStateCoalesced(SettingsStore &store, MeetingScheduler *scheduler, QObject *context,
                              std::function<void()> update)
{
    // Shared by the signal handler and the queued call: the first change raises it and queues, and
    // later changes return early until the queued call lowers it.
    auto pending = std::make_shared<bool>(false);
    QPointer<QObject> target(context);
    watchSleepState(store, scheduler, context, [pending, target, update] {
        if (*pending || !target)
            return;
        *pending = true;
        QMetaObject::invokeMethod(
            target.data(),
            [pending, update] {
                *pending = false;
                // The flag is already down here, so a change that update() itself causes queues a
                // further call instead of being lost.
                update();
            },
            Qt::QueuedConnection);
    });
}

Binding<bool> sleepModeNowBinding(SettingsStore &store, MeetingScheduler *scheduler)
{
    // Guarded pointers let the binding outlive the store: reads then give false, and writes and
    // watches do nothing.
    QPointer<SettingsStore> s(&store);
    QPointer<MeetingScheduler> sched(scheduler);
    return {[s] { return s && isSleepModeOnNow(*s); },
            [s](const bool &on) {
                if (s)
                    setSleepModeNow(*s, on);
            },
            [s, sched](QObject *context, std::function<void()> onChange) {
                if (s)
                    watchSleepState(*s, sched.data(), context, std::move(onChange));
            }};
}
