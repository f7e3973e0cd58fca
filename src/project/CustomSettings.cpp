/*
 * Hands out one shared record, built on the first call; callers must not delete it.
 */
#include "project/CustomSettings.h"

CustomSettings *CustomSettings::instance()
{
    static CustomSettings settings;
    return &settings;
}
