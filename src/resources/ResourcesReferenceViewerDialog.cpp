/*
 * Finds the places where a resource is used and shows them as a list of cards in a dialog. The
 * search is static and runs apart from the dialog: findReferences() returns page names and can
 * fill a ResourceUsageList, which the caller may then pass to the constructor. fillList() turns
 * each usage into text with usageText() and adds a component picture where one exists. Templates
 * are searched by walking the pages, other resources by an operation applied to the whole project.
 */
#include "resources/ResourcesReferenceViewerDialog.h"

#include "core/language/LanguageManager.h"
#include "editor/ComponentIconResources.h"
#include "project/HyperLink.h"
#include "project/ResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/VirtualFileRecord.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/ResourcesReferenceViewerItemDelegate.h"
#include "ui_ResourcesReferenceViewerDialog.h"

#include <QFile>

ResourcesReferenceViewerDialog::ResourcesReferenceViewerDialog(QWidget *parent, WebProject *project,
                                                               const ResourceUsageList &usages)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::ResourcesReferenceViewerDialog>())
    , m_project(project)
    , m_usages(usages)
{
    m_form->setupUi(this);
    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The delegate draws each entry as a card and takes its picture size from the icon size set
    // next.
    m_form->listWidget->setItemDelegate(new ResourcesReferenceViewerItemDelegate(this));
    m_form->listWidget->setIconSize(QSize(60, 60));
    fillList();
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
ResourcesReferenceViewerDialog::~ResourcesReferenceViewerDialog() = default;

QStringList ResourcesReferenceViewerDialog::findReferences(WebProject *project,
                                                           ResourceReference *reference,
                                                           ResourceUsageList *usages)
{
    if (!project || !reference)
        return QStringList();
    const QString key = reference->key();
    // A template is used through a page's template or footer link, so those links are compared
    // instead of running the resource operation.
    if (reference->type() == ResourceReference::File && WebPageData::isTemplateName(key))
        return findTemplateUses(project, key, usages);

    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    op.setUsageDetailsWanted(true);
    // The operation is given only the address of this link, so the link is declared outside the
    // block and outlives the call that applies the operation.
    HyperLink fileLink;
    if (reference->type() == ResourceReference::Multilang) {
        fileLink.setType(HyperLink::InternalFileLink);
        fileLink.setUrl(key);
        op.setTargetLink(&fileLink);
    }
    op.setTargetReference(reference);
    project->applyResourceOperation(&op);
    const QStringList names = op.collectedNames();
    // When nothing is found the caller's list is left as it was, so an empty result has to be read
    // from the returned names, not from usages.
    if (!names.isEmpty() && usages) {
        usages->clear();
        for (const ResourceReferenceOperation::Usage &found : op.usages()) {
            ResourceUsage usage;
            usage.page = found.pageName;
            // Class and size are filled in only for a use inside a component; any other keeps the
            // defaults of ResourceUsage.
            if (!found.noComponent) {
                usage.location = ResourceUsage::InComponent;
                usage.componentClass = found.className;
                usage.width = found.width;
                usage.height = found.height;
            }
            usages->append(usage);
        }
    }
    return names;
}

QStringList ResourcesReferenceViewerDialog::findTemplateUses(WebProject *project,
                                                             const QString &templateName,
                                                             ResourceUsageList *usages)
{
    QStringList names;
    const QStringList pages = project->pageNames(WebProject::Pages);
    for (const QString &name : pages) {
        // A page that does not load is passed over and adds neither a name nor a usage.
        WebPageData *page = project->page(name, true);
        if (!page)
            continue;
        const WebPageData *footer = page->footerPage();
        const WebPageData *pageTemplate = page->templatePage();
        const std::pair<const WebPageData *, int> uses[]
            = {{footer, ResourceUsage::AsFooter}, {pageTemplate, ResourceUsage::AsTemplate}};
        // A page that has the template both as footer and as page template is reported twice,
        // footer first, so the names may repeat. Usages are appended to what the list already
        // holds.
        for (const auto &[used, location] : uses) {
            if (!used || used->fileName() != templateName)
                continue;
            names.append(name);
            if (usages) {
                ResourceUsage usage;
                usage.page = name;
                usage.location = location;
                usages->append(usage);
            }
        }
    }
    return names;
}

QString ResourcesReferenceViewerDialog::componentDisplayName(const QString &dataClassName)
{
    QString moduleClass = dataClassName;
    // The translation context is the module's class: "TlvxDataPrestaShop" becomes
    // "TlvxModulePrestaShop". Rich text shares the context of plain text, so "TlvxDataRichText"
    // ends as "TlvxModuleText".
    moduleClass.replace(QLatin1String("Data"), QLatin1String("Module"));
    if (moduleClass == QLatin1String("TlvxModuleRichText"))
        moduleClass = QStringLiteral("TlvxModuleText");
    return LanguageManager::translate(moduleClass.toLatin1().constData(), "Component Name");
}

QString ResourcesReferenceViewerDialog::usageText(WebProject *project, const ResourceUsage &usage)
{
    // A use in the site's own data belongs to no page.
    if (usage.page.isEmpty())
        return tr("General site properties");
    WebPageData *page = project ? project->page(usage.page, true) : nullptr;
    if (!page)
        return QString();
    const VirtualFileRecord record = page->virtualFile();
    // The text has the page's virtual path and name on its first line, the place of use on the
    // second and, for a component of known size, the size on a third.
    QString text = tr("Page container title") + QLatin1Char(' ')
                   + QStringLiteral(": %1").arg(record.virtualPath() + record.virtualName())
                   + QLatin1Char('\n') + tr("Resource location") + QStringLiteral(" : ");
    switch (usage.location) {
    case ResourceUsage::InComponent:
        if (usage.componentClass.isEmpty())
            break;
        text += componentDisplayName(usage.componentClass);
        // A negative width or height means that no size is known, and the line is left out; 120
        // and 40 give "120px x 40px".
        if (usage.width >= 0 && usage.height >= 0)
            text += QLatin1Char('\n') + tr("Size of element") + QStringLiteral(" : ")
                    + QStringLiteral("%1px x %2px").arg(usage.width).arg(usage.height);
        break;
    case ResourceUsage::AsTemplate:
        text += tr("Page template");
        break;
    case ResourceUsage::AsFooter:
        text += tr("Page footer");
        break;
    default:
        text += tr("General page properties");
        break;
    }
    return text;
}

void ResourcesReferenceViewerDialog::fillList()
{
    // Comes before the loop because the loop tests for pictures under the :/icones_components/
    // resource path.
    ComponentIconResources::ensureLoaded();
    for (const ResourceUsage &usage : std::as_const(m_usages)) {
        const QString text = usageText(m_project, usage);
        // An empty text means that the page did not load, so the use gets no entry.
        if (text.isEmpty())
            continue;
        QIcon icon;
        if (usage.location == ResourceUsage::InComponent && !usage.componentClass.isEmpty()) {
            const QString picture
                = QStringLiteral(":/icones_components/") + usage.componentClass + ".png";
            // QIcon takes a path without reporting a missing file, so the test keeps the icon null
            // for a component without a picture.
            if (QFile::exists(picture))
                icon = QIcon(picture);
        }
        // The list widget given as parent owns the item and deletes it.
        new QListWidgetItem(icon, text, m_form->listWidget);
    }
}
