/*
 * Ties each settings tab to its stable text name and holds the single router that carries a tab
 * request to the settings window.
 */
#include "model/SettingsRouter.h"

const std::array<std::pair<SettingsTab, const char *>, 6> EnumText<SettingsTab>::cases = {{
    {SettingsTab::calendar, "calendar"},
    {SettingsTab::countdown, "countdown"},
    {SettingsTab::reminder, "reminder"},
    {SettingsTab::sleep, "sleep"},
    {SettingsTab::appearance, "appearance"},
    {SettingsTab::about, "about"},
}};

SettingsRouter &SettingsRouter::shared()
{
    static SettingsRouter router;
    return router;
}
