#pragma once

// The program's main window lies in a higher area: the shop pages reach it by class name and
// call its slots by name.
namespace ShopMainWindow {

// Calls the main window's slot of that name; false when there is no main window.
bool invoke(const char *slot);
// The same for a slot that takes an int.
bool invoke(const char *slot, int argument);

} // namespace ShopMainWindow
