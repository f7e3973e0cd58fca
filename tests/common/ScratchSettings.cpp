/*
 * Points the user's configuration folder at a temporary one that lasts until the program exits.
 */
#include "ScratchSettings.h"

#include <QTemporaryDir>

namespace {

bool redirected = false;

} // namespace

void ScratchSettings::enter()
{
    static const QTemporaryDir folder;
    redirected = folder.isValid() && qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}

bool ScratchSettings::entered()
{
    return redirected;
}
