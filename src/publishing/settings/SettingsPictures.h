#pragma once

// Registers the pictures of the publication settings dialogs, which live in a static library,
// before a form uses them. Harmless when called again.
void initSettingsPictures();
