/*
 * Wraps the login-item service so that failures are logged, and calls it only when its state
 * differs from the wish.
 */
#include "model/LoginItem.h"

#include "model/Log.h"

bool registerLoginItem(LoginItemService &service)
{
    QString error;
    if (service.registerItem(&error))
        return true;
    Log::line(QStringLiteral("Mivora: failed to register as Login Item — ") + error);
    return false;
}

bool unregisterLoginItem(LoginItemService &service)
{
    QString error;
    if (service.unregisterItem(&error))
        return true;
    Log::line(QStringLiteral("Mivora: failed to unregister Login Item — ") + error);
    return false;
}

void applyLoginItemRule(LoginItemService &service, bool wanted)
{
    // Every status but enabled counts as off: requiresApproval registers again when wanted, and is
    // left alone when unwanted.
    const bool enabled = service.status() == LoginItemStatus::enabled;
    if (wanted && !enabled)
        registerLoginItem(service);
    else if (!wanted && enabled)
        unregisterLoginItem(service);
}
