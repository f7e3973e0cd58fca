/*
 * Copies the site files into a temporary folder and makes it the current folder of the whole
 * process.
 */
#include "SiteProgramFolder.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>

SiteProgramFolder::~SiteProgramFolder()
{
    // This runs before m_dir is destroyed, so the process has left the folder by the time it is
    // removed. The name is empty when makeCurrent() failed to copy, and the current folder then
    // stays as it is.
    if (!m_earlierFolder.isEmpty())
        QDir::setCurrent(m_earlierFolder);
}

QString SiteProgramFolder::resourcesPath() const
{
    return m_dir.filePath(QStringLiteral("datas/resources_project/file_resources"));
}

bool SiteProgramFolder::makeCurrent()
{
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_SITE_RESOURCES_DIR),
                                       resourcesPath()))
        return false;
    m_earlierFolder = QDir::currentPath();
    return QDir::setCurrent(m_dir.path());
}
