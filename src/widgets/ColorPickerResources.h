#pragma once

// The colour picker pictures are compiled into the static widgets library; nothing refers to
// them by symbol, so they are registered explicitly before the first widget loads them.
namespace ColorPickerResources {

void ensureLoaded();

} // namespace ColorPickerResources
