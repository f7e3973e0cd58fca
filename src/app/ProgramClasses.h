#pragma once

// Registers the classes and services of every area (registration/ClassRegistration.h) and the
// hooks that reach the main window, before the window opens.
void registerProgramClasses();
