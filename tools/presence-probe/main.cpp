// Prints every presence probe's answer and how long it took, for checking the
// probes on a real desktop.
//
//   presence-probe                      all probes, then the detector's answers
//   presence-probe --tabs <bundle id> [--config-root DIR]
//                                       only the tab addresses, one per line
#include "model/Log.h"
#include "platform/ChromiumSessions.h"
#include "platform/LinuxPresence.h"
#include "platform/PgrepCallProcess.h"
#include "platform/ProcScanner.h"
#include "platform/PulseAudioProbe.h"
#include "scheduling/MeetingPresenceDetector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

// Runs each presence probe once and prints a row with its name, the milliseconds it took and its
// answer. The time covers the probe and the turning of its result into text, since both happen
// inside the callable passed in. The full run asks the single probes first and then the detector,
// which gets its own set of probes, so the two parts can be compared. The --tabs mode skips all of
// this and prints bare addresses for scripts.
template <typename F>
void timed(const char *what, F probe)
{
    QElapsedTimer t;
    t.start();
    const QString answer = probe();
    std::printf("%-34s %-8s %s\n", what, qPrintable(QStringLiteral("%1 ms").arg(t.elapsed())), qPrintable(answer));
}

QString yesNo(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    const qsizetype tabsAt = args.indexOf(QStringLiteral("--tabs"));
    // Index 0 is the program itself and -1 means the option is absent, so only a position above 0
    // counts. Without a bundle id after it, --tabs is ignored and the full run follows.
    if (tabsAt > 0 && tabsAt + 1 < args.size()) {
        const qsizetype rootAt = args.indexOf(QStringLiteral("--config-root"));
        // Without a folder the probe gets a null string as its root.
        const QString root = rootAt > 0 && rootAt + 1 < args.size() ? args.at(rootAt + 1) : QString();
        ChromiumTabsProbe probe(root, 5000);
        const BrowserTabsResult result = probe.tabAddresses(args.at(tabsAt + 1));
        // The error goes to stderr and the addresses to stdout, so a caller can read the list and
        // still learn of the failure from exit status 1. Addresses that came along with an error
        // are still printed.
        if (result.error)
            std::fprintf(stderr, "error: %s\n", qPrintable(*result.error));
        for (const QString &address : result.addresses)
            std::printf("%s\n", qPrintable(address));
        return result.error ? 1 : 0;
    }

    ProcApplicationsProbe applications;
    ChromiumTabsProbe tabs;
    PgrepCallProcess pgrep;
    PulseAudioProbe pulse;
    ProcCameraProbe camera;

    timed("running applications", [&] { return QStringList(applications.runningApplicationIds().values()).join(QLatin1Char(' ')); });
    for (const auto &browser : MeetingPresenceDetector::browsers()) {
        // The list comes from the detector, so a browser added there with readable tabs shows up
        // here too. Safari is left out, as it does not run on Linux.
        if (!browser.readsTabs || browser.bundleId == QLatin1String("com.apple.Safari"))
            continue;
        // The temporary strings behind the label live until the whole call ends, so the pointer
        // stays valid while the probe runs.
        timed(qPrintable(QStringLiteral("tabs of ") + browser.bundleId), [&] {
            const BrowserTabsResult r = tabs.tabAddresses(browser.bundleId);
            return r.error ? QStringLiteral("error: ") + *r.error
                           : QString::number(r.addresses.size()) + QStringLiteral(" tab(s) ") + r.addresses.join(QLatin1Char(' '));
        });
    }
    timed("pgrep -x CptHost", [&] { return yesNo(pgrep.isProcessRunning(MeetingPresenceDetector::callProcessName)); });
    timed("microphone in use", [&] { return yesNo(pulse.isMicrophoneInUse()); });
    timed("applications using audio", [&] { return pulse.applicationsUsingAudio().join(QLatin1Char(' ')); });
    timed("camera in use", [&] { return yesNo(camera.isCameraInUse()); });
    // There are two levels of missing data: no output at all prints "unknown", while an output
    // without a volume prints for example "muted=no volume=?".
    timed("default output", [&] {
        const auto out = pulse.defaultOutput();
        if (!out)
            return QStringLiteral("unknown");
        return QStringLiteral("muted=%1 volume=%2").arg(yesNo(out->muted)).arg(out->volume ? QString::number(*out->volume) : QStringLiteral("?"));
    });

    std::printf("\nDetector (log lines follow each answer):\n");
    // The sink is set before the detector exists, so anything logged from its construction onwards
    // is printed, indented to stand apart from the answers.
    Log::setSink([](const QString &line) { std::printf("    %s\n", qPrintable(line)); });
    MeetingPresenceDetector detector(LinuxPresence::probes());
    timed("isAnyMeetingTabOpen", [&] { return yesNo(detector.isAnyMeetingTabOpen()); });
    timed("isDesktopMeetingAppInCall", [&] { return yesNo(detector.isDesktopMeetingAppInCall()); });
    timed("isInAnyMeeting", [&] { return yesNo(detector.isInAnyMeeting()); });
    // The full run ends with 0 whatever the probes answered; only the printed rows carry the
    // outcome.
    return 0;
}
