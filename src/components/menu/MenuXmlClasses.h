#pragma once

// Registers the stored classes of the menu component with the class registry; the program
// calls it at start-up beside the other areas' registrations.
void registerMenuXmlClasses();
