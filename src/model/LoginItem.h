#pragma once

#include <QString>

// What the desktop's login-item facility reports for this application.
enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

// Registers the application to start at login (XDG autostart on Linux).
class LoginItemService {
public:
    virtual ~LoginItemService() = default;
    virtual LoginItemStatus status() const = 0;
    // On failure, false with a description of the error.
    virtual bool registerItem(QString *error) = 0;
    virtual bool unregisterItem(QString *error) = 0;
};

// Logs a failure as "Mivora: failed to register as Login Item — <error>".
bool registerLoginItem(LoginItemService &service);
// Logs a failure as "Mivora: failed to unregister Login Item — <error>".
bool unregisterLoginItem(LoginItemService &service);
// Registers when wanted and not enabled; unregisters when unwanted and enabled.
void applyLoginItemRule(LoginItemService &service, bool wanted);
