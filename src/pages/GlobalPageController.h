#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class PreviewPagesWidget;
class ResourcesPagesTreeView;
class VirtualTreeViewItem;
class WebProject;

// Keeps the page trees and the snapshot strip of the pages dock in step with the open project:
// refills them when a site is loaded, selects the page the editor opened, lists new pages and
// offers them for renaming, drops deleted ones and refreshes saved ones. It opens pages on
// request and fills the strip with the pages of the folder shown by the tree of the page opened
// last.
class GlobalPageController : public QObject
{
    Q_OBJECT

public:
    // Follows the project current at construction.
    explicit GlobalPageController(QObject *parent = nullptr);

    void setPagesTree(ResourcesPagesTreeView *tree);
    void setMastersTree(ResourcesPagesTreeView *tree);
    void setPreview(PreviewPagesWidget *preview);
    ResourcesPagesTreeView *pagesTree() const;
    ResourcesPagesTreeView *mastersTree() const;
    PreviewPagesWidget *preview() const;
    // The tree holding the page opened last, or null.
    ResourcesPagesTreeView *currentTree() const;

    // The row of a page key in the pages tree, else in the masters tree; null when neither
    // holds it.
    VirtualTreeViewItem *findItem(const QString &key) const;

public slots:
    void reloadPreview(bool force);
    void reloadPreview();
    void force_reloadPreview();
    // Marks the pages that hold shop blocks.
    void onPrestaMode();
    // Opens the page in the editor; false without a project or when the project does not open
    // it.
    bool loadPage(const QString &id);

protected slots:
    void onLoad();
    void onPageLoaded(const QString &id);
    void onNewPage(const QString &id);
    void onDeletePage(const QString &id, const QString &next);
    void onPageSaved(const QString &id);

private:
    QPointer<ResourcesPagesTreeView> m_pagesTree;
    QPointer<ResourcesPagesTreeView> m_mastersTree;
    QPointer<PreviewPagesWidget> m_preview;
    QPointer<WebProject> m_project;
    // Compared only, never followed: a tree or one of its folder rows.
    const void *m_displayedFolder = nullptr;
    // Guarded like the trees themselves: the dock may go before the controller.
    QPointer<ResourcesPagesTreeView> m_currentTree;
};
