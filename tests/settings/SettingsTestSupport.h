/*
 * Wires a settings store and a calendar service to one fake clock, then hands out a context of raw
 * pointers and callbacks that count or record what a window asks for. The context points into the
 * fixture, so the fixture must outlive every view built from it. Screens change only when a test
 * announces them, sounds do nothing, and settle() delivers posted work before a test looks at the
 * result.
 */
#pragma once

#include "calendar/CalendarService.h"
#include "model/AppEvents.h"
#include "model/Clock.h"
#include "model/SettingsRouter.h"
#include "model/SettingsStore.h"
#include "settings/ScreenPicker.h"
#include "settings/SettingsContext.h"
#include "support/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <memory>

// A settings store, calendar service, router and event hub of the test's own,
// with a refresh that really refreshes and counts, and links recorded.
struct SettingsFixture {
    explicit SettingsFixture(std::chrono::milliseconds idle = std::chrono::milliseconds(3000))
    {
        auto prefs = std::make_shared<Preferences>();
        // Set before the store is built, so the store never sees the preferences without it.
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        settings = std::make_unique<SettingsStore>(std::move(deps));
        CalendarService::Dependencies calendarDeps;
        calendarDeps.settings = settings.get();
        calendarDeps.clock = &clock;
        calendarDeps.network = CalendarService::defaultNetworkOptions();
        calendarDeps.network.idleTimeout = idle;
        // The whole transfer may take three times the idle limit: 3000 ms idle gives 9000 ms in
        // total.
        calendarDeps.network.totalTimeout = idle * 3;
        // Lets the service accept the certificate that the loopback server presents.
        calendarDeps.network.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
        calendar = std::make_unique<CalendarService>(std::move(calendarDeps));
    }

    // Returns a fresh copy each time, so a test may replace a callback before building its view. A
    // replaced callback no longer reaches the counters here.
    SettingsContext context()
    {
        SettingsContext c;
        c.settings = settings.get();
        c.calendar = calendar.get();
        c.clock = &clock;
        c.router = &router;
        c.events = &events;
        c.refreshNow = [this](std::function<void()> done) {
            ++refreshes;
            calendar->refresh(std::move(done));
        };
        c.openURL = [this](const QUrl &url) { opened.append(url); };
        c.uninstall = [this](QWidget *) { ++uninstalls; };
        return c;
    }

    // One event an hour from now, as a feed's body.
    static QByteArray feed(int events = 1)
    {
        QByteArray body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        for (int i = 0; i < events; ++i) {
            // Event i starts i days after the first and lasts 1800 seconds. The dates are fixed,
            // so "an hour from now" holds only while the clock stands at its starting time; zero
            // events give a valid, empty calendar.
            const QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(10, 0), Qt::UTC).addDays(i);
            body += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i) + "\r\nSUMMARY:Sync\r\nDTSTART:" +
                    start.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\nDTEND:" +
                    start.addSecs(1800).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() +
                    "\r\nEND:VEVENT\r\n";
        }
        return body + "END:VCALENDAR\r\n";
    }

    FakeClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC)};
    SettingsRouter router;
    AppEvents events;
    // Declared after the clock and before the calendar, so destruction takes the calendar first,
    // while the raw pointers it was given still hold.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CalendarService> calendar;
    int refreshes = 0;
    int uninstalls = 0;
    QList<QUrl> opened;
};

// Screens announced by hand.
class FakeScreens final : public ScreenListSource {
public:
    QList<ScreenSnapshot> list;
    QList<ScreenSnapshot> screens() const override { return list; }
    void set(QList<ScreenSnapshot> screens)
    {
        // The list is replaced before the signal, so a listener that calls screens() reads the new
        // one. Assigning to list directly announces nothing.
        list = std::move(screens);
        Q_EMIT screensChanged();
    }
};

// "Off" and one built-in sound, never played, imported or removed.
inline SoundActions silentSounds()
{
    SoundActions a;
    a.availableSounds = [] { return QList<AlertSound>{AlertSound::off(), {QStringLiteral("Chime")}}; };
    a.play = [](const AlertSound &) {};
    // The completion callback is never called, so an import started here stays unanswered.
    a.importSound = [](QWidget *, std::function<void(std::optional<AlertSound>)>) {};
    a.removeSound = [](const AlertSound &) {};
    return a;
}

// Runs posted events, deferred deletions included.
inline void settle()
{
    // processEvents() alone leaves deferred deletions waiting when no event loop runs, so they are
    // sent explicitly. Several rounds are made because handling one event can post another.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
