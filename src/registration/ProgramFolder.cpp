/*
 * Climbs from a folder towards the root until one holds the data folder, then makes that the
 * program's and the current folder.
 */
#include "registration/ProgramFolder.h"

#include "project/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString locateProgramFolder(const QString &executableFolder)
{
    QDir folder(executableFolder);
    // The starting folder is tested before the first step up; cdUp() fails at the root and ends
    // the climb.
    do {
        if (QFileInfo(folder.filePath(ApplicationSettings::resourcesProjectFolder())).isDir())
            return folder.absolutePath();
    } while (folder.cdUp());
    return QString();
}

bool enterProgramFolder()
{
    const QString folder = locateProgramFolder(QCoreApplication::applicationDirPath());
    if (folder.isEmpty())
        return false;
    ApplicationSettings::setProgramFolder(folder);
    return QDir::setCurrent(folder);
}
