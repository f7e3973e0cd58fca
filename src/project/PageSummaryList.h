#pragma once

#include "core/util/NamePlaces.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class WebPageData;
struct stat;

// What the pages tree shows of a page without reading it: whether it is under construction or
// in several languages and the master it is built on, the custom name under which links reach
// it, and the web-font families it shows, which the site's opening checks are installed. Kept in
// the site's working folder with the size and time of each page file it was taken from, so that
// opening a large site reads no page again until its file changes.
class PageSummaryList
{
public:
    struct Summary
    {
        bool underConstruction = false;
        bool multilanguage = false;
        QString templateName;
        // Unknown (a list written before it was kept, a file written just before it was read)
        // until the page is read again.
        std::optional<QString> customPageName;
        // Unknown in a list written before they were kept, until they are read from the page.
        std::optional<QStringList> fontFamilies;
    };

    // The modification time (ms since the epoch) and the size of a page file; taken from the
    // file, also its times to the nanosecond and its identity, which together change with any
    // change of the file, even one that keeps its time in ms and its size (a copy that kept the
    // time, a rewrite within the file system's time resolution).
    struct FileStamp
    {
        qint64 modified = 0;
        qint64 size = -1;
        // Absent from a stamp of a list written before they were kept.
        bool exact = false;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;

        // Both taken to the nanosecond with the file's identity, and equal: the same file,
        // untouched in between.
        bool isExactly(const FileStamp &other) const
        {
            return exact && other.exact && size == other.size && modifiedNs == other.modifiedNs
                   && changedNs == other.changedNs && inode == other.inode;
        }
    };
    // None when there is no such file.
    static std::optional<FileStamp> fileStamp(const QString &path);
    static FileStamp fileStamp(const struct stat &status);

    // Replaces the list by the one stored in the file; an unreadable file gives an empty list.
    void load(const QString &fileName);
    // Writes the list when it changed since it was loaded or written; false when it could not be.
    bool save(const QString &fileName);
    void clear();
    // The summary taken from the page file as it is now (its stamp), if there is one.
    std::optional<Summary> find(const QString &pageName,
                                const std::optional<FileStamp> &file) const;
    // Whether the page has a summary taken from its file as it is now that needs no reading of
    // the page: one that does not know the custom name of a file settled since is read again.
    bool isUpToDate(const QString &pageName, const std::optional<FileStamp> &file) const;
    // The summary recorded for the page, whatever its file holds now.
    std::optional<Summary> recorded(const QString &pageName) const;
    void remove(const QString &pageName);
    // The custom name alone, asked for every link: none when find() gives no summary or the
    // summary does not know it.
    std::optional<QString> customPageName(const QString &pageName,
                                          const std::optional<FileStamp> &file) const;
    // What record() keeps of a page, taken from the page alone: the threads of a generation
    // take it as they read their pages, and only the keeping waits for the list.
    struct PageFacts
    {
        QString templateName;
        QString customPageName;
        bool underConstruction = false;
        bool multilanguage = false;
        QStringList fontFamilies;
    };
    static PageFacts factsOf(WebPageData *page);
    void record(const QString &pageName, const FileStamp &file, WebPageData *page);
    void record(const QString &pageName, const FileStamp &file, PageFacts facts);
    // The web-font families of the summary recorded for the page, or of the one taken from its
    // file as it is now; none when there is no such summary or it does not know them.
    std::optional<QStringList> fontFamilies(const QString &pageName) const;
    std::optional<QStringList> fontFamilies(const QString &pageName,
                                            const std::optional<FileStamp> &file) const;
    // Whether the summary taken from the page file as it is now does not know its fonts.
    bool lacksFontFamilies(const QString &pageName, const std::optional<FileStamp> &file) const;
    // Completes the summary taken from the page file as it is now with the families it shows.
    void recordFontFamilies(const QString &pageName, const std::optional<FileStamp> &file,
                            const QStringList &families);
    // The page's name as the list holds it, or name when it holds none: a large site's names,
    // listed from its folder, then share the list's copies.
    QString sharedPageName(const QString &name) const;

private:
    // The entry's line, its custom name's, its exact stamp's and its fonts', as written; made when
    // the list is first written after the entry was made. Apart from the entry: a large site's list
    // holds a hundred thousand entries from the opening on, most of them never written.
    static constexpr int lineKinds = 4;
    using Lines = std::array<QByteArray, lineKinds>;
    // A summary's parts, each text known or not beside the flags: a large site's hundred
    // thousand entries, each two optional texts, held their flags in room of their own.
    struct Entry
    {
        QString pageName;
        FileStamp file;
        QString templateName;
        QString customPageName;
        QStringList fontFamilies;
        std::shared_ptr<const Lines> lines;
        bool underConstruction = false;
        bool multilanguage = false;
        bool customNameKnown = false;
        bool fontFamiliesKnown = false;

        std::optional<QString> knownCustomName() const;
        void setCustomName(std::optional<QString> name);
        std::optional<QStringList> knownFontFamilies() const;
        void setFontFamilies(std::optional<QStringList> families);
        Summary summary() const;
    };
    static void encodeLines(Entry &entry);
    // The name of that master as the entries hold it: a large site's pages are built on a few
    // masters, whose names each entry held a copy of.
    QString sharedTemplateName(const QString &name);
    // The families in order, as the entries hold such a list (most pages of a site show the
    // same few families); none when one of them cannot be written in a line.
    std::optional<QStringList> sharedFontFamilies(QStringList families);
    // The entry taken from the file as it is now, or null; an entry of a list written without
    // exact stamps is taken from a file of the same time and size.
    const Entry *entry(const QString &pageName, const std::optional<FileStamp> &file) const;
    // The place of the page's entry, or NamePlaces::none; its entry, whatever its stamp, or null.
    quint32 placeOf(const QString &pageName) const;
    const Entry *entryOf(const QString &pageName) const;
    Entry *entryOf(const QString &pageName);
    // Puts the entry in place of the page's, or adds it; the page keeps the name held already.
    void put(const QString &pageName, Entry &&entry);
    // Takes out the page's entry; false when there was none.
    bool erase(const QString &pageName);

    // The entries in no order, found by their places: a table keyed by the names took some
    // 290 bytes an entry for a large site's hundred thousand pages, most of it room it had
    // grown and left empty.
    std::deque<Entry> m_entries;
    NamePlaces m_places;
    QSet<QString> m_templateNames;
    QSet<QStringList> m_fontFamilies;
    bool m_changed = false;
};

// The page files as a generation pass found them at its start, each looked at once: the threads
// writing its pages then read pages and follow links without looking at the files again,
// thousands of times a pass.
struct PassPageFiles
{
    QString folder;
    // The exact stamp of a file as the look keeps it, 32 bytes where an optional stamp takes 56:
    // its time in ms comes from its modification time in ns; a negative size tells none.
    struct LookedStamp
    {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
    };
    // The pages looked at, in name order, and beside each the stamp of its file when it is a
    // file, not a symbolic link: such a file is inside the site whenever its folder is. Apart
    // from the names, which the pass's list of pages holds already: a large site's table of both
    // took a hundred bytes a page.
    QStringList pages;
    std::vector<LookedStamp> stamps;
    bool folderInside = false;
    // Tells this pass from every other of the process, never 0: what a pass learns of the pages
    // in memory holds only through it.
    quint64 serial = newSerial();

    static LookedStamp looked(const PageSummaryList::FileStamp &stamp);
    // The stamp of the page's file; none when none was taken.
    std::optional<PageSummaryList::FileStamp> stampOf(const QString &page) const;
    // Lets go of the pages and their stamps.
    void release();
    static quint64 newSerial();

    // The looks of the pass whose page the calling thread writes; null on any other thread.
    static const PassPageFiles *current();

    // Makes the looks the calling thread's for its lifetime, then restores those before.
    class Scope
    {
    public:
        explicit Scope(const PassPageFiles *files);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const PassPageFiles *m_previous;
    };
};
