#pragma once

#include "model/EnumText.h"

#include <QtGlobal>

#include <optional>

// The settings window's tabs, in sidebar order.
enum class SettingsTab { calendar, countdown, reminder, sleep, appearance, about };
MIVORA_ENUM_TEXT(SettingsTab, 6)

// Which tab the settings window was last asked to show, and when. The moment
// is on the steady clock (Clock::steadyMs), so setting the wall clock back
// never makes an old request young again.
class SettingsRouter {
public:
    static SettingsRouter &shared();

    SettingsTab target = SettingsTab::calendar;
    std::optional<qint64> stampMs;  // none: never asked

    void request(SettingsTab tab, qint64 steadyMs)
    {
        target = tab;
        stampMs = steadyMs;
    }
    // The tab a settings window shows when it appears or is asked again:
    // a request younger than 3 s wins, else the Calendar tab. Reading
    // changes nothing, so a second look within the 3 s gives the same tab.
    SettingsTab tabToShow(qint64 steadyMs) const
    {
        if (stampMs && steadyMs - *stampMs < 3000)
            return target;
        return SettingsTab::calendar;
    }
};
