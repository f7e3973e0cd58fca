#pragma once

#include <QString>

// The folder that holds the program's application data ("datas/"): the running executable's
// folder or the nearest folder above it that holds the data, as for the tools that lie in the
// build tree below the program. Empty when none does.
QString locateProgramFolder(const QString &executableFolder);

// Makes the located folder the program's folder and the current folder, as the program does at
// start-up, so that the site files of the generated sites are found wherever a tool was started
// from. Relative paths given on the command line must be made absolute before. False when no
// folder holds the data.
bool enterProgramFolder();
