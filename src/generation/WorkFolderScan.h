#pragma once

#include "core/util/HelpedWork.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a generation folder holds, read in one walk: every file, by its path relative to the
// folder, with its size, and every folder below it. The end of a pass counts the site's size,
// deletes the obsolete files and the emptied folders from it; a large site's folder holds tens of
// thousands of files, which listing and sorting folder by folder took most of a small pass.
// Links to folders are not followed; hidden files and folders, and files left by an interrupted
// write, are not listed, and such a file whose target stands beside it is removed. What a scan
// listed is kept in a hidden file of the folder, and a folder whose entries did not change since
// is not read again: a pass that changed little costs little.
class WorkFolderScan
{
public:
    // The hidden file of the scanned folder that keeps what the last scan listed.
    static constexpr char listingFileName[] = ".work-folder-listing";

    // Given each file by its relative path ("a/b.html") and its size, each once, on the calling
    // thread and on the scan's own threads, several at once. A large site's folder holds
    // hundreds of thousands of files: they are handed on as they are listed rather than kept.
    using Visit = std::function<void(const QString &name, qint64 size)>;

    // The hidden file's records, by folder.
    class ListingFile;

    // What the last scan of a folder kept, read by a helper thread from the moment this is made
    // (or by the scan itself, when no helper began it by then), and the folder itself listed
    // there when that scan's record of it is outdated (a pass's end changes it), with the
    // folders below of which it kept no record, the file then written again: a pass makes it as
    // it begins, and its scan, given it at the end, finds it read, and the listings good when
    // the pass left the folders as they were.
    class KeptListings
    {
    public:
        explicit KeptListings(const QString &folder);
        ~KeptListings();
        KeptListings(const KeptListings &) = delete;
        KeptListings &operator=(const KeptListings &) = delete;

        // Ends the reading, on the calling thread when no helper began it: the listings then
        // stand for the folder as it was, whatever changes it before the scan.
        void finishReading();

    private:
        friend class WorkFolderScan;
        // What was read, once the reading is finished; read on the calling thread when no
        // helper began it by then.
        std::unique_ptr<ListingFile> take();

        std::unique_ptr<ListingFile> m_file;
        std::optional<HelpedWork> m_reading;
    };

    // Takes what read holds, when given and not taken yet; otherwise reads it itself.
    WorkFolderScan(const QString &folder, const Visit &visit, KeptListings *read = nullptr);
    // Removes every folder below the scanned one that is empty now, deepest first, then the
    // scanned folder itself when it is empty; removed names the files deleted since the scan.
    void removeEmptyFolders(const QStringList &removed) const;

private:
    static QString listingPath(const QString &folder);

    QString m_folder;
    // Relative paths ending with "/", each after the folder holding it.
    QStringList m_folders;
    // For each folder of m_folders, the place there of the folder holding it, -1 for the
    // scanned folder, and how many of the listed files it holds itself: a large site's work
    // folder holds tens of thousands of folders, whose removal, when looked up by their paths,
    // took tens of milliseconds of a pass that removes nothing.
    std::vector<qsizetype> m_parents;
    std::vector<int> m_fileCounts;
    // How many of the listed files the scanned folder holds itself.
    int m_rootFiles = 0;
};
