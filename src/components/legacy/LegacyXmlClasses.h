#pragma once

// Registers the component classes of the older page format, and their per-language classes,
// so that such pages can be read and converted.
void registerLegacyXmlClasses();
