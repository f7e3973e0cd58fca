#include "generation/WorkFolderScan.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/OwnThreads.h"

#include <QDir>
#include <QFile>
#include <QList>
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

// What one folder holds: how many files, and its folders by relative path.
struct Listing
{
    int files = 0;
    QStringList folders;
};

// Lists the folder prefix of root (relative, ending with "/", empty for root itself); each
// entry's kind and size are looked at, and each file given to visit, by the calling thread and
// helpers more threads.
Listing listFolder(const QString &root, const QString &prefix, int helpers,
                   const WorkFolderScan::Visit &visit)
{
    Listing listing;
    const QString path = root + prefix;
    DIR *directory = ::opendir(QFile::encodeName(path).constData());
    if (!directory)
        return listing;
    const int descriptor = ::dirfd(directory);
    // The entries whose kind or size only a look at the file gives: a site's folder holds a
    // file for each page, and the scan runs at the end of a pass, beside all it keeps. Each
    // entry holds only the kind its look found; the size goes to visit.
    struct Entry
    {
        QByteArray rawName;
        bool link = false;
        bool found = false;
        // A file given to visit.
        bool visited = false;
        mode_t mode = 0;
    };
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(directory)) {
        const char *rawName = entry->d_name;
        // Hidden files and folders are no part of the site and stay, but for a copy's leftover.
        if (rawName[0] == '.') {
            const QString name = QFile::decodeName(rawName);
            if (entry->d_type == DT_REG && FileSystemUtil::isStaleWrite(path, name))
                QFile::remove(path + name);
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
            listing.folders.append(prefix + QFile::decodeName(rawName) + QLatin1Char('/'));
        }
    }
    // Each look is a call into the system that waits on nothing else.
    std::atomic_size_t next{0};
    const auto look = [&] {
        for (size_t i = next++; i < entries.size(); i = next++) {
            Entry &entry = entries[i];
            struct stat status = {};
            entry.found = ::fstatat(descriptor, entry.rawName.constData(), &status,
                                    entry.link ? 0 : AT_SYMLINK_NOFOLLOW)
                          == 0;
            entry.mode = status.st_mode;
            if (!entry.found || !S_ISREG(entry.mode))
                continue;
            // The opening of a site leaves its generation folders to their passes.
            const QString name = QFile::decodeName(entry.rawName);
            if (!FileSystemUtil::isInterruptedWriteName(name)) {
                visit(prefix + name, qint64(status.st_size));
                entry.visited = true;
            }
        }
    };
    {
        const OwnThreads others(int(std::min(entries.size() / entriesPerThread, size_t(helpers))),
                                look);
        look();
    }
    ::closedir(directory);
    for (const Entry &entry : entries) {
        if (entry.visited) {
            ++listing.files;
            continue;
        }
        if (!entry.found)
            continue;
        if (S_ISREG(entry.mode)) {
            const QString name = QFile::decodeName(entry.rawName);
            if (FileSystemUtil::isStaleWrite(path, name))
                QFile::remove(path + name);
        } else if (S_ISDIR(entry.mode) && !entry.link) {
            listing.folders.append(prefix + QFile::decodeName(entry.rawName) + QLatin1Char('/'));
        }
    }
    return listing;
}

} // namespace

WorkFolderScan::WorkFolderScan(const QString &folder, const Visit &visit)
    : m_folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
{
    // Walked a depth at a time. A site's folder holds a file for each page, whose sizes are
    // looked at on several threads; the folders below it (an album's, a page's pictures) hold a
    // few files each but are many, and are listed on several threads, each folder by one. Each
    // file is given to visit by the thread that looked at it: one by one on the calling thread,
    // a large site's hundreds of thousands took as long as their listing.
    const int helpers = qMax(1, QThread::idealThreadCount()) - 1;
    QStringList depth{QString()};
    while (!depth.isEmpty()) {
        std::vector<Listing> listings(size_t(depth.size()));
        if (depth.size() == 1) {
            listings[0] = listFolder(m_folder, depth.first(), helpers, visit);
        } else {
            std::atomic_int next{0};
            const auto list = [&] {
                for (int i = next++; i < depth.size(); i = next++)
                    listings[size_t(i)] = listFolder(m_folder, depth.at(i), 0, visit);
            };
            const OwnThreads others(qMin(helpers, int(depth.size()) - 1), list);
            list();
        }
        QStringList below;
        for (size_t i = 0; i < listings.size(); ++i) {
            const Listing &listing = listings[i];
            if (listing.files > 0)
                m_fileCounts.insert(depth.at(qsizetype(i)), listing.files);
            below.append(listing.folders);
        }
        m_folders.append(below);
        depth = below;
    }
}

void WorkFolderScan::removeEmptyFolders(const QStringList &removed) const
{
    // A folder that still holds a listed file, and every folder above it, is not tried: in a
    // pass that removes little, that is nearly every folder of a large site, and each refusal
    // has the system read the folder. The others are tried, as they may hold what the scan
    // does not list; a folder still holding anything is refused by rmdir and stays.
    QHash<QString, int> held = m_fileCounts;
    for (const QString &name : removed)
        --held[name.left(name.lastIndexOf(QLatin1Char('/')) + 1)];
    const auto parentOf = [](const QString &folder) {
        return folder.left(folder.lastIndexOf(QLatin1Char('/'), folder.size() - 2) + 1);
    };
    for (auto folder = m_folders.crbegin(); folder != m_folders.crend(); ++folder) {
        if (held.value(*folder) > 0
            || ::rmdir(QFile::encodeName(m_folder + *folder).constData()) != 0)
            ++held[parentOf(*folder)];
    }
    if (held.value(QString()) <= 0)
        ::rmdir(QFile::encodeName(m_folder).constData());
}
