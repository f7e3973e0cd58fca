#include "generation/WorkFolderScan.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WorkFolderScan::WorkFolderScan(const QString &folder)
    : m_folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
{
    scan(QString());
}

void WorkFolderScan::scan(const QString &prefix)
{
    DIR *directory = ::opendir(QFile::encodeName(m_folder + prefix).constData());
    if (!directory)
        return;
    const int descriptor = ::dirfd(directory);
    QStringList folders;
    while (const dirent *entry = ::readdir(directory)) {
        const char *rawName = entry->d_name;
        // Hidden files and folders are no part of the site and stay.
        if (rawName[0] == '.')
            continue;
        struct stat status;
        // A link counts as the file it leads to; a folder it leads to is not walked.
        const bool link = entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_REG || link) {
            if (::fstatat(descriptor, rawName, &status, link ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
                continue;
        } else if (entry->d_type == DT_DIR) {
            status.st_mode = S_IFDIR;
        } else {
            continue;
        }
        const QString name = QFile::decodeName(rawName);
        if (S_ISREG(status.st_mode)) {
            if (!FileSystemUtil::isInterruptedWriteName(name))
                m_files.insert(prefix + name, status.st_size);
        } else if (S_ISDIR(status.st_mode) && !link) {
            folders.append(prefix + name + QLatin1Char('/'));
        }
    }
    ::closedir(directory);
    for (const QString &folder : std::as_const(folders)) {
        m_folders.append(folder);
        scan(folder);
    }
}

void WorkFolderScan::removeEmptyFolders() const
{
    // A folder still holding anything is refused by rmdir and stays.
    for (auto folder = m_folders.crbegin(); folder != m_folders.crend(); ++folder)
        ::rmdir(QFile::encodeName(m_folder + *folder).constData());
    ::rmdir(QFile::encodeName(m_folder).constData());
}
