/*
 * Runs the tree of a site's pages or templates: its look, its actions and context menu, and
 * removal with the clearing of links. The constructor leaves the tree without page actions;
 * createPageActions makes them, and a later createActions gives them their translated texts.
 * refreshAllItems then takes the virtual directory from the project, and the rows come from
 * createItem. Each change of the current row passes through onItemChanged to updateActions, which
 * decides what may be triggered. Removal checks uses first, then clears links, deletes, and opens
 * the page that the project names next.
 */
#include "resources/ResourcesPagesTreeView.h"

#include "project/ApplicationSettings.h"
#include "project/FileResourceReference.h"
#include "project/ProjectContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/MainWindowState.h"
#include "resources/ResourcesPagesTreeViewDelegate.h"
#include "resources/ResourcesPagesTreeViewItem.h"
#include "resources/ResourcesReferenceViewerDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFileInfo>
#include <QHeaderView>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>

// Shared by all trees of the class and null until the first one is built; loadPageIcons fills them
// again at each construction and refresh.
QIcon ResourcesPagesTreeView::s_pageIcon;
QIcon ResourcesPagesTreeView::s_homePageIcon;
QIcon ResourcesPagesTreeView::s_templateIcon;
QIcon ResourcesPagesTreeView::s_pageFlagIcon;
QIcon ResourcesPagesTreeView::s_homePageFlagIcon;
QIcon ResourcesPagesTreeView::s_templateFlagIcon;

// Stays outside the anonymous namespace: Q_INIT_RESOURCE declares the resource's initializer,
// which must resolve to a global function.
static void initPagesTreeResources()
{
    Q_INIT_RESOURCE(pages_tree);
}

namespace {

// The picture with the language flag painted over its right part.
QIcon withLanguageFlag(const QString &picture, const QPixmap &flag)
{
    const QPixmap image(picture);
    // The canvas is 10 pixels wider than the picture and the flag starts at x = 10. A picture 32
    // wide gives a canvas of 42, which a flag of the same width fills exactly to the right edge.
    QPixmap combined(image.width() + 10, image.height());
    // A new pixmap has undefined content, so without this the uncovered parts would show garbage.
    combined.fill(Qt::transparent);
    QPainter painter(&combined);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, image);
    painter.drawPixmap(10, 0, flag);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(combined);
}

// Whether another page or template is built on the page, as its template or its footer. The
// clearing of links to the page would empty those names too, and the project refuses to delete a
// page in use that way.
bool isUsedAsTemplateOrFooter(WebProject *project, const QString &pageName)
{
    const QStringList names = project->pageNames(WebProject::AllPageKinds);
    for (const QString &name : names) {
        // The page itself is skipped, so a page that names itself does not count as used; names
        // that yield no page are passed over as well.
        const WebPageData *page = name == pageName ? nullptr : project->page(name, true);
        if (!page)
            continue;
        // Either pointer may be null, for a page without a template or without a footer.
        for (const WebPageData *used : {page->templatePage(), page->footerPage()}) {
            if (used && used->fileName() == pageName)
                return true;
        }
    }
    return false;
}

// Whether the project will delete the page once its links are cleared: the tests that
// WebProject::deletePage makes.
bool willBeDeleted(WebProject *project, const QString &pageName)
{
    WebPageData *page = project->page(pageName, true);
    if (!page)
        return false;
    // The home page and the last remaining page stay; templates are exempt from both tests. With
    // two pages the one that is not home can go, with one page none can. Keep these tests in step
    // with deletePage, or links would be cleared for a page that survives.
    if (!page->isTemplate()
        && (pageName == project->projectContext().homePage()
            || project->pageNames(WebProject::Pages).size() < 2))
        return false;
    return !isUsedAsTemplateOrFooter(project, pageName);
}

} // namespace

// m_lightStyle is set in the initializer list because loadPageIcons and applyPalette read it
// during construction.
ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent, bool templateMode, bool lightStyle)
    : VirtualTreeView(parent)
    , m_lightStyle(lightStyle)
{
    initPagesTreeResources();
    setTemplateMode(templateMode);
    header()->hide();
    setKeepExtensions(false);
    setPageSaved(true);
    setFoldersFirst(false);
    setRootIsDecorated(true);
    setIconSize(QSize(32, 32));
    setAnimated(true);
    loadPageIcons();
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    applyDropAcceptance();
    resizeColumnToContents(0);
    connect(this, &VirtualTreeView::sig_current_changed, this,
            qOverload<VirtualTreeViewItem *>(&ResourcesPagesTreeView::onItemChanged));
    // Virtual calls in a constructor stop at this class, and the qualified names say so. The page
    // actions are still null here, hence the null checks in both methods.
    ResourcesPagesTreeView::createActions();
    ResourcesPagesTreeView::updateActions();
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAutoFillBackground(true);
    applyPalette();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The view does not take ownership of a delegate; the parent given here deletes it.
    setItemDelegate(new ResourcesPagesTreeViewDelegate(this));
}

void ResourcesPagesTreeView::applyPalette()
{
    QPalette colours = palette();
    // The gradient spans 20 pixels downwards; past its end the second colour simply continues.
    QLinearGradient highlight(0, 0, 0, 20);
    highlight.setColorAt(0, QColor(QStringLiteral("#6aaaf8")));
    highlight.setColorAt(1, QColor(QStringLiteral("#2873d5")));
    const QColor panel(QStringLiteral("#535456"));
    // The same colours go into all three groups, so the selection looks alike when the window
    // loses focus or the tree is disabled.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setBrush(group, QPalette::Highlight, QBrush(highlight));
        // Only the dark style sets the text colour; the light one keeps the inherited text on
        // white.
        if (m_lightStyle) {
            colours.setBrush(group, QPalette::Base, QBrush(Qt::white));
        } else {
            colours.setBrush(group, QPalette::Base, QBrush(QColor(QStringLiteral("#3e3e40"))));
            colours.setBrush(group, QPalette::Text, QBrush(Qt::white));
        }
        colours.setBrush(group, QPalette::Light, QBrush(panel));
        colours.setBrush(group, QPalette::Dark, QBrush(panel));
        colours.setBrush(group, QPalette::HighlightedText, QBrush(Qt::white));
        colours.setBrush(group, QPalette::WindowText, QBrush(Qt::black));
    }
    setPalette(colours);
}

// Call it before createPageActions, which picks its actions by the mode; existing actions and rows
// are not rebuilt here.
void ResourcesPagesTreeView::setTemplateMode(bool templateMode)
{
    m_templateMode = templateMode;
    setHeaderLabels({templateMode ? tr("Template Name") : tr("Page Name")});
}

void ResourcesPagesTreeView::loadPageIcons()
{
    s_templateIcon = QIcon(QStringLiteral(":/page_ctrl/template_doc.png"));
    s_homePageIcon = QIcon(QStringLiteral(":/page_ctrl/home_doc.png"));
    if (m_lightStyle) {
        setFolderIcons(QIcon(QStringLiteral(":/page_ctrl/folder-win.png")),
                       QIcon(QStringLiteral(":/page_ctrl/folder-open-win.png")));
        s_pageIcon = QIcon(QStringLiteral(":/page_ctrl/page_doc-win.png"));
    } else {
        s_pageIcon = QIcon(QStringLiteral(":/page_ctrl/page_doc.png"));
        setFolderIcons(QIcon(QStringLiteral(":/page_ctrl/folder.png")),
                       QIcon(QStringLiteral(":/page_ctrl/folder-open.png")));
    }
    const QPixmap flag(QStringLiteral(":/page_ctrl/flag_lang.png"));
    s_homePageFlagIcon = withLanguageFlag(QStringLiteral(":/page_ctrl/home_doc.png"), flag);
    s_pageFlagIcon = withLanguageFlag(QStringLiteral(":/page_ctrl/page_doc.png"), flag);
    s_templateFlagIcon = withLanguageFlag(QStringLiteral(":/page_ctrl/template_doc.png"), flag);
}

// Meant to run once per tree, since every call makes new actions. Without a parent none are made,
// and the other methods cope with the null pointers.
void ResourcesPagesTreeView::createPageActions()
{
    QObject *receiver = parent();
    if (!receiver)
        return;
    // The owner lies in a higher area: its slots are reached by name.
    if (m_templateMode) {
        m_addPageAction = new QAction(QStringLiteral("Add new template"), this);
        // String-based connections are resolved at run time: if the owner's slot is renamed, the
        // code still compiles and the action does nothing but log a warning.
        connect(m_addPageAction, SIGNAL(triggered()), receiver, SLOT(newTemplate()));
    } else {
        m_setHomePageAction = new QAction(QIcon(QStringLiteral(":/page_ctrl/home_doc.png")),
                                          QStringLiteral("change home page"), this);
        connect(m_setHomePageAction, SIGNAL(triggered()), receiver, SLOT(setHomePage()));
        m_addPageAction = new QAction(QStringLiteral("Add new page"), this);
        connect(m_addPageAction, SIGNAL(triggered()), receiver, SLOT(newPage()));
    }
    m_duplicateAction = new QAction(QIcon(QStringLiteral(":/page_ctrl/duplicate.png")),
                                    QStringLiteral("Duplicate"), this);
    connect(m_duplicateAction, SIGNAL(triggered()), receiver, SLOT(duplicatePage()));
}

void ResourcesPagesTreeView::createActions()
{
    VirtualTreeView::createActions();
    if (m_templateMode) {
        if (m_addPageAction)
            m_addPageAction->setText(tr("Add new template"));
    } else {
        if (m_setHomePageAction)
            m_setHomePageAction->setText(tr("Set as website home page"));
        if (m_addPageAction)
            m_addPageAction->setText(tr("Add new page"));
    }
    if (m_duplicateAction)
        m_duplicateAction->setText(tr("Duplicate"));
}

// Starts from disabled and enables only what the current row allows. On the home page, for
// example, rename is on while remove and set as home page stay off; with no row or a read-only
// tree the method stops early.
void ResourcesPagesTreeView::updateActions()
{
    VirtualTreeView::updateActions();
    if (m_setHomePageAction)
        m_setHomePageAction->setEnabled(false);
    m_removeAction->setEnabled(false);
    // The cast relies on createItem making every row of this type.
    auto *row = static_cast<ResourcesPagesTreeViewItem *>(currentVirtualItem());
    if (!row || isReadOnly())
        return;
    if (m_setHomePageAction)
        m_setHomePageAction->setEnabled(!row->isFolder() && !row->isHomePage());
    m_removeAction->setEnabled(isRemovable() && !row->isHomePage());
    m_renameAction->setEnabled(true);
}

QAction *ResourcesPagesTreeView::ownerPagePropertiesAction() const
{
    if (!m_owner)
        return nullptr;
    QAction *action = nullptr;
    // The call goes by name, so the owner's class need not be known here; it fails when the owner
    // has no such invokable method. The connection must be direct for the return value to be there
    // at once.
    if (!QMetaObject::invokeMethod(m_owner, "pagePropertiesAction", Qt::DirectConnection,
                                   Q_RETURN_ARG(QAction *, action)))
        return nullptr;
    return action;
}

// A read-only tree, or one without an owner, leaves out the add, duplicate and home page entries.
// The information action belongs to the menu, so each opening needs a fresh menu.
void ResourcesPagesTreeView::fillContextMenu(QMenu *menu)
{
    const bool pageActions = !isReadOnly() && m_owner;
    if (pageActions && m_addPageAction)
        menu->addAction(m_addPageAction);
    addActionsTo(menu);
    if (pageActions && m_duplicateAction)
        menu->addAction(m_duplicateAction);
    if (QAction *properties = ownerPagePropertiesAction())
        menu->addAction(properties);
    if (pageActions && !m_templateMode && m_setHomePageAction)
        menu->addAction(m_setHomePageAction);
    QAction *information = menu->addAction(tr("menu show element information"), this,
                                           &ResourcesPagesTreeView::showPageInformation);
    const VirtualTreeViewItem *row = currentVirtualItem();
    information->setEnabled(row && !row->isFolder());
}

void ResourcesPagesTreeView::execContextMenu()
{
    QMenu menu(this);
    fillContextMenu(&menu);
    menu.exec(QCursor::pos());
}

// The event's position is not used: the menu opens at the mouse cursor and its entries concern the
// current row.
void ResourcesPagesTreeView::contextMenuEvent(QContextMenuEvent *)
{
    execContextMenu();
}

void ResourcesPagesTreeView::refreshAllItems()
{
    loadPageIcons();
    WebProject *site = project();
    if (!site) {
        setVirtualDirectory(nullptr);
        return;
    }
    setBasePath(site->projectContext().webPagesPath());
    // The cache lives only while setVirtualDirectory builds the rows; dropping it afterwards lets
    // later calls see template files created or deleted since.
    m_templateFiles.emplace();
    setVirtualDirectory(m_templateMode ? site->templatesVirtualDir() : site->pagesVirtualDir());
    m_templateFiles.reset();
}

bool ResourcesPagesTreeView::isTemplateFile(const QString &name) const
{
    const WebProject *site = WebProject::currentProject();
    if (!site)
        return false;
    if (m_templateFiles) {
        const auto known = m_templateFiles->constFind(name);
        if (known != m_templateFiles->cend())
            return *known;
    }
    // The name is appended directly, so webPagesPath has to end with a separator.
    const bool exists = QFileInfo::exists(site->projectContext().webPagesPath() + name);
    if (m_templateFiles)
        m_templateFiles->insert(name, exists);
    return exists;
}

void ResourcesPagesTreeView::onItemChanged(VirtualTreeViewItem *)
{
    updateActions();
}

void ResourcesPagesTreeView::showPageInformation()
{
    const VirtualTreeViewItem *row = currentVirtualItem();
    WebProject *site = WebProject::currentProject();
    if (!row || !site)
        return;
    // An unknown page still gets its message, with an empty HTML name.
    const WebPageData *page = site->page(row->key(), true);
    const QString htmlName
        = page ? page->htmlFileName(MainWindowState::currentLanguage(), false) : QString();
    // Each text receives its argument before the two are joined, so a "%1" inside the key cannot
    // be taken for the second placeholder.
    const QString text
        = tr("Source file:%1")
              .arg(QStringLiteral("<b> ") + row->key() + " </b>", 0, QLatin1Char(' '))
          + QStringLiteral("<br>")
          + tr("Html file:%1")
                .arg(QStringLiteral("<b> ") + htmlName + " </b>", 0, QLatin1Char(' '));
    StylizedMessageBox::information(window(), ApplicationSettings::applicationName(), text,
                                    QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

void ResourcesPagesTreeView::tell(const QString &text, const QString &informativeText)
{
    StylizedMessageBox::information(window(), ApplicationSettings::applicationName(), text,
                                    informativeText, QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// Refuses in turn a read-only tree, a multiple selection, a folder with children and the home
// page. An empty folder goes to the base class, and a page goes through the check of its uses.
void ResourcesPagesTreeView::remove()
{
    auto *row = static_cast<ResourcesPagesTreeViewItem *>(currentVirtualItem());
    if (isReadOnly() || !row)
        return;
    if (selectedItems().size() > 1) {
        tell(tr("warning_can_remove_folder_one_element_at_time"), tr("Select one element only."));
        return;
    }
    if (row->isFolder()) {
        if (row->childCount() > 0)
            tell(tr("warning_cant_remove_folder_because_contains_sub_elements"),
                 tr("Delete the sub elements first."));
        else
            VirtualTreeView::remove();
        return;
    }
    WebProject *site = project();
    // The key is copied, as the row may no longer exist once the page is deleted.
    const QString key = row->key();
    if (!site || row->isHomePage())
        return;

    ResourceUsageList usages;
    FileResourceReference reference(key);
    bool force = false;
    // The viewer opens only when references exist; cancelling it leaves everything untouched, and
    // accepting it turns on force for deletePage.
    if (!ResourcesReferenceViewerDialog::findReferences(site, &reference, &usages).isEmpty()) {
        ResourcesReferenceViewerDialog viewer(this, site, usages);
        if (viewer.exec() != QDialog::Accepted)
            return;
        force = true;
    }
    // The links go only with the page: a page the project keeps keeps them too.
    if (willBeDeleted(site, key)) {
        ResourceReferenceOperation clearLinks;
        clearLinks.initRemoveLinkInternalPages(key);
        site->runResourceOperation(&clearLinks, site->pageNames(WebProject::AllPageKinds));
    }
    const QString next = site->deletePage(key, force);
    site->openPage(next, true);
}

VirtualTreeViewItem *ResourcesPagesTreeView::createItem(VirtualDirectory *node)
{
    return new ResourcesPagesTreeViewItem(this, node);
}
