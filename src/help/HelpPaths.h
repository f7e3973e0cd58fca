#pragma once

#include <QString>

// Where the help collection and the documentation sources lie, and the language the help is
// shown in. All texts empty: the help is not available.
struct HelpPaths
{
    QString docFolder;
    QString manualsFolder;
    QString collectionFile;
    QString language;

    bool isEmpty() const
    {
        return docFolder.isEmpty() && manualsFolder.isEmpty() && collectionFile.isEmpty()
               && language.isEmpty();
    }
};
