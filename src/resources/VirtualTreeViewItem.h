#pragma once

#include <QDateTime>
#include <QString>
#include <QTreeWidgetItem>

#include <optional>

class VirtualDirectory;
class VirtualTreeView;

// One row of a virtual folder tree view: a folder, or a file of the tree's disk folder shown
// under its virtual name with its size, date and key. The node stays the project's.
class VirtualTreeViewItem : public QTreeWidgetItem
{
public:
    // What the base row fills in: every column from the file on disk, or only the name, for a
    // row whose subclass sets its own icon and shows no other column.
    enum class Columns { All, NameOnly };

    VirtualTreeViewItem(VirtualTreeView *view, VirtualDirectory *node,
                        Columns columns = Columns::All);

    bool operator<(const QTreeWidgetItem &other) const override;
    void setData(int column, int role, const QVariant &value) override;

    virtual QString virtualName() const;
    virtual void setName(const QString &name);
    virtual void updateIcon();
    virtual void updateColumn(int column);

    // Adds one row per child of the node, recursing into folders.
    void addChildren(VirtualDirectory *node);
    void updateFolderIcon();
    void updateSizeColumn();
    void updateDateColumn();
    void updateKeyColumn();

    // Path of a folder row: its ancestors' names and its own, each followed by "/"; empty for
    // files.
    QString folderPath() const;
    QString virtualPath() const;
    VirtualTreeView *view() const { return m_view; }
    VirtualDirectory *node() const { return m_node; }
    bool isFolder() const { return m_folder; }
    QString key() const;
    QString name() const { return m_name; }
    qint64 size() const { return m_size; }
    QDateTime lastModified() const { return m_lastModified; }

protected:
    // The row order by the sort column, given the order of the two rows' names when the caller
    // knows it (sorting a large tree asks for it many times).
    bool lessThan(const VirtualTreeViewItem &other, std::optional<int> nameOrder) const;
    // The text of the name column, as the row shows it: sorting a large tree compares it many
    // times, and reading it from the row's data copies it each time.
    const QString &shownName() const { return m_shownName; }

private:
    friend class VirtualTreeView;

    bool m_folder;
    QString m_name;
    QString m_shownName;
    QDateTime m_lastModified;
    qint64 m_size = 0;
    VirtualTreeView *m_view;
    VirtualDirectory *m_node;
};
