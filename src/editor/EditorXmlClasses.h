#pragma once

// Registers the classes of the component framework that are recreated by class name; called
// once at start-up, before a page or the clipboard is read.
void registerEditorXmlClasses();
