/*
 * Builds a dock with a language bar, two trees and a strip of snapshots, and turns the user's
 * selections and commands into calls on the page controller and the current project. The
 * constructor makes an empty shell; initialize() creates the content, so until it has run the
 * guarded pointers are null and the methods test them. A new current item in a tree stores its key
 * and lets a zero timer load the page, while a selection in the strip goes the other way and moves
 * the selection of the tree holding that item. Remove and duplicate work on whichever tree
 * activeTree() returns at that moment.
 */
#include "pages/WebPageSelectorControl.h"

#include "editor/DockWidgetTitleBar.h"
#include "pages/GlobalPageController.h"
#include "pages/MultilanguageToolBar.h"
#include "pages/PreviewPagesWidget.h"
#include "project/ApplicationSettings.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectContext.h"
#include "project/SitemapContainer.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/StylizedHeaderView.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Stretch of the pages tree, the masters tree and the snapshot strip in the splitter.
constexpr int pagesStretch = 20;
constexpr int mastersStretch = 15;
constexpr int previewStretch = 65;

} // namespace

// Listens for the closing of the project that is current at construction; with no project at that
// moment, no connection is made.
WebPageSelectorControl::WebPageSelectorControl(QWidget *parent)
    : QDockWidget(parent)
{
    setTitleBarWidget(new DockWidgetTitleBar(this));
    // The main window's saved state finds the dock by this name.
    setObjectName(QStringLiteral("page_manager"));
    // Together with the minimum of 200 set in initialize(), this keeps the dock between 200 and
    // 600 pixels wide.
    setMaximumWidth(600);
    // A child widget does not paint its Window brush by itself; without this the colour set below
    // would not show.
    setAutoFillBackground(true);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QPalette colours = palette();
    colours.setBrush(QPalette::Window, QColor(QStringLiteral("#2a2e2f")));
    setPalette(colours);
    if (WebProject *project = WebProject::currentProject())
        connect(project, &WebProject::sig_project_closed, this,
                &WebPageSelectorControl::onProjectClosed);
}

// The language string and the controller are kept even when the project is null. The dock then has
// an empty content widget and a minimum size, and the accessors for trees, strip and actions
// return null.
void WebPageSelectorControl::initialize(WebProject *project, GlobalPageController *controller,
                                        QString *currentLanguage)
{
    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    setWidget(content);
    m_currentLanguage = currentLanguage;
    m_controller = controller;
    setMinimumSize(200, 500);
    if (!project)
        return;

    m_removeAction = new QAction(QIcon(QStringLiteral(":/page_ctrl/remove.png")),
                                 QStringLiteral("Remove item"), this);
    connect(m_removeAction, &QAction::triggered, this, &WebPageSelectorControl::removeElement);
    // Stays off until onCurrentPageChanged() copies the state of the active tree's own remove
    // action.
    m_removeAction->setEnabled(false);
    contentLayout->setContentsMargins(4, 12, 4, 0);

    m_languageBar = new MultilanguageToolBar(this, m_currentLanguage);
    connect(m_languageBar, &MultilanguageToolBar::langChanged, this,
            &WebPageSelectorControl::langChanged);
    connect(m_languageBar, &MultilanguageToolBar::langDialogSettingsRequired, this,
            &WebPageSelectorControl::langDialogSettingsRequired);
    contentLayout->addWidget(m_languageBar);
    // An empty place between the language bar and the splitter, which addWidget() fills later.
    m_extraLayout = new QVBoxLayout();
    contentLayout->addLayout(m_extraLayout, 0);
    m_splitter = new QSplitter(Qt::Vertical, this);
    contentLayout->addWidget(m_splitter);

    // The second constructor argument tells the two trees apart: false for pages, true for
    // masters.
    m_pagesTree = new ResourcesPagesTreeView(this, false);
    m_pagesTree->setObjectName(QStringLiteral("pages_tree"));
    m_splitter->insertWidget(0, createTreePart(m_pagesTree, tr("Page Name")));
    m_mastersTree = new ResourcesPagesTreeView(this, true);
    m_mastersTree->setObjectName(QStringLiteral("masters_tree"));
    m_splitter->insertWidget(1, createTreePart(m_mastersTree, tr("Template Name")));
    if (m_controller) {
        m_controller->setPagesTree(m_pagesTree);
        m_controller->setMastersTree(m_mastersTree);
    }

    m_preview = new PreviewPagesWidget(this);
    m_preview->setObjectName(QStringLiteral("pages_preview"));
    m_preview->setSelectionMode(QAbstractItemView::SingleSelection);
    m_preview->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (m_controller)
        m_controller->setPreview(m_preview);
    connect(m_preview, &PreviewImagesWidget::virtualItemSelectionChanged, this,
            &WebPageSelectorControl::onSelectionPreviewChanged);
    m_splitter->insertWidget(2, m_preview);
    // Stretch factors are addressed by splitter index and ignored for an index without a widget,
    // so they come after all three insertions. The indexes 0, 1 and 2 are those used in the
    // insertWidget() calls above.
    m_splitter->setStretchFactor(0, pagesStretch);
    m_splitter->setStretchFactor(1, mastersStretch);
    m_splitter->setStretchFactor(2, previewStretch);

    // Image changes are taken from the pages tree alone, while the loop below connects renames
    // from both trees.
    connect(m_pagesTree, &VirtualTreeView::sig_image_item_changed, m_preview,
            &PreviewPagesWidget::refreshImageItem);
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()})
        connect(tree, &VirtualTreeView::itemRenamed, m_preview, &PreviewPagesWidget::renameItem);
    m_preview->setMouseTracking(true);
    // Comes last because it needs the trees and the remove action to exist; it also replaces the
    // provisional text "Remove item".
    retranslate();
}

// Wraps the tree in a borderless container, which becomes its parent through the layout. The
// caller only has to place the container in the splitter, which then owns both.
QWidget *WebPageSelectorControl::createTreePart(ResourcesPagesTreeView *tree, const QString &title)
{
    auto *part = new QWidget(this);
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tree's page actions reach this dock's slots.
    tree->createPageActions();
    tree->setOwner(this);
    tree->setReadOnly(false);
    // Both trees report to the same slot, which uses activeTree() to learn which of them is meant.
    connect(tree, &VirtualTreeView::sig_current_changed, this,
            &WebPageSelectorControl::onCurrentPageChanged);

    auto *header = new StylizedHeaderView(title, tree);
    // The header button uses the tree's own add action, the one newPageAction() and
    // newTemplateAction() hand out, so enabling or disabling that action affects them all.
    header->addButton(tree->addPageAction(), QStringLiteral(":/headerview/button-add.png"));
    auto *menuButton = new QAction(this);
    connect(menuButton, &QAction::triggered, tree, &ResourcesPagesTreeView::execContextMenu);
    header->addButton(menuButton, QStringLiteral(":/headerview/button-properties.png"));
    // retranslate() finds this header again by casting to StylizedHeaderView; a header of another
    // type would keep its old title after a language change.
    tree->setHeader(header);
    tree->setHeaderHidden(false);
    layout->addWidget(tree);
    return part;
}

// Can run before initialize() or after a tree is gone, since each part is tested first. The titles
// must match those passed to createTreePart(), or the headers change wording at the end of
// initialize().
void WebPageSelectorControl::retranslate()
{
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree)
            tree->createActions();
    }
    // Looked up in the "MainWindow" translation context, not in that of this class, so the text
    // must stay identical to the entry there.
    toggleViewAction()->setText(QCoreApplication::translate("MainWindow", "Pages' Dock Visible"));
    if (m_pagesTree) {
        if (auto *header = qobject_cast<StylizedHeaderView *>(m_pagesTree->header()))
            header->setTitle(tr("Page Name"));
    }
    if (m_mastersTree) {
        if (auto *header = qobject_cast<StylizedHeaderView *>(m_mastersTree->header()))
            header->setTitle(tr("Template Name"));
    }
    applyRemoveText();
}

void WebPageSelectorControl::applyRemoveText()
{
    if (!m_removeAction)
        return;
    // The masters tree is tested first: were it null while no tree is active, the comparison of
    // two null pointers would be true and give the wording for a master.
    const bool master = m_mastersTree && activeTree() == m_mastersTree;
    m_removeAction->setText(master ? tr("Remove the current master")
                                   : tr("Remove the current page"));
}

// Worked out from the trees on each call, so the answer holds only until the selection changes. A
// name being edited counts even when nothing is selected. If both trees have a selection, the
// pages tree wins because it is asked first.
ResourcesPagesTreeView *WebPageSelectorControl::activeTree() const
{
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree && (!tree->selectedItems().isEmpty() || tree->isEditing()))
            return tree;
    }
    return nullptr;
}

QSplitter *WebPageSelectorControl::splitter() const
{
    return m_splitter;
}

ResourcesPagesTreeView *WebPageSelectorControl::pagesTree() const
{
    return m_pagesTree;
}

ResourcesPagesTreeView *WebPageSelectorControl::mastersTree() const
{
    return m_mastersTree;
}

PreviewPagesWidget *WebPageSelectorControl::preview() const
{
    return m_preview;
}

MultilanguageToolBar *WebPageSelectorControl::languageBar() const
{
    return m_languageBar;
}

// The tree owns the action. Like the three accessors below, this returns null while its tree does
// not exist, so callers must test the result.
QAction *WebPageSelectorControl::newPageAction() const
{
    return m_pagesTree ? m_pagesTree->addPageAction() : nullptr;
}

QAction *WebPageSelectorControl::newTemplateAction() const
{
    return m_mastersTree ? m_mastersTree->addPageAction() : nullptr;
}

QAction *WebPageSelectorControl::homePageAction() const
{
    return m_pagesTree ? m_pagesTree->setHomePageAction() : nullptr;
}

QAction *WebPageSelectorControl::duplicateAction() const
{
    return m_pagesTree ? m_pagesTree->duplicateAction() : nullptr;
}

// Does nothing before the layout exists; the widget then keeps the parent it had.
void WebPageSelectorControl::addWidget(QWidget *widget)
{
    if (m_extraLayout)
        m_extraLayout->addWidget(widget);
}

// A site with a single language hides the bar and leaves its list as it was. The signal goes out
// in either case, even when there is no bar.
void WebPageSelectorControl::updateLanguageSettings(const MultilanguageSettings &settings)
{
    if (m_languageBar) {
        if (settings.isMultilanguage()) {
            m_languageBar->show();
            m_languageBar->setLanguages(settings);
        } else {
            m_languageBar->hide();
        }
    }
    emit langGlobalSettingsChanged();
}

void WebPageSelectorControl::setMultilanguageEnabled(bool enabled)
{
    if (m_languageBar)
        m_languageBar->setMultilanguageEnabled(enabled);
}

// Goes up to the top-level window and searches down from there by object name. The result is null
// for a null widget, a window of another class or a window without such an action.
QAction *WebPageSelectorControl::pagePropertiesAction(QWidget *widget)
{
    QWidget *top = widget ? widget->window() : nullptr;
    // The main window lies in a higher area: it is known by its class name.
    if (!top || !top->inherits("MainWindow"))
        return nullptr;
    return top->findChild<QAction *>(QStringLiteral("actionPage_properties"));
}

QAction *WebPageSelectorControl::pagePropertiesAction() const
{
    // The static overload takes a non-const widget; the search itself changes nothing in the dock.
    return pagePropertiesAction(const_cast<WebPageSelectorControl *>(this));
}

void WebPageSelectorControl::editPropertiesOfItem()
{}

void WebPageSelectorControl::refreshAllIcons()
{
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree)
            tree->sortAllItems();
    }
}

// With no selection and no name being edited there is no active tree, and the call does nothing.
void WebPageSelectorControl::removeElement()
{
    if (ResourcesPagesTreeView *tree = activeTree())
        tree->removeElements();
}

// Differs from newTemplate() only in the first argument of the project's newPage(): false makes a
// page, true a template.
void WebPageSelectorControl::newPage()
{
    if (WebProject *project = WebProject::currentProject())
        project->newPage(false, true);
}

void WebPageSelectorControl::newTemplate()
{
    if (WebProject *project = WebProject::currentProject())
        project->newPage(true, true);
}

void WebPageSelectorControl::duplicatePage()
{
    WebProject *project = WebProject::currentProject();
    ResourcesPagesTreeView *tree = activeTree();
    if (!project || !tree)
        return;
    const VirtualTreeViewItem *item = tree->currentVirtualItem();
    // Folders cannot be duplicated, nor can an item whose key the project has no page for.
    if (!item || item->isFolder() || !project->page(item->key(), true))
        return;
    project->duplicatePage(item->key());
}

// Works only while the pages tree has the keyboard focus, so a selection in the masters tree
// cannot become the home page.
void WebPageSelectorControl::setHomePage()
{
    WebProject *project = WebProject::currentProject();
    if (!project || !m_pagesTree || !m_pagesTree->hasFocus())
        return;
    const VirtualTreeViewItem *item = m_pagesTree->currentVirtualItem();
    if (!item || item->isFolder())
        return;
    // Copied before the question opens: its event loop can let the tree change, and the item
    // pointer is not used after it.
    const QString key = item->key();
    // No is the default button, and an answer other than Yes leaves the project untouched.
    const int answer = StylizedMessageBox::question(
        this, ApplicationSettings::applicationName(),
        tr("are_you_sure_you_want_to_change_home_page"),
        tr("The selected page will be set as home page."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return;
    // The new key is set before the pages and the sitemap are marked, and save() comes after all
    // three, so one save covers the whole change.
    project->projectContext().setHomePage(key);
    // Every page links to the home page.
    project->markAllPagesModified(true);
    if (SitemapContainer *sitemap = project->sitemap())
        sitemap->setModified();
    project->save();
    // Tested again because the guarded pointer can have become null while the question was open.
    if (m_pagesTree)
        m_pagesTree->sortAllItems();
}

// Emits the signal on behalf of both trees, because the identifier alone does not tell which one
// holds the page.
void WebPageSelectorControl::refreshWebPage(const QString &idPage)
{
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree)
            emit tree->sig_image_item_changed(idPage);
    }
}

void WebPageSelectorControl::onSelectionPreviewChanged()
{
    if (!m_preview || !m_preview->currentItem() || !m_controller)
        return;
    // The cast is unchecked, so the strip may hold only PreviewImageItem objects.
    const auto *current = static_cast<PreviewImageItem *>(m_preview->currentItem());
    VirtualTreeViewItem *item = m_controller->findItem(current->key());
    if (!item)
        return;
    // The view is taken from the item found, so a master's snapshot leads to the masters tree
    // without a separate case. Keys are selected before the current item is set: a change reported
    // by setCurrentItem() then finds an active tree, without which onCurrentPageChanged() returns
    // at once.
    VirtualTreeView *tree = item->view();
    tree->setFocus(Qt::OtherFocusReason);
    tree->selectKeys({current->key()});
    tree->setCurrentItem(item);
}

void WebPageSelectorControl::onCurrentPageChanged(VirtualTreeViewItem *item)
{
    ResourcesPagesTreeView *tree = activeTree();
    if (!item || !tree)
        return;
    // A master cannot be the home page, so the command is switched off as soon as the masters tree
    // is the active one.
    if (m_pagesTree && homePageAction() && tree != m_pagesTree)
        homePageAction()->setEnabled(false);
    if (m_removeAction) {
        // Switched off first, so an earlier state does not linger when the tree has no current
        // item or no remove action.
        m_removeAction->setEnabled(false);
        applyRemoveText();
        if (tree->currentItem() && tree->removeAction())
            m_removeAction->setEnabled(tree->removeAction()->isEnabled());
    }
    // A folder updates the actions above but loads nothing and leaves the pending key as it was.
    if (item->isFolder())
        return;
    // The key is kept instead of the item, which may be deleted before the timer fires. If the
    // current page goes from A to B within one pass of the event loop, two timers fire and both
    // load B.
    m_pendingPageKey = item->key();
    QTimer::singleShot(0, this, &WebPageSelectorControl::onTemporizedCurrentPageChanged);
}

void WebPageSelectorControl::onTemporizedCurrentPageChanged()
{
    if (m_controller)
        m_controller->loadPage(m_pendingPageKey);
}

// Empties the widgets but keeps them, along with the controller and the pending key.
void WebPageSelectorControl::onProjectClosed()
{
    if (m_languageBar)
        m_languageBar->hide();
    for (ResourcesPagesTreeView *tree : {m_pagesTree.data(), m_mastersTree.data()}) {
        if (tree)
            tree->clear();
    }
    if (m_preview)
        m_preview->clear();
}

void WebPageSelectorControl::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    // While docked, the position belongs to the main window's layout, so only a floating dock is
    // moved.
    if (!isFloating() || !screen())
        return;
    // Only the top and left edges are brought back inside the screen.
    const QRect available = screen()->availableGeometry();
    // With an available area starting at (0, 25), a dock at (-40, 10) moves to (0, 25), and one at
    // (300, 200) stays where it is.
    move(std::max(x(), available.left()), std::max(y(), available.top()));
}

void WebPageSelectorControl::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    // Resize events can arrive before initialize() has made the strip, hence the test.
    if (m_preview && m_controller)
        m_controller->reloadPreview(true);
}
