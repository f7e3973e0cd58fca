/*
 * Takes a profile's name and recorded infos from the folder that holds its file, leaving both at
 * their defaults for an empty path.
 */
#include "users/ProjectEntry.h"

#include <QDir>

ProjectEntry::ProjectEntry(const QFileInfo &file)
    : m_file(file)
{
    // Without caching, later queries on the file ask the disk again.
    m_file.setCaching(false);
    if (m_file.filePath().isEmpty())
        return;
    const QString folder = m_file.absolutePath();
    m_name = QFileInfo(folder).fileName();
    m_infos = WebProjectInfos(folder);
}

bool ProjectEntry::operator<(const ProjectEntry &other) const
{
    return m_name.compare(other.m_name, Qt::CaseInsensitive) < 0;
}
