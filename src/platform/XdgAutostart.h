#pragma once

#include "model/LoginItem.h"

#include <QString>

// Launch at login through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/<application id>.desktop. Enabled means the file
// exists, is not Hidden=true and starts this program; an entry left by a copy
// that has moved (an old build folder, an earlier install) counts as not found,
// so the login-item rule writes it again.
class XdgAutostart final : public LoginItemService {
public:
    // executable: the program to start; empty means the running program.
    explicit XdgAutostart(QString executable = {});

    static QString entryPath();

    LoginItemStatus status() const override;
    bool registerItem(QString *error) override;
    bool unregisterItem(QString *error) override;

private:
    QString program() const;

    QString executable_;
};
