#include "publishing/settings/SettingsPictures.h"

#include <QtGlobal>

// Resource registration cannot be declared inside a namespace.
void initSettingsPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(settings_pictures);
        return true;
    }();
    Q_UNUSED(done);
}
