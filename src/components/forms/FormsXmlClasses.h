#pragma once

// Registers the stored classes of the form components with the XML class factory.
void registerFormsXmlClasses();
