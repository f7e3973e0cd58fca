#pragma once

// The pictures of the layer dock and of the dock title bars are compiled into the editor
// library; nothing refers to them by symbol, so they are registered before their first use.
namespace LayerResources {

void ensureLoaded();

} // namespace LayerResources
