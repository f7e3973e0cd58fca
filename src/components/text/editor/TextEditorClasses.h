#pragma once

// Registers the text component's module and its inspector sheets; called once at start-up.
void registerTextEditorClasses();
