#include "generation/WorkFolderScan.h"

#include "core/util/FileSystemUtil.h"
#include "generation/OwnThreads.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder has a thread beside the calling one for each this many files it holds.
constexpr size_t entriesPerThread = 128;

} // namespace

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
    // The entries whose kind or size only a look at the file gives.
    struct Entry
    {
        QByteArray rawName;
        bool link = false;
        bool found = false;
        struct stat status = {};
    };
    std::vector<Entry> entries;
    QStringList folders;
    while (const dirent *entry = ::readdir(directory)) {
        const char *rawName = entry->d_name;
        // Hidden files and folders are no part of the site and stay, but for a copy's leftover.
        if (rawName[0] == '.') {
            const QString name = QFile::decodeName(rawName);
            if (entry->d_type == DT_REG && FileSystemUtil::isStaleWrite(m_folder + prefix, name))
                QFile::remove(m_folder + prefix + name);
            continue;
        }
        // A link counts as the file it leads to; a folder it leads to is not walked.
        const bool link = entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_REG || link) {
            Entry looked;
            looked.rawName = rawName;
            looked.link = link;
            entries.push_back(std::move(looked));
        } else if (entry->d_type == DT_DIR) {
            folders.append(prefix + QFile::decodeName(rawName) + QLatin1Char('/'));
        }
    }
    // A site's folder holds a file for each page: their sizes are looked at on several threads,
    // each look being a call into the system that waits on nothing else.
    std::atomic_size_t next{0};
    const auto look = [&] {
        for (size_t i = next++; i < entries.size(); i = next++) {
            Entry &entry = entries[i];
            entry.found = ::fstatat(descriptor, entry.rawName.constData(), &entry.status,
                                    entry.link ? 0 : AT_SYMLINK_NOFOLLOW)
                          == 0;
        }
    };
    {
        const int helpers = int(std::min(entries.size() / entriesPerThread,
                                         size_t(qMax(1, QThread::idealThreadCount())) - 1));
        const OwnThreads others(helpers, look);
        look();
    }
    ::closedir(directory);
    for (const Entry &entry : entries) {
        if (!entry.found)
            continue;
        const QString name = QFile::decodeName(entry.rawName);
        if (S_ISREG(entry.status.st_mode)) {
            // The opening of a site leaves its generation folders to their passes.
            if (!FileSystemUtil::isInterruptedWriteName(name))
                m_files.insert(prefix + name, entry.status.st_size);
            else if (FileSystemUtil::isStaleWrite(m_folder + prefix, name))
                QFile::remove(m_folder + prefix + name);
        } else if (S_ISDIR(entry.status.st_mode) && !entry.link) {
            folders.append(prefix + name + QLatin1Char('/'));
        }
    }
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
