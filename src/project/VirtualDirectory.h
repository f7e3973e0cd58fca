#pragma once

#include "project/PageSummaryList.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class VirtualDirectoryRecords;
class VirtualFileRecord;

// One node of a virtual folder tree laid over a flat resource folder: a virtual folder, or a
// real file known by its key (its file name) and shown under a display name. A node owns its
// first child and its next sibling: destroying a node destroys its subtree and every sibling
// after it, so a node is unlinked before it is destroyed alone.
class VirtualDirectory
{
public:
    static inline const QString recordsFilePrefix = QStringLiteral("$virtual_dir_");
    // The deepest folder kept: a stored path nests any number of folders in a few bytes, and
    // the walks of a tree go down one call per level. Deeper entries stay in the folder at this
    // depth.
    static constexpr int maximumDepth = 100;

    explicit VirtualDirectory(const QString &name = QString(), const QString &key = QString(),
                              bool isFolder = true, ushort crc = 0);
    virtual ~VirtualDirectory();
    VirtualDirectory(const VirtualDirectory &) = delete;
    VirtualDirectory &operator=(const VirtualDirectory &) = delete;

    // Gives the display name of a file the stored records do not list, from its path.
    using NameOfNewFile = std::function<QString(const QString &path)>;
    // Tells, from its path, whether a listed file that is a symbolic link belongs to the tree;
    // a file itself always does. Where the listing does not tell links apart, every entry is
    // asked about.
    using Admission = std::function<bool(const QString &path)>;

    // Root only: rebuilds the tree from its stored records and the folder's files (nameFilter:
    // patterns joined with ";"), leaving out those admits refuses when it is given. A file
    // without record is shown under its file name, or under the name nameOfNewFile gives when
    // that is not empty.
    void load(const QString &treeKey, const QString &folderPath, const QString &nameFilter,
              QDir::Filters filters, const NameOfNewFile &nameOfNewFile = {},
              const Admission &admits = {});
    // Root only: writes the tree's records; false when they cannot be written.
    bool save();

    VirtualDirectory *findNode(const QString &key) const;
    VirtualDirectory *createNode(const QString &path, const QString &key, bool isFolder,
                                 ushort crc);
    VirtualDirectory *makePath(const QString &folderPath);
    bool removeByKey(const QString &key);
    QStringList fileKeys() const;
    QList<VirtualDirectory *> filesWithChecksum(ushort crc) const;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &key() const { return m_key; }
    bool isFolder() const { return m_isFolder; }
    ushort crc() const { return m_crc; }
    void setCrc(ushort crc) { m_crc = crc; }
    VirtualDirectory *parent() const { return m_parent; }
    VirtualDirectory *firstChild() const { return m_firstChild; }
    VirtualDirectory *nextSibling() const { return m_nextSibling; }
    QString recordsPath() const;

    VirtualDirectory *appendChild(VirtualDirectory *node);
    bool detachChild(VirtualDirectory *node);
    bool removeChild(VirtualDirectory *node);
    void detach();
    void clearChildren();

private:
    // The names of the files of the folder that the tree lists, in name order; none when the
    // folder does not exist.
    static std::optional<QStringList> listedNames(const QString &folderPath,
                                                  const QString &nameFilter, QDir::Filters filters,
                                                  const Admission &admits);
    // Pairs the records read with the names listed and builds the nodes.
    void synchronize(const QString &folderPath, const QStringList &names,
                     const NameOfNewFile &nameOfNewFile);
    void collectRecords(QVector<VirtualFileRecord> &records) const;
    static void destroyChain(VirtualDirectory *first);

    // What only a root keeps: a large site's tree holds a node for each of its pages.
    struct Root
    {
        Root();
        ~Root();
        // The records of the tree as its file was last written with them; none from its
        // loading to its first save, as the nodes hold what the file gave.
        std::unique_ptr<VirtualDirectoryRecords> records;
        // The stamp of the records' file as this tree last wrote it; none before.
        std::optional<PageSummaryList::FileStamp> writtenStamp;
    };

    bool m_isFolder;
    ushort m_crc;
    QString m_name;
    QString m_key;
    VirtualDirectory *m_parent = nullptr;
    VirtualDirectory *m_firstChild = nullptr;
    VirtualDirectory *m_lastChild = nullptr;
    VirtualDirectory *m_nextSibling = nullptr;
    std::unique_ptr<Root> m_root;
};
