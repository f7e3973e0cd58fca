/*
 * Registers the compiled-in component icons once, on the first call of ensureLoaded().
 */
#include "editor/ComponentIconResources.h"

#include <QtGlobal>

// Outside the namespace, where Q_INIT_RESOURCE cannot be used.
static void initComponentIcons()
{
    Q_INIT_RESOURCE(component_icons);
}

namespace ComponentIconResources {

void ensureLoaded()
{
    static const bool loaded = (initComponentIcons(), true);
    Q_UNUSED(loaded);
}

} // namespace ComponentIconResources
