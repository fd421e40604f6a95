#include "model/SleepSchedule.h"

const std::array<std::pair<SleepRepeat, const char *>, 4> EnumText<SleepRepeat>::cases = {{
    {SleepRepeat::once, "once"},
    {SleepRepeat::daily, "daily"},
    {SleepRepeat::weekly, "weekly"},
    {SleepRepeat::custom, "custom"}}};
