#pragma once

#include "resources/ResourceUsage.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>

class FileCopier;
class ImageImportService;
class PreviewImagesWidget;
class QAction;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class VirtualDirectory;
class VirtualTreeViewItem;
class WebProject;

// One virtual folder tree of the open site as a sorted tree of folders and files with size, date
// and key columns, kept in step with a thumbnail list. Renaming and new folders change only the
// project's tree nodes, never a disk file. The subclasses supply the rows.
class VirtualTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    // Asks for files to open (parent, caption, start folder, filters joined by "\n"); empty
    // when cancelled.
    using OpenFilesChooser
        = std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)>;

    explicit VirtualTreeView(QWidget *parent = nullptr);
    ~VirtualTreeView() override;

    void setBasePath(const QString &path) { m_basePath = path; }
    QString basePath() const { return m_basePath; }
    // Shows the tree, rebuilding every row.
    void setVirtualDirectory(VirtualDirectory *root);
    VirtualDirectory *virtualDirectory() const { return m_rootNode; }
    // Shows a tree made from a disk folder, its sub-folders becoming the nodes; the view keeps
    // it until another tree replaces it.
    void loadFolder(const QString &treeKey, const QString &folder);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setRemovable(bool removable) { m_removable = removable; }
    bool isRemovable() const { return m_removable; }
    void setFoldersFirst(bool foldersFirst) { m_foldersFirst = foldersFirst; }
    bool foldersFirst() const { return m_foldersFirst; }
    void setKeepExtensions(bool keep) { m_keepExtensions = keep; }
    void setPageSaved(bool saved) { m_pageSaved = saved; }
    // Whether the open page is saved; otherwise says so to the user first.
    bool checkPageSaved();
    void setSelectedKeyOutput(QString *output) { m_selectedKeyOutput = output; }
    void setSynchronizedPreview(PreviewImagesWidget *preview);
    bool isImagesTree() const;
    bool isFilesTree() const;
    WebProject *project() const;

    VirtualTreeViewItem *findItem(const QString &key) const;
    VirtualTreeViewItem *currentVirtualItem() const;
    QStringList selectedKeys() const;
    QString currentFolderPath() const;
    // The rows of the current folder; folder receives its row, or the tree for the top level.
    static QList<QTreeWidgetItem *> currentFolderItems(QTreeWidget *tree, void **folder);
    VirtualTreeViewItem *findFolderItem(const QString &path) const;
    VirtualDirectory *nodeOfItem(QTreeWidgetItem *item) const;
    void selectKeys(const QStringList &keys);
    void setCurrentKey(const QString &key, bool emitSignals);
    void sortAllItems();
    void addActionsTo(QWidget *menu);
    // The tree's own delete command, enabled while the current element may be removed.
    QAction *removeAction() const { return m_removeAction; }
    // The filter of a file dialog that lists every file.
    static QString anyFilesFilter();
    // Replaces the file dialog of the adding; an empty chooser restores it.
    static void setOpenFilesChooser(const OpenFilesChooser &chooser);

    // The folder the add-files dialog opens in, leaving the user's last folder alone; empty for
    // the user's last folder.
    void setImportFolder(const QString &folder) { m_importFolder = folder; }
    // Appends name filters of the add-files dialog; "*" stands for every file.
    void setFileFilters(const QStringList &filters);
    QStringList fileFilters() const { return m_fileFilters; }
    // Asks for files and adds them to the tree.
    void chooseAndAddResources();
    // Images go through the picture import, files are copied; other trees take nothing.
    bool addFiles(const QStringList &paths);
    // Adds the local files and the direct entries of the local folders a drop carries.
    void addDroppedFiles(QDropEvent *event);
    // Whether the dragged rows may be dropped where the event points; sets its action and
    // acceptance to match.
    bool canDropDraggedItems(QDropEvent *event);
    // Moves the dragged rows and their nodes into the folder the event points at.
    void moveDraggedItems(QDropEvent *event);
    // True when item lies anywhere below ancestor; false for ancestor itself.
    static bool isDescendant(QTreeWidgetItem *ancestor, QTreeWidgetItem *item);
    bool importImages(const QStringList &paths);
    // Copies files into the base folder under web-safe names, recording their sources in the
    // site's file list. folderTemplate names the virtual folder ("%1": a checksum of the first
    // file's disk folder); shownName and fileName replace the node name and the key when given.
    // A file that could not be copied is named to the user, with the reason; false then.
    bool copyFiles(const QStringList &paths, const QString &folderTemplate,
                   const QString &shownName, const QString &fileName);

    void removeEmptyFolders(QTreeWidgetItem *parent);
    bool removeNode(const QString &key);
    // Removes the selected elements that the site does not use, after a confirmation; a single
    // used element is shown in the usage viewer first.
    virtual void remove();
    // Deletes the files of the keys, their rows and nodes and the references to them; the number
    // of files deleted.
    int deleteElements(const QStringList &keys);
    // The pages whose references a removal cleared: an editor showing one must read it again.
    QStringList rewrittenPages() const { return m_rewrittenPages; }

    const QIcon &openFolderIcon() const { return m_openFolderIcon; }
    const QIcon &closedFolderIcon() const { return m_closedFolderIcon; }
    const QIcon &fileIcon() const { return m_fileIcon; }

signals:
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();
    void virtualItemSelectionChanged(bool force);
    void virtualItemSelectionChanged();
    void sig_current_changed(VirtualTreeViewItem *item);
    void sig_image_item_changed(QString key);
    // A file's row took a new name (typed in place or given by a naming rule).
    void itemRenamed(const QString &key, const QString &name);

public slots:
    void addNewResources();
    void loadingImagesFinished(bool success, const QStringList &keys);
    void localCopy_dataTransferProgress(int id, qint64 progress);
    void stopFileCopy();
    void createNewFolder();
    void renameCurrent();
    void cleanObsoleteElements();
    void removeElements();
    void onItemSelectionChanged(bool force);
    void onItemSelectionChanged();

protected slots:
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onSynchronizedPreviewImagesSelectionChanged();
    void onItemCollapsed(QTreeWidgetItem *item);
    void onItemExpanded(QTreeWidgetItem *item);
    void onItemChanged(QTreeWidgetItem *item, int column);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    virtual void createActions();
    virtual void updateActions();
    // A new parentless row for the node.
    virtual VirtualTreeViewItem *createItem(VirtualDirectory *node) = 0;

    // Drops reach the view only while it is editable; after a change of drag-and-drop mode,
    // which turns drops on by itself, this sets them back.
    void applyDropAcceptance();

    // Rows move between virtual folders by the view's own code, never by Qt's model move: a
    // move changes the nodes of the tree, no disk file.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void beginUpdate();
    void endUpdate();
    void createFolderItem();
    void setFolderIcons(const QIcon &closed, const QIcon &open);

    QPointer<QAction> m_removeAction;
    QPointer<QAction> m_renameAction;
    QPointer<QAction> m_newFolderAction;

private:
    friend class VirtualTreeViewItem;

    void loadIcons();
    static QIcon standardIcon(QStyle *style, QStyle::StandardPixmap kind);
    void selectFileItems(QTreeWidgetItem *parent, const QSet<QString> &keys);
    void removeSelected();
    void cleanObsolete();
    // False, after telling the user, while a page of the site does not load: its uses are
    // unknown.
    bool checkPagesReadable();
    // The keys of the tree that nothing of the site uses.
    QStringList obsoleteKeys();
    // Whether the site uses the key, searched with the reference of the tree's kind; usages
    // receives the places found.
    bool isKeyUsed(const QString &key, const QSet<QString> &usedImages, ResourceUsageList *usages);
    // Clears the references to a deleted element; the pages that could not be written go to
    // unsaved.
    void removeResourceReferences(const QString &key, QStringList *unsaved);
    // Removes the folder's empty sub-folders, then the folder itself when it is left empty.
    bool removeFolderWhenEmpty(VirtualTreeViewItem *folder);
    void tell(const QString &text);
    // The virtual folder named by the template, "%1" replaced by the checksum of the path's
    // disk folder.
    static QString importFolderName(const QString &folderTemplate, const QString &path);
    // Copies one file under key, pumping events until it ends; true when the copy is complete,
    // otherwise error says why.
    bool copyOneFile(FileCopier *copier, const QString &source, const QString &key,
                     const std::function<void(int)> &showPercent, QString *error);
    static std::unique_ptr<ImageImportService> imageImport();

    // The folder row that receives a drop at the row (a file's folder); null for the top level.
    static QTreeWidgetItem *dropFolder(QTreeWidgetItem *row);
    VirtualDirectory *folderNode(QTreeWidgetItem *folderRow) const;

    QString m_basePath;
    // The rows of the drag in progress inside the view.
    QList<QTreeWidgetItem *> m_draggedItems;
    QString m_importFolder;
    QStringList m_fileFilters;
    QStringList m_rewrittenPages;
    bool m_copyStopped = false;
    qint64 m_copyProgress = 0;
    VirtualDirectory *m_rootNode = nullptr;
    bool m_pageSaved = false;
    QPointer<WebProject> m_project;
    QPointer<PreviewImagesWidget> m_preview;
    bool m_removable = true;
    bool m_foldersFirst = true;
    bool m_keepExtensions = true;
    QString *m_selectedKeyOutput = nullptr;
    bool m_readOnly = true;
    // While a removal deletes rows, selection changes are not passed on.
    bool m_removing = false;
    QIcon m_openFolderIcon;
    QIcon m_closedFolderIcon;
    QIcon m_fileIcon;
    // The tree loadFolder made; other trees are the project's.
    std::unique_ptr<VirtualDirectory> m_ownedRoot;
};
