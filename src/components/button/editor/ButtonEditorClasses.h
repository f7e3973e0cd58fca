#pragma once

// Registers the editor side of the button family: the colour zone's and the anchor's modules
// under their data's class names and the anchor sheet with the page editor. The program calls it
// at start-up beside the other registrations.
void registerButtonEditorClasses();
