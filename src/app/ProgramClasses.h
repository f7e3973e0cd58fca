#pragma once

// Registers the classes the program makes from their names before its window opens: the stored
// project and component classes, their editor modules and inspector sheets, the generated
// site-wide files, the resource trees and the choosers of the resource library.
void registerProgramClasses();
