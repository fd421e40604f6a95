#pragma once

#include "model/LoginItem.h"

#include <QString>

// Launch at login through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/<application id>.desktop. Enabled means the file
// exists and is not Hidden=true.
class XdgAutostart final : public LoginItemService {
public:
    // executable: the program to start; empty means this process's own binary.
    explicit XdgAutostart(QString executable = {});

    static QString entryPath();
    // One argument quoted by the Desktop Entry rules, as it stands in Exec=.
    static QString quoteExecArgument(const QString &argument);

    LoginItemStatus status() const override;
    bool registerItem(QString *error) override;
    bool unregisterItem(QString *error) override;

private:
    QString executable_;
};
