#pragma once

// Registers the classes of the site model that polymorphic lists recreate by class name; called
// once at start-up, before a project is read.
void registerProjectXmlClasses();
