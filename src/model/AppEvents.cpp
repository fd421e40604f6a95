/*
 * Hands every caller the same AppEvents object, built on first use.
 */
#include "model/AppEvents.h"

AppEvents &AppEvents::shared()
{
    static AppEvents events;
    return events;
}
