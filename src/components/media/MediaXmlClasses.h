#pragma once

// Registers the stored classes of the HTML code, frame and template frame components with the
// class registry; the program calls it at start-up beside the other areas' registrations.
void registerMediaXmlClasses();
