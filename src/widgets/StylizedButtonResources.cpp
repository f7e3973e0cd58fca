/*
 * Registers the button pictures once, on the first call; later calls cost nothing.
 */
#include "widgets/StylizedButtonResources.h"

#include <QtGlobal>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initStylizedButtonResources()
{
    Q_INIT_RESOURCE(stylized_buttons);
}

namespace StylizedButtonResources {

void ensureLoaded()
{
    static const bool loaded = (initStylizedButtonResources(), true);
    Q_UNUSED(loaded);
}

} // namespace StylizedButtonResources
