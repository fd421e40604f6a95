#include "app/Application.h"

#include "model/AppIdentity.h"
#include "model/Log.h"
#include "model/SettingsStore.h"
#include "model/Translations.h"
#include "platform/XdgAutostart.h"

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
    // The chosen interface language, or the system's when none is chosen; before any window exists.
    installTranslations(store.defaults().stringValue(QStringLiteral("mivora.language")).value_or(QString()));
    applyLoginItemRule(*store.loginItemService(), store.launchAtLogin());

    Log::line(QStringLiteral("[Mivora] started, version %1").arg(QStringLiteral(MIVORA_VERSION)));
    return app.exec();
}
