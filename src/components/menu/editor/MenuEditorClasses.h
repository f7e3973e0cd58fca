#pragma once

// Registers the module and the inspector sheets of the menu component; the program calls it at
// start-up beside the other areas' registrations.
void registerMenuEditorClasses();
