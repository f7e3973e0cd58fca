/*
 * Wraps the library's tree views in adapters, so that an editor can show a tree and receive the
 * chosen key through ResourceKeyTree alone. Each adapter builds its view, forwards settings to it
 * and turns its signals into those of the interface; the registry is given the adapter types under
 * the names of the trees.
 */
#include "resources/ResourceKeyTrees.h"

#include "editor/ResourceKeyTree.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

namespace {

// A library tree of this area offered through the editor's interface; owned by its view.
class VirtualKeyTree : public ResourceKeyTree
{
public:
    explicit VirtualKeyTree(VirtualTreeView *view)
        : m_view(view)
    {
        // The view's deletion takes the adapter with it, so m_view stays valid for the adapter's
        // lifetime.
        setParent(view);
        connect(view, &VirtualTreeView::sig_current_changed, this,
                [this](VirtualTreeViewItem *item) {
                    // Moving to a folder, or to no row at all, leaves the last key announced in
                    // force.
                    if (item && !item->isFolder())
                        emit keyChosen(item->key());
                });
        connect(view, &VirtualTreeView::sig_keyDoubleClic, this,
                &ResourceKeyTree::sig_keyDoubleClic);
    }

    QTreeWidget *view() const override { return m_view; }
    void setCurrentKey(const QString &key) override { m_view->setCurrentKey(key, false); }
    void setPageSaved(bool saved) override { m_view->setPageSaved(saved); }
    void setRemovalAllowed(bool allowed) override { m_view->setRemovable(allowed); }
    void setDragAllowed(bool allowed) override { m_view->setDragEnabled(allowed); }

protected:
    VirtualTreeView *m_view;
};

class FilesKeyTree : public VirtualKeyTree
{
public:
    explicit FilesKeyTree(QWidget *parent)
        : VirtualKeyTree(new ResourcesFilesTreeView(parent))
    {}

    // The cast holds because the constructor gives the base a ResourcesFilesTreeView and m_view is
    // not reassigned.
    void reload() override { static_cast<ResourcesFilesTreeView *>(m_view)->loadFiles(); }
};

class PagesKeyTree : public VirtualKeyTree
{
public:
    explicit PagesKeyTree(QWidget *parent)
        : VirtualKeyTree(new ResourcesPagesTreeView(parent))
    {}

    void reload() override { static_cast<ResourcesPagesTreeView *>(m_view)->refreshAllItems(); }
};

class TemplatesKeyTree : public PagesKeyTree
{
public:
    explicit TemplatesKeyTree(QWidget *parent)
        : PagesKeyTree(parent)
    {
        auto *pages = static_cast<ResourcesPagesTreeView *>(m_view);
        pages->setRootIsDecorated(false);
        pages->setTemplateMode(true);
    }

    void reload() override
    {
        // Read-only is applied after the rows are refreshed, and again at each reload.
        PagesKeyTree::reload();
        m_view->setReadOnly(true);
    }
};

} // namespace

void registerResourceKeyTrees()
{
    ResourceKeyTree::Registry::add<FilesKeyTree>(ResourceKeyTree::filesTreeName());
    ResourceKeyTree::Registry::add<PagesKeyTree>(ResourceKeyTree::pagesTreeName());
    ResourceKeyTree::Registry::add<TemplatesKeyTree>(ResourceKeyTree::templatesTreeName());
}
