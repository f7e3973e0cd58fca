#include "widgets/GaugeWheelResources.h"

#include <QtGlobal>

static void initGaugeWheelResources()
{
    Q_INIT_RESOURCE(gauge_wheel);
}

namespace GaugeWheelResources {

void ensureLoaded()
{
    static const bool loaded = (initGaugeWheelResources(), true);
    Q_UNUSED(loaded);
}

} // namespace GaugeWheelResources
