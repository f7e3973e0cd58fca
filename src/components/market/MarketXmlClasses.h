#pragma once

// Registers the catalogue's data classes with the XML class registry.
void registerMarketXmlClasses();
