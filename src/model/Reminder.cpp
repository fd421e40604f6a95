#include "model/Reminder.h"

const std::array<std::pair<ReminderRepeat, const char *>, 4> EnumText<ReminderRepeat>::cases = {{
    {ReminderRepeat::once, "once"},
    {ReminderRepeat::daily, "daily"},
    {ReminderRepeat::weekly, "weekly"},
    {ReminderRepeat::custom, "custom"}}};
