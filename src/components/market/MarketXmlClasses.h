#pragma once

// Registers the catalogue's data classes with the XML class registry.
void registerMarketXmlClasses();

// Registers the site-wide files that a site holding a catalogue gets (the order print form).
void registerMarketSiteFiles();
