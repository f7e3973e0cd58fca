#pragma once

// Registers the editor side of the button family: the modules of both button generations, the
// colour zone and the anchor under their data's class names, and the button and anchor sheets
// with the page editor. The program calls it at start-up beside the other registrations.
void registerButtonEditorClasses();
