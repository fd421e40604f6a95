#include "app/Application.h"

#include "model/AppIdentity.h"
#include "model/Log.h"
#include "model/SettingsStore.h"
#include "platform/LinuxPresence.h"
#include "platform/XdgAutostart.h"
#include "scheduling/MeetingPresenceDetector.h"

#include <QApplication>

int runMivora(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(AppIdentity::organizationName));
    QCoreApplication::setApplicationName(QLatin1String(AppIdentity::applicationName));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIVORA_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    SettingsStore::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>(Preferences::defaultPath());
    deps.loginItem = std::make_shared<XdgAutostart>();
    SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(deps)));
    SettingsStore &store = SettingsStore::shared();
    applyLoginItemRule(*store.loginItemService(), store.launchAtLogin());

    MeetingPresenceDetector::installShared(std::make_unique<MeetingPresenceDetector>(LinuxPresence::probes()));

    Log::line(QStringLiteral("[Mivora] started, version %1").arg(QStringLiteral(MIVORA_VERSION)));
    return app.exec();
}
