/*
 * Turns a page, template or folder node into a tree row: its icon, background, marker colour,
 * tooltip and place in the sort order. updateIcon() does the main work: it takes the page's stored
 * summary once, derives the look from it and caches the template colour and the construction state
 * in the row. data() hands the cached colour to the delegate and operator<() sorts by the cached
 * state, so updateIcon() has to run again after a change to the page before either shows it. Most
 * lookups go through the current project and give an empty result without one.
 */
#include "resources/ResourcesPagesTreeViewItem.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/NameOrder.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectContext.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/MainWindowState.h"
#include "resources/ResourcesPagesTreeView.h"

#include <QDebug>
#include <QPainter>

#include <iterator>

namespace {

const char *const shopBlockClass = "TlvxDataPrestaShop";

const QColor &templateColourAt(int index)
{
    static const QColor colours[]
        = {QColor(0xfe, 0xed, 0x01), QColor(0x93, 0x11, 0x7e), QColor(0x02, 0x9d, 0xe0),
           QColor(0xf2, 0x94, 0x00), QColor(0xe4, 0x00, 0x7b), QColor(0x00, 0xff, 0x01),
           QColor(0xe3, 0x00, 0x1b), QColor(0x19, 0x17, 0x1a), QColor(0xff, 0xff, 0xff),
           QColor(0x9d, 0x9e, 0xa0), QColor(0x18, 0x29, 0x83), QColor(0x00, 0x91, 0x36),
           QColor(0x00, 0xff, 0xff), QColor(0xfe, 0x9e, 0xe8), QColor(0x8c, 0x5e, 0x2d)};
    // The index wraps round the 15 colours, so 17 gives the same colour as 2. Callers pass no
    // negative index.
    return colours[index % std::size(colours)];
}

} // namespace

ResourcesPagesTreeViewItem::ResourcesPagesTreeViewItem(ResourcesPagesTreeView *view,
                                                       VirtualDirectory *node)
    : VirtualTreeViewItem(view, node, Columns::NameOnly)
{
    // Fills the cached colour and construction state before the row is first painted or compared.
    updateIcon();
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
             | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

ResourcesPagesTreeView *ResourcesPagesTreeViewItem::pagesView() const
{
    // The cast is unchecked; it holds because the constructor accepts only a
    // ResourcesPagesTreeView.
    return static_cast<ResourcesPagesTreeView *>(view());
}

WebPageData *ResourcesPagesTreeViewItem::page() const
{
    WebProject *project = WebProject::currentProject();
    if (!project || isFolder())
        return nullptr;
    // Reaches for the page itself, which costs more than summary(); the icon code does so only in
    // Presta mode.
    return project->page(key(), true);
}

bool ResourcesPagesTreeViewItem::isHomePage() const
{
    const WebProject *project = WebProject::currentProject();
    if (!project)
        return false;
    const QString home = project->projectContext().homePage();
    return !home.isEmpty() && home == key();
}

bool ResourcesPagesTreeViewItem::isTemplateRow() const
{
    return WebProject::currentProject() && pagesView() && pagesView()->isTemplateMode();
}

std::optional<PageSummaryList::Summary> ResourcesPagesTreeViewItem::summary() const
{
    // A row of a large site is drawn from the stored summary, without reading its page; the rows
    // of a site just loaded take the summaries its loading checked.
    WebProject *project = WebProject::currentProject();
    if (!project || isFolder())
        return std::nullopt;
    return project->loadedPageSummary(key());
}

bool ResourcesPagesTreeViewItem::isPageUnderConstruction() const
{
    const auto rowPage = summary();
    return rowPage && rowPage->underConstruction;
}

bool ResourcesPagesTreeViewItem::isMultilanguagePage() const
{
    return isMultilanguage(summary());
}

bool ResourcesPagesTreeViewItem::isMultilanguage(
    const std::optional<PageSummaryList::Summary> &rowPage) const
{
    // The project is used without a null test because summary() gives a value only when there is a
    // current project. The test of rowPage must therefore stay first.
    return rowPage && WebProject::currentProject()->multilanguageSettings().isMultilanguage()
           && rowPage->multilanguage;
}

QColor ResourcesPagesTreeViewItem::colourOfName(const QString &fileName)
{
    // The number is what stands before the first dot: "17.wtml" gives 17 and so colour 2. A name
    // with no dot, or with a dot in front, gives an invalid colour.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    if (dot < 1)
        return QColor();
    bool ok = false;
    const int number = fileName.left(dot).toInt(&ok);
    // Text that is not an int, as in "main.wtml", takes the first colour, while a negative number
    // gives none.
    if (!ok)
        return templateColourAt(0);
    if (number < 0)
        return QColor();
    return templateColourAt(number);
}

QColor ResourcesPagesTreeViewItem::computeTemplateColour() const
{
    return templateColour(summary());
}

QColor ResourcesPagesTreeViewItem::templateColour(
    const std::optional<PageSummaryList::Summary> &rowPage) const
{
    if (isFolder())
        return QColor();
    // In template mode the row is itself a template and is coloured by its own name; in page mode
    // the colour comes from the name of the page's template, so both show the same one.
    if (pagesView() && pagesView()->isTemplateMode())
        return colourOfName(key());
    // Only a master that exists marks its pages.
    if (!rowPage || rowPage->templateName.isEmpty() || rowPage->templateName == key()
        || !FileSystemUtil::isBareName(rowPage->templateName))
        return QColor();
    return pagesView() && pagesView()->isTemplateFile(rowPage->templateName)
               ? colourOfName(rowPage->templateName)
               : QColor();
}

void ResourcesPagesTreeViewItem::updateIcon()
{
    if (isFolder()) {
        updateFolderIcon();
        return;
    }
    // One look at the page's summary for the whole row.
    const auto rowSummary = summary();
    // Kept in the row, since painting and sorting ask for it far more often than it changes.
    m_templateColour = templateColour(rowSummary);
    const bool multilanguage = isMultilanguage(rowSummary);
    const bool templateMode = pagesView() && pagesView()->isTemplateMode();
    QIcon icon;
    // The home page icon wins over the page and template icons; a multilanguage page gets the flag
    // variant of whichever applies.
    if (isHomePage())
        icon = multilanguage ? ResourcesPagesTreeView::homePageFlagIcon()
                             : ResourcesPagesTreeView::homePageIcon();
    else if (multilanguage)
        icon = templateMode ? ResourcesPagesTreeView::templateFlagIcon()
                            : ResourcesPagesTreeView::pageFlagIcon();
    else
        icon = templateMode ? ResourcesPagesTreeView::templateIcon()
                            : ResourcesPagesTreeView::pageIcon();
    setIcon(0, icon);
    m_underConstruction = rowSummary && rowSummary->underConstruction;
    // The brush is set in both cases: alpha 0 clears the red tint of a page that is no longer
    // under construction.
    setBackground(0, QBrush(QColor(255, 0, 0, m_underConstruction ? 40 : 0)));

    // The page is fetched only in Presta mode, because the summary does not tell which components
    // it holds.
    const WebPageData *rowPage = pagesView() && pagesView()->isPrestaMode() ? page() : nullptr;
    if (rowPage && rowPage->hasComponentOfClass(shopBlockClass)) {
        QPixmap tinted = icon.pixmap(QSize(22, 22), QIcon::Normal);
        QPainter painter(&tinted);
        // SourceAtop paints only where the icon already has pixels, so the opaque fill turns it
        // into a dark red silhouette and keeps its transparent surroundings.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(tinted.rect(), QColor(Qt::red).darker(120));
        painter.end();
        setIcon(0, QIcon(tinted));
    }
}

void ResourcesPagesTreeViewItem::updateColumn(int column)
{
    // Only column 0 carries text; the others are blanked.
    if (column > 0)
        setText(column, QString());
}

QVariant ResourcesPagesTreeViewItem::data(int column, int role) const
{
    switch (role) {
    case FolderRole:
        return isFolder();
    case TemplateModeRole:
        return pagesView() && pagesView()->isTemplateMode();
    case TemplateColourRole:
        return m_templateColour;
    case MarkerSizeRole:
        // Folders have no marker, and the delegate leaves before it uses this size for them.
        if (isFolder())
            return VirtualTreeViewItem::data(column, role);
        return pagesView() && pagesView()->isTemplateMode() ? QSize(13, 13) : QSize(5, 8);
    case Qt::ToolTipRole: {
        QString tip;
        const WebPageData *rowPage = page();
        // A page's tooltip has two lines, the HTML file name for the current language and then the
        // key; folders, templates and pages without such a name show the key alone.
        if (rowPage && !rowPage->isTemplate()) {
            const QString htmlName
                = rowPage->htmlFileName(MainWindowState::currentLanguage(), false);
            if (!htmlName.isEmpty())
                tip = htmlName + QLatin1Char('\n');
        }
        return tip + key();
    }
    case Qt::SizeHintRole: {
        QSize hint = VirtualTreeViewItem::data(column, role).toSize();
        // Every row is 20 pixels high whatever the base class measures; only the width is kept.
        hint.setHeight(20);
        return hint;
    }
    default:
        return VirtualTreeViewItem::data(column, role);
    }
}

bool ResourcesPagesTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    // The cast is unchecked, so rows of this class may be compared only with each other.
    const auto &row = static_cast<const ResourcesPagesTreeViewItem &>(other);
    if (const WebProject *project = WebProject::currentProject()) {
        const QString home = project->projectContext().homePage();
        if (!home.isEmpty() && home == node()->key())
            return true;
        if (!home.isEmpty() && home == row.node()->key())
            return false;
    }
    // As the row shows it: sorting a large tree asks each row many times.
    if (m_underConstruction != row.m_underConstruction)
        return !m_underConstruction;
    const int nameOrder = NameOrder::compare(shownName(), row.shownName());
    // Equal names fall back to the key, so two pages with the same shown name keep a definite
    // order.
    if (nameOrder == 0)
        return node()->key() < row.node()->key();
    return lessThan(row, nameOrder);
}

void ResourcesPagesTreeViewItem::setName(const QString &name)
{
    VirtualTreeViewItem::setName(name);
    WebProject *project = WebProject::currentProject();
    if (!project || !project->isOpened())
        return;
    WebPageData *rowPage = page();
    // Folders have no page and stop here, renamed by the base class alone. An unchanged name stops
    // too, which spares a save.
    if (!rowPage || rowPage->virtualName() == name)
        return;
    rowPage->setVirtualName(name);
    project->savePage(rowPage->fileName());
    qDebug() << "changeVirtualName" << name;
}
