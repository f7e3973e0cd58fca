#pragma once

// The button pictures are compiled into the static widgets library; nothing refers to them by
// symbol, so they are registered explicitly before the first button loads them.
namespace StylizedButtonResources {

void ensureLoaded();

} // namespace StylizedButtonResources
