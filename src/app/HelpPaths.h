#pragma once

#include <QString>

// Where the help collection and the documentation sources lie. Beside a source tree the
// documentation is used in place; an installed program's documentation is copied into the
// user's application data folder, and the copy is replaced whole when the installed collection
// is newer. Built for every help request: without a refresh it only tests two folders and
// reads two file times.
class HelpPaths
{
public:
    // programFolder: the folder of the program file; appDataFolder: the user's application
    // data folder. Empty arguments take those of the running program.
    explicit HelpPaths(const QString &programFolder = QString(),
                       const QString &appDataFolder = QString());

    QString docFolder;
    QString manualsFolder;
    QString collectionFile;
    QString language;
};
