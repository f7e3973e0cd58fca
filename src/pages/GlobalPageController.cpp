/*
 * Reacts to the project's signals by updating the two page trees and then the snapshot strip.
 * Handlers that change the rows or the current page lead to reloadPreview(bool), which fills the
 * strip from the folder shown in m_currentTree. Only onPageLoaded sets that tree, so the strip
 * gets no entries until a page of one of the trees has been opened. The trees and the strip are
 * set from outside and may be missing.
 */
#include "pages/GlobalPageController.h"

#include "core/util/Util.h"
#include "pages/PreviewPagesWidget.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include <QTimer>

namespace {

// The strip's width less this is the side of its square thumbnails.
constexpr int previewSideMargin = 30;
// The largest thumbnail asked for, fitted into the strip.
const QSize largestThumbnail(800, 800);

} // namespace

GlobalPageController::GlobalPageController(QObject *parent)
    : QObject(parent)
    , m_project(WebProject::currentProject())
{
    // Without a project no signal is connected, now or later: trees can still be set, but loadPage
    // returns false.
    if (!m_project)
        return;
    connect(m_project, &WebProject::sig_project_loaded, this, &GlobalPageController::onLoad);
    connect(m_project, &WebProject::sig_page_saved, this, &GlobalPageController::onPageSaved);
    connect(m_project, &WebProject::sig_page_loaded, this, &GlobalPageController::onPageLoaded);
    connect(m_project, &WebProject::sig_new_page, this, &GlobalPageController::onNewPage);
    connect(m_project, &WebProject::sig_delete_page, this, &GlobalPageController::onDeletePage);
}

void GlobalPageController::setPagesTree(ResourcesPagesTreeView *tree)
{
    m_pagesTree = tree;
}

void GlobalPageController::setMastersTree(ResourcesPagesTreeView *tree)
{
    m_mastersTree = tree;
}

void GlobalPageController::setPreview(PreviewPagesWidget *preview)
{
    m_preview = preview;
}

ResourcesPagesTreeView *GlobalPageController::pagesTree() const
{
    return m_pagesTree;
}

ResourcesPagesTreeView *GlobalPageController::mastersTree() const
{
    return m_mastersTree;
}

PreviewPagesWidget *GlobalPageController::preview() const
{
    return m_preview;
}

ResourcesPagesTreeView *GlobalPageController::currentTree() const
{
    return m_currentTree;
}

VirtualTreeViewItem *GlobalPageController::findItem(const QString &key) const
{
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (!tree)
            continue;
        if (VirtualTreeViewItem *item = tree->findItem(key))
            return item;
    }
    return nullptr;
}

bool GlobalPageController::loadPage(const QString &id)
{
    if (!m_project)
        return false;
    return m_project->openPage(id, true);
}

void GlobalPageController::onLoad()
{
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree)
            tree->refreshAllItems();
    }
    // The rows are new: the strip is filled again once the trees have settled, or before, by
    // the opening of a page, which the queued filling then leaves as it is.
    if (m_preview)
        m_preview->resetDisplayedSource();
    // qOverload<>() picks the overload without a parameter, which passes false: forcing would
    // throw away a strip already filled by a page opened in between.
    QTimer::singleShot(0, this, qOverload<>(&GlobalPageController::reloadPreview));
}

// A page found in neither tree leaves no current tree and the strip as it was. Otherwise the other
// tree loses its current row, so that the two trees do not both mark a page.
void GlobalPageController::onPageLoaded(const QString &id)
{
    if (m_pagesTree && m_pagesTree->findItem(id)) {
        if (m_mastersTree)
            m_mastersTree->setCurrentItem(nullptr);
        m_currentTree = m_pagesTree;
    } else if (m_mastersTree && m_mastersTree->findItem(id)) {
        if (m_pagesTree)
            m_pagesTree->setCurrentItem(nullptr);
        m_currentTree = m_mastersTree;
    } else {
        m_currentTree = nullptr;
        return;
    }
    if (VirtualTreeViewItem *item = m_currentTree->findItem(id)) {
        m_currentTree->setFocus(Qt::OtherFocusReason);
        // Clearing first makes the later setCurrentItem(item) a real change even when the row was
        // current already; otherwise the tree would signal none.
        m_currentTree->setCurrentItem(nullptr);
        m_currentTree->clearSelection();
        m_currentTree->setCurrentItem(item);
        m_currentTree->selectKeys({id});
    }
    reloadPreview(false);
}

void GlobalPageController::onNewPage(const QString &id)
{
    const bool master = WebPageData::isTemplateName(id);
    ResourcesPagesTreeView *tree = master ? m_mastersTree : m_pagesTree;
    // A slash in the translation would make folders of it.
    const QString name = (master ? tr("New template") : tr("New page"))
                             .replace(QLatin1Char('/'), QLatin1Char('_'));
    if (tree) {
        VirtualDirectory *root = tree->virtualDirectory();
        // The node is made only when the directory does not hold the id yet, so a page already
        // filed keeps its place. The id is the key and name only the visible text: a translation
        // "New page/blank" is filed as "New page_blank".
        if (root && !root->findNode(id))
            root->createNode(tree->currentFolderPath() + name, id, false, 0);
        tree->refreshAllItems();
        tree->selectKeys({id});
    }
    // Opening the page makes its row current, which would close an editor opened before.
    loadPage(id);
    if (tree) {
        if (VirtualTreeViewItem *item = tree->findItem(id))
            tree->editItem(item, 0);
    }
    // Forced, because the folder may be the same as before, and a strip already showing it would
    // take over only the selection, not the new page.
    reloadPreview(true);
}

void GlobalPageController::onDeletePage(const QString &id, const QString &)
{
    if (VirtualTreeViewItem *item = findItem(id)) {
        VirtualTreeView *tree = item->view();
        tree->setUpdatesEnabled(false);
        // Qt makes a neighbour current when the current row is removed; with no current row that
        // does not happen. The row itself is deleted only after removeNode succeeds, so that row
        // and node go together.
        tree->setCurrentItem(nullptr);
        if (tree->removeNode(id))
            delete item;
        tree->setUpdatesEnabled(true);
    }
    reloadPreview(true);
}

void GlobalPageController::onPageSaved(const QString &id)
{
    if (VirtualTreeViewItem *item = findItem(id))
        item->updateIcon();
    if (!m_preview)
        return;
    if (VirtualTreeViewItem *item = findItem(id))
        item->view()->setFocus(Qt::OtherFocusReason);
}

void GlobalPageController::onPrestaMode()
{
    if (m_pagesTree)
        m_pagesTree->setPrestaMode(true);
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree)
            tree->sortAllItems();
    }
}

void GlobalPageController::reloadPreview()
{
    reloadPreview(false);
}

void GlobalPageController::force_reloadPreview()
{
    reloadPreview(true);
}

void GlobalPageController::reloadPreview(bool force)
{
    if (!m_preview)
        return;
    // A strip 230 wide gives a side of 200, so 800 x 800 is fitted into 200 x 200. The lower bound
    // keeps the side at 1 for strips of 30 or less.
    const int side = std::max(1, m_preview->width() - previewSideMargin);
    QSize thumbnail = largestThumbnail;
    Util::fitSize(thumbnail, QSize(side, side));
    m_preview->setThumbnailSize(thumbnail);
    if (force)
        m_preview->resetDisplayedSource();
    if (!m_currentTree)
        return;

    void *folder = nullptr;
    const QList<QTreeWidgetItem *> rows
        = VirtualTreeView::currentFolderItems(m_currentTree, &folder);
    // Folders are compared by address, and a new row may get the address of a deleted one.
    // Handlers that rebuild or remove rows therefore reset the strip themselves or force the
    // reload.
    if (folder != m_displayedFolder)
        m_preview->resetDisplayedSource();
    m_displayedFolder = folder;
    // A strip that shows the folder already only follows the selection.
    const bool shown = m_preview->isShowing(folder);

    // With pages a and b, a subfolder, and b selected, the first pass sends entries a and b and
    // then selects b. When the strip shows that folder already, no entries are built and just the
    // selection is sent.
    QVector<PreviewImageEntry> entries;
    QStringList selected;
    for (QTreeWidgetItem *row : rows) {
        const auto *item = static_cast<VirtualTreeViewItem *>(row);
        if (item->treeWidget() && item->isSelected())
            selected.append(item->key());
        if (shown || item->isFolder())
            continue;
        const QString key = item->key();
        // Named from the tree; the strip reads a page for its snapshot once it is in view.
        PreviewImageEntry entry;
        entry.text = item->virtualName();
        entry.key = key;
        entries.append(entry);
    }
    if (!shown)
        m_preview->setEntries(entries, m_displayedFolder);
    m_preview->selectKeys(selected);
}
