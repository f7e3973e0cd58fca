#pragma once

// The inspector pictures are compiled into the editor library; nothing refers to them by symbol,
// so they are registered explicitly before the first inspector widget loads them.
namespace InspectorResources {

void ensureLoaded();

} // namespace InspectorResources
