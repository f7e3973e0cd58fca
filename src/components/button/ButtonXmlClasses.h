#pragma once

// Registers the stored classes of the button family (buttons, colour zone, anchor) with the
// class registry; the program calls it at start-up beside the other areas' registrations.
void registerButtonXmlClasses();
