/*
 * Pairs each participation status with its text; the array size must match the count given to
 * MIVORA_ENUM_TEXT.
 */
#include "model/Meeting.h"

const std::array<std::pair<ParticipationStatus, const char *>, 5> EnumText<ParticipationStatus>::cases = {{
    {ParticipationStatus::accepted, "accepted"},
    {ParticipationStatus::tentative, "tentative"},
    {ParticipationStatus::needsAction, "needsAction"},
    {ParticipationStatus::declined, "declined"},
    {ParticipationStatus::delegated, "delegated"}}};
