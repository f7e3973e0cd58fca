#pragma once

// The gauge and wheel pictures are compiled into the static widgets library; nothing refers to
// them by symbol, so they are registered explicitly before the first widget loads them.
namespace GaugeWheelResources {

void ensureLoaded();

} // namespace GaugeWheelResources
