#pragma once

// Registers the stored classes of the image component with the class registry, and the picture
// import with the site model; the program calls it at start-up beside the other areas'
// registrations.
void registerImageXmlClasses();
