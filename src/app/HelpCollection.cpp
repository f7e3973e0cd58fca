/*
 * Works out where the documentation lies and brings the user's copy up to date.
 * prepareHelpCollection first looks for the two folders beside the program, then falls back to the
 * installed places; the presence of datas/doc decides whether a copy is used at all. The copy is
 * renewed when isEarlier finds its manual.qhc older than the installed one, and the paths returned
 * then point into the copy.
 */
#include "app/HelpCollection.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A missing file has no time and counts as earlier than any time; two missing files are equal.
bool isEarlier(const QString &file, const QString &than)
{
    const QFileInfo first(file);
    const QFileInfo second(than);
    if (!second.exists())
        return false;
    if (!first.exists())
        return true;
    return first.lastModified() < second.lastModified();
}

} // namespace

HelpPaths prepareHelpCollection(const QString &programFolder, const QString &appDataFolder)
{
    HelpPaths paths;
    QString &docFolder = paths.docFolder;
    QString &manualsFolder = paths.manualsFolder;
    const QString dataRoot = QFileInfo(ApplicationSettings::productsFolder()).absoluteFilePath()
                             + QStringLiteral("/..");
    const QString program
        = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    const QString applicationName = QCoreApplication::applicationName().toLower();

    // A program in /src/build/bin looks for /src/datas/doc and /src/manuals; cleanPath resolves
    // the ".." parts as text.
    docFolder = QDir::cleanPath(QStringLiteral("%1/../../datas/doc").arg(program));
    manualsFolder = QDir::cleanPath(QStringLiteral("%1/../../manuals").arg(program));
    const bool developmentLayout = QFileInfo(docFolder).isDir();
    if (!developmentLayout)
        docFolder = QDir::cleanPath(QStringLiteral("%1/doc/").arg(dataRoot));
    if (!QFileInfo(manualsFolder).isDir())
        manualsFolder
            = QDir::cleanPath(QStringLiteral("%1/dochelpx_%2").arg(program, applicationName));

    if (!developmentLayout) {
        const QString userData
            = appDataFolder.isEmpty()
                  ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                  : appDataFolder;
        const QString copyFolder = QStringLiteral("%1/doc").arg(userData);
        const QString copyCollection = QStringLiteral("%1/manual.qhc").arg(copyFolder);
        const QString installedCollection = QStringLiteral("%1/manual.qhc").arg(docFolder);
        // A first run has no copy, which counts as earlier, so the copy is made then; with no
        // installed collection either, nothing is copied.
        if (isEarlier(copyCollection, installedCollection)) {
            qWarning("Updating documentation in data application...");
            // The old copy is removed first, so a page dropped from the new documentation does not
            // stay behind.
            FileSystemUtil::removeFolder(copyFolder, true);
            FileSystemUtil::makePath(withSlash(userData));
            FileSystemUtil::copyFolder(docFolder, copyFolder);
        }
        docFolder = copyFolder;
    }
    docFolder = withSlash(docFolder);
    manualsFolder = withSlash(manualsFolder);
    // docFolder already ends with a slash; cleanPath folds the double one.
    paths.collectionFile = QDir::cleanPath(docFolder + QStringLiteral("/manual.qhc"));
    paths.language = LanguageManager::currentLanguage();
    return paths;
}
