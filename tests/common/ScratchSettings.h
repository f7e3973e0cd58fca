#pragma once

// The platform's colour dialog keeps custom colours in the user's settings: a test that opens it
// keeps them in a scratch folder for its whole run. enter() is called from the test class's
// initMain(), before the application exists.
namespace ScratchSettings {

void enter();
// True once the settings folder is the scratch folder.
bool entered();

} // namespace ScratchSettings
