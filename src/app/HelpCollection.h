#pragma once

#include "help/HelpPaths.h"

// Prepares the help collection for a help request. Beside a source tree the documentation is
// used in place; an installed program's documentation is copied into the user's application
// data folder, and the copy is replaced whole when the installed collection is newer. Without
// a refresh it only tests two folders and reads two file times.
// programFolder: the folder of the program file; appDataFolder: the user's application data
// folder. Empty arguments take those of the running program.
HelpPaths prepareHelpCollection(const QString &programFolder = QString(),
                                const QString &appDataFolder = QString());
