#pragma once

// Gives the editor's image picker and link editor the library's choosers; called once at
// start-up.
void registerResourceChoosers();
