#pragma once

// Registers the editor side of the image component: its module under the data's class name and
// its inspector sheets with the page editor (the crop sheet only when the program runs from its
// development layout). The program calls it at start-up beside the other registrations.
void registerImageEditorClasses();
