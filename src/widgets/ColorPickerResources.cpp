/*
 * Registers the compiled-in pictures on the first call; later calls do nothing.
 */
#include "widgets/ColorPickerResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays at global scope.
static void initColorPickerResources()
{
    Q_INIT_RESOURCE(color_picker);
}

namespace ColorPickerResources {

void ensureLoaded()
{
    static const bool loaded = (initColorPickerResources(), true);
    Q_UNUSED(loaded);
}

} // namespace ColorPickerResources
