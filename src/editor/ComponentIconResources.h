#pragma once

// The component class icons (":/icones_components/" + class name + ".png") are compiled into the
// editor library; nothing refers to them by symbol, so they are registered explicitly before the
// first placeholder loads one.
namespace ComponentIconResources {

void ensureLoaded();

} // namespace ComponentIconResources
