#pragma once

#include "model/EnumText.h"

#include <QDateTime>

// The settings window's tabs, in sidebar order.
enum class SettingsTab { calendar, countdown, reminder, sleep, appearance, about };
MIVORA_ENUM_TEXT(SettingsTab, 6)

// Which tab the settings window was last asked to show, and when.
class SettingsRouter {
public:
    static SettingsRouter &shared();

    SettingsTab target = SettingsTab::calendar;
    QDateTime stamp;  // invalid: the distant past

    void request(SettingsTab tab, const QDateTime &now)
    {
        target = tab;
        stamp = now;
    }
    // The tab a settings window shows when it appears or is asked again:
    // a request younger than 3 s wins, else the Calendar tab.
    SettingsTab tabToShow(const QDateTime &now) const
    {
        if (stamp.isValid() && stamp.msecsTo(now) < 3000)
            return target;
        return SettingsTab::calendar;
    }
};
