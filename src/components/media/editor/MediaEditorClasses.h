#pragma once

// Registers the modules and sheets of the HTML code, frame and template frame components; the
// program calls it at start-up beside the other areas' registrations.
void registerMediaEditorClasses();
