/*
 * Shows one page of the open site and carries it between its stored data and the scene's items.
 * Reading clears the scene, builds the template's components and then the page's, and leaves the
 * loading state when the rendering timer fires; saving replaces the page's component list with
 * clones of what the scene holds. m_currentPage and the two language codes decide what is visible,
 * so updateLanguageCodes has to run after a change of page or language and before components are
 * judged. initialize must come first, since reading and saving return at once without a page
 * scene.
 */
#include "editor/WysiwygTolvexView.h"

#include "core/util/AsyncImage.h"
#include "core/util/FileSystemUtil.h"
#include "editor/InspectorBackground.h"
#include "editor/InspectorDialogCustomization.h"
#include "editor/InspectorGeometry.h"
#include "editor/InspectorHyperlink.h"
#include "editor/InspectorSheetRegistry.h"
#include "editor/LayerCompFactory.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"
#include "editor/PageDialogs.h"
#include "editor/PageLanguageModeCommand.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/UnderConstructionItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/ApplicationSettings.h"
#include "project/LanguageDependantData.h"
#include "project/MultilanguageSupport.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexContainer.h"
#include "project/SitemapContainer.h"
#include "project/TlvxDataGeneric.h"
#include "project/VirtualFileRecord.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSaveFile>
#include <QScrollBar>

#include <memory>

namespace {

// The wait cursor for the length of a scope, whichever way the scope is left.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // QApplication keeps override cursors on a stack, so each one set needs exactly one restore. A
    // copy would restore a second time and take away a cursor set elsewhere.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The type check is what makes the static_cast valid, as the scene also holds other items such as
// the banner. A null item gives null.
WysiwygComponent *asComponent(QGraphicsItem *item)
{
    return item && item->type() == WysiwygComponent::Type ? static_cast<WysiwygComponent *>(item)
                                                          : nullptr;
}

TlvxDataGeneric *tlvxData(const WysiwygComponent *component)
{
    // The result is null both for a component without data and for data of another class; callers
    // have to test it.
    return dynamic_cast<TlvxDataGeneric *>(component->getData());
}

// Whether the component shows in the language on the page; components of other data classes
// know no languages.
bool shownIn(const WysiwygComponent *component, const WebPageData *page, const QString &code)
{
    const TlvxDataGeneric *data = tlvxData(component);
    return !data || data->isVisibleInLanguage(page, code);
}

} // namespace

WysiwygTolvexView::WysiwygTolvexView(QWidget *parent)
    : WysiwygView(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setCursorPath(ApplicationSettings::skinImagesFolder() + QStringLiteral("wysiwyg/"));
    // Starting a running timer begins its wait anew, so a burst of changes ends in one thumbnail:
    // starts at 0, 200 and 400 ms make it fire once, at 900 ms.
    m_snapshotTimer.setSingleShot(true);
    m_snapshotTimer.setInterval(500);
    connect(&m_snapshotTimer, &QTimer::timeout, this, &WysiwygTolvexView::onTimeoutSnapshot);
    // This timer ends the loading state once no component has reported its content for 50 ms:
    // reports at 0, 30 and 60 ms end it at 110 ms.
    m_renderingTimer.setSingleShot(true);
    m_renderingTimer.setInterval(50);
    connect(&m_renderingTimer, &QTimer::timeout, this, &WysiwygTolvexView::onTimerWebkitComponents);
    connect(this, &WysiwygView::modified, this, &WysiwygTolvexView::onPageModified);
}

WysiwygTolvexView::~WysiwygTolvexView()
{
    // A scene the view owns goes while the view can still answer its last selection change.
    if (QGraphicsScene *owned = scene(); owned && owned->parent() == this)
        delete owned;
}

void WysiwygTolvexView::initialize(QWidget *inspectorParent)
{
    setInspectorParent(inspectorParent);
    // The scene lives as long as the view's owner; a view without one owns it.
    auto *scene = new WysiwygTlvxScene(parent() ? parent() : this);
    attachScene(scene);
    connect(scene, &WysiwygScene::sceneModified, this, [this] { setModified(); });
    // Undoing or redoing the masking of a component in a language shows or hides it.
    connect(scene->undoStack(), &QUndoStack::indexChanged, this,
            &WysiwygTolvexView::refreshVisibility);
    setUndoEmptyLabel(QLatin1Char('<') + tr("Begin page") + QLatin1Char('>'));
    if (QAction *transfer = scene->languageTransferAction())
        connect(transfer, &QAction::triggered, this, &WysiwygTolvexView::transfertLanguagesDatas);
    reinitialize();
}

WysiwygTlvxScene *WysiwygTolvexView::pageScene() const
{
    return qobject_cast<WysiwygTlvxScene *>(scene());
}

void WysiwygTolvexView::createInspectorSheets()
{
    // The component families' own sheets come first, in the order they were registered.
    const QList<WysiwygInspectorSheet *> componentSheets
        = InspectorSheetRegistry::createAll(inspector());
    for (WysiwygInspectorSheet *sheet : componentSheets)
        addSheet(sheet);
    addSheet(new InspectorBackground(inspector()));
    addSheet(new InspectorHyperlink(inspector()));
    addSheet(new InspectorDialogCustomization(inspector()));
    // The geometry sheet is the last of the view's sheets.
    addSheet(new InspectorGeometry(inspector()));
}

LayerManagerWidget *WysiwygTolvexView::layerManager() const
{
    // Null while there is no scene, no layer factory or no manager; the callers here then leave
    // out their layer step.
    const WysiwygScene *s = getScene();
    return s && s->layerFactory() ? s->layerFactory()->layerManager() : nullptr;
}

void WysiwygTolvexView::createRulers(QWidget *horizontalRuler, QWidget *verticalRuler,
                                     QWidget *corner)
{
    // Rulers are optional: the methods that read, save, resize and paint the page test m_rulers
    // before using it.
    m_rulers = new LayoutRuleProxy(this);
    m_rulers->setRules(qobject_cast<LayoutRuleWidget *>(horizontalRuler),
                       qobject_cast<LayoutRuleWidget *>(verticalRuler), this, corner);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_rulers,
            &LayoutRuleProxy::horzScrollChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_rulers,
            &LayoutRuleProxy::vertScrollChanged);
    connect(this, &WysiwygView::zoomChanged, m_rulers, &LayoutRuleProxy::zoomChanged);
    // Guide edits are page edits, saved with the page.
    connect(m_rulers, &LayoutRuleProxy::modified, this, [this] { setModified(); });
}

LayoutRuleProxy *WysiwygTolvexView::rulers() const
{
    return m_rulers;
}

void WysiwygTolvexView::reloadCurrentPage()
{
    // Reading rebuilds the scene from the page's stored data, so edits not yet written back to
    // that data are lost, and the undo history with them.
    onWebProject_reading_page(m_currentPage);
}

WysiwygDataGeneric *WysiwygTolvexView::addNewComponent(const QString &className,
                                                       const QString &text)
{
    WysiwygScene *s = getScene();
    // Null is returned when there is no scene or no item was made for the class name, so the
    // caller has to check before filling the data in.
    WysiwygComponent *item = s ? s->addNewElement(className, text) : nullptr;
    return item ? item->getData() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Reading and saving a page

void WysiwygTolvexView::onWebProject_reading_page(WebPageData *page)
{
    WysiwygTlvxScene *s = pageScene();
    if (!s)
        return;
    m_loadStart = QDateTime::currentDateTime();
    WaitCursor waitCursor;
    m_currentPage = page;
    // While this is set, onTimeoutSnapshot puts the thumbnail off and each loaded component
    // restarts the rendering timer.
    m_pageLoading = true;
    // A save still waiting for its report is forgotten, so a late report about the previous page
    // cannot clear the modified flag of this one.
    m_pendingSave.clear();
    // The codes must be current before any component is built, because buildComponent hides
    // components by them.
    updateLanguageCodes();
    emit pagePropertiesChanged();

    s->clearAll();
    // The banner was an item of the scene just cleared, so the pointer is dropped before a repaint
    // can use it through drawForeground.
    m_bannerItem = nullptr;
    s->setIsolatedLayerId(-1);
    if (!page)
        return;
    if (LayerManagerWidget *manager = layerManager())
        manager->loadLayers(page->layerContainer(), page->project());
    m_bannerItem = new UnderConstructionItem;
    m_bannerItem->hide();
    s->addItem(m_bannerItem);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);

    const QList<XmlMapping *> pageComponents = page->components();
    WebPageData *pageTemplate = page->templatePage();
    applyPageBackground();

    // The template's elements are built with the template as their owner and judged by the
    // secondary language code. Those in a hidden layer of the template get no item at all, which
    // loses nothing, as saving the page skips template elements.
    if (pageTemplate) {
        const QList<XmlMapping *> templateComponents = pageTemplate->components();
        for (XmlMapping *object : templateComponents) {
            auto *data = dynamic_cast<WysiwygDataGeneric *>(object);
            if (data && !pageTemplate->layerContainer().isLayerHidden(data->geometry().layer()))
                buildComponent(data, QStringLiteral("template"), pageTemplate, m_secondaryLangCode);
        }
    }
    // The page's own components are built even when their layer is hidden and are hidden
    // afterwards: saving writes back what the scene holds, so one left out here would be missing
    // from the page after the next save.
    for (XmlMapping *object : pageComponents) {
        auto *data = dynamic_cast<WysiwygDataGeneric *>(object);
        if (!data)
            continue;
        // Components lost above or left of the page come back to its edge.
        if (auto *placed = dynamic_cast<TlvxDataGeneric *>(data)) {
            // QRect::right() is left + width - 1. An unrotated component at x -150 and 100 wide
            // has its right edge at -51 and moves to -150 + 51 + 100 = 1, just inside the page. A
            // box that still reaches x 0 is left where it is.
            QRect box = placed->rotatedBoundingRect();
            if (box.right() < 0)
                placed->geometry().setPos(
                    QPoint(placed->geometry().pos().x() - box.right() + box.width(),
                           placed->geometry().pos().y()));
            // The box is taken again because the move above may have changed it; the vertical
            // correction works the same way and brings the component to y 1.
            box = placed->rotatedBoundingRect();
            if (box.bottom() < 0)
                placed->geometry().setPos(
                    QPoint(placed->geometry().pos().x(),
                           placed->geometry().pos().y() - box.bottom() + box.height()));
        }
        buildComponent(data, QStringLiteral("new"), page, m_currentLangCode);
    }

    updateComponentVisibility();
    s->renumberZValues(true);
    // Cleared after the build and the renumbering, so that the user cannot undo steps that belong
    // to loading the page.
    s->undoStack()->clear();
    if (m_rulers) {
        m_rulers->readSettings(page->layoutRuleSettings());
        m_rulers->updateOrigin();
    }
    // Reset only now, because the steps above may have flagged the page as modified although the
    // user has changed nothing.
    setModified(false);
    s->updateActionStates();
    setFocus(Qt::OtherFocusReason);
    // A page without components has no rendering to wait for.
    m_renderingTimer.start();
}

void WysiwygTolvexView::buildComponent(WysiwygDataGeneric *data, const QString &kind,
                                       WebPageData *owner, const QString &code)
{
    WysiwygComponent *item = getScene()->buildComponent(data, kind);
    if (!item)
        return;
    // The owner page is set on the item's own data before shownIn asks that data about its
    // visibility.
    if (TlvxDataGeneric *built = tlvxData(item))
        built->setOwnerPage(owner);
    // Masking is judged for the page shown, also for the template's elements.
    if (!shownIn(item, m_currentPage, code))
        item->hide();
    // Modules of other classes have no such signal. For them the rendering timer started at the
    // end of the reading is enough.
    if (auto *module = qobject_cast<TlvxModuleGeneric *>(item->module()))
        connect(module, &TlvxModuleGeneric::webkitContentLoaded, this,
                &WysiwygTolvexView::onCompWebkitContentLoaded);
}

void WysiwygTolvexView::onCompWebkitContentLoaded()
{
    // After loading, a component that renders again, for instance after an edit, only asks for a
    // new thumbnail and leaves the loading state alone.
    if (m_pageLoading)
        m_renderingTimer.start();
    m_snapshotTimer.start();
}

void WysiwygTolvexView::onTimerWebkitComponents()
{
    // An empty rectangle makes the scene repaint as a whole.
    if (scene())
        scene()->update(QRectF());
    // From here on onTimeoutSnapshot may draw the page; until then it only restarts its timer.
    m_pageLoading = false;
    qWarning().noquote() << "Page loaded in" << m_loadStart.msecsTo(QDateTime::currentDateTime())
                         << "msec";
}

void WysiwygTolvexView::onWebProject_saving_page(WebPageData *page, bool resetModifiedFlag)
{
    WysiwygTlvxScene *s = pageScene();
    // An unmodified page is left as it is, so a caller that wants it written has to call
    // setModified(true) first, as editPageProperties does.
    if (!WebProject::openedProject() || !isModified() || !page || !s)
        return;
    WaitCursor waitCursor;
    // Editing in place ends before the components are cloned further down, so the clones are taken
    // from settled data.
    s->endInPlaceEditing();
    refreshImageReferential(page);
    page->markModified();

    // This is a reference to the page's own list, and its objects are deleted here: a pointer
    // taken from page->components() before a save must not be used after it.
    QList<XmlMapping *> &components = page->components();
    qDeleteAll(components);
    components.clear();
    const QList<QGraphicsItem *> all = s->items();
    for (QGraphicsItem *item : all) {
        // Template elements belong to the template page; written here, they would be stored in
        // this page as well and appear twice at the next reading. Clones are stored so that page
        // and scene do not share objects.
        const WysiwygComponent *component = asComponent(item);
        if (component && !component->isTemplateElement() && component->getData())
            components.append(component->getData()->clone());
    }
    if (const LayerManagerWidget *manager = layerManager())
        manager->saveLayers(page->layerContainer());
    if (m_rulers)
        m_rulers->writeSettings(page->layoutRuleSettings());

    // The modified flag and the snapshot wait until the project reports the file written: a
    // write that fails leaves the editor modified.
    if (resetModifiedFlag) {
        m_pendingSave = page->fileName();
        // A page can be saved many times, and without UniqueConnection each save would add another
        // connection and run the handler once more per report.
        if (WebProject *project = WebProject::currentProject())
            connect(project, &WebProject::sig_page_saved, this,
                    &WysiwygTolvexView::onWebProject_page_saved, Qt::UniqueConnection);
    }
}

void WysiwygTolvexView::onWebProject_page_saved(const QString &id)
{
    WebProject *project = WebProject::openedProject();
    // The signal reports pages by name, so a report for another page, or one that arrives when
    // nothing is pending, must not clear this editor's modified flag.
    if (!project || m_pendingSave.isEmpty() || id != m_pendingSave)
        return;
    m_pendingSave.clear();
    WebPageData *page = project->page(id, true);
    if (!page)
        return;
    setModified(false);
    // The thumbnail is drawn directly below, so a pending one is cancelled. The stop follows
    // setModified because a modified signal starts the timer again through onPageModified.
    m_snapshotTimer.stop();
    createSnapShot(page, true);
    if (!page->isTemplate())
        return;
    // The pages built on the template show it in their previews.
    const QStringList names = project->pageNames(WebProject::Pages);
    for (const QString &name : names) {
        WebPageData *user = project->page(name, true);
        if (user && user->pageProperties().templateName() == id)
            emit sig_snapShotWebPageChanged(name);
    }
}

void WysiwygTolvexView::onConfirmationClosingCurrentPage(bool &accept, bool &save)
{
    m_snapshotTimer.stop();
    // An unmodified page leaves with these values: it may close and needs no save. With changes,
    // Yes gives accept and save, No gives accept alone, and Cancel withdraws accept.
    save = false;
    accept = true;
    if (!isModified())
        return;
    const int answer = StylizedMessageBox::question(
        this, QString(), tr("msgbox_confirm_save_changes_before_change_page"),
        tr("If you click on \"No\", your work will be lost"), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
        QDialogButtonBox::Yes);
    // Only "No" gives the changes up: a box closed without an answer (its title bar's button,
    // Escape) keeps the page open as Cancel does.
    if (answer == QDialogButtonBox::Yes)
        save = true;
    else if (answer != QDialogButtonBox::No)
        accept = false;
}

void WysiwygTolvexView::onConfirmationDeleteCurrentPage(const QString &id, bool &accept)
{
    WebProject *project = WebProject::openedProject();
    if (!project) {
        accept = false;
        return;
    }
    QString name;
    // The question shows the page's virtual path and name, not the id it is stored under; if the
    // page cannot be found, the name stays empty.
    if (WebPageData *page = project->page(id, true)) {
        const VirtualFileRecord file = page->virtualFile();
        name = file.virtualPath() + file.virtualName();
    }
    const QString text = WebPageData::isTemplateName(id)
                             ? tr("msgbox_confirm_delete_template %1").arg(name)
                             : tr("msgbox_confirm_delete_page %1").arg(name);
    const int answer = StylizedMessageBox::information(
        this, ApplicationSettings::applicationName(), text, tr("Delete is irreversible."),
        QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    if (answer == QDialogButtonBox::Ok)
        accept = true;
    else if (answer == QDialogButtonBox::Cancel)
        accept = false;
}

void WysiwygTolvexView::editPageProperties_langTab()
{
    editPageProperties(QStringLiteral("tab_multilangage"));
}

void WysiwygTolvexView::editPageProperties()
{
    editPageProperties(QString());
}

void WysiwygTolvexView::editPageProperties(const QString &defaultTab)
{
    WebProject *project = WebProject::openedProject();
    WebPageData *page = m_currentPage;
    if (!project || !page)
        return;
    // Name, protection and language texts are kept from before the dialog, since the steps below
    // depend on what changed and the page itself is overwritten on the way.
    const QString keptName = page->virtualName();
    const bool keptProtection = page->protectedPageFlag();
    PagePropertiesChoice choice;
    choice.multilanguage = page->isMultilanguage();
    choice.properties = page->pageProperties();
    choice.protectedPage = keptProtection;
    choice.languageData = page->list();
    const LanguageDependantDataList keptItems = page->list();
    // The dialog works on choice, so leaving here skips every write and the page keeps its
    // properties.
    if (!PageDialogs::editProperties(this, defaultTab, page, m_currentLangCode, choice))
        return;

    page->setList(choice.languageData);
    // The switch of the page's languages is one step the user may undo, with the page's own
    // texts of the dialog; it keeps the texts the page shows. It is applied before the page is
    // written and read again, and joins the history the reading starts.
    std::unique_ptr<PageLanguageModeCommand> languageStep;
    auto *pageScene = qobject_cast<WysiwygScene *>(scene());
    if (pageScene && choice.multilanguage != page->multilanguageSupport().isEnabled()) {
        // On a site without languages the page's texts stay those of no language.
        const QString textsLanguage = project->multilanguageSettings().isMultilanguage()
                                          ? project->defaultLanguage()
                                          : QString();
        // The command gets the texts from before the dialog for going back, and two callbacks into
        // this view, one to renew the language codes and one to refresh the components and
        // announce the change. Until it is pushed, the unique_ptr owns it.
        languageStep = std::make_unique<PageLanguageModeCommand>(
            pageScene, page, choice.multilanguage, textsLanguage, keptItems,
            [this] { updateLanguageCodes(); },
            [this] {
                refreshAfterSiteProperties();
                emit pagePropertiesChanged();
            });
        languageStep->applyBeforeReading();
    }
    refreshAfterSiteProperties();
    page->setPageProperties(choice.properties);
    page->setProtected(choice.protectedPage);
    // The search index entry is renewed only if the protection really changed; the index itself is
    // marked modified below in either case.
    if (choice.protectedPage != keptProtection)
        page->updateSearchIndex();
    // The settings script carries the address of the shop's terms of sale.
    const HyperLink &saleCondition = MarketOptions::options(project)->link_sale_condition;
    // The settings file is written anew only if the page was renamed and the shop's terms of sale
    // link to this very page.
    if (choice.properties.customPageName() != keptName && saleCondition.isInternalPageLink()
        && saleCondition.getUrl() == page->fileName())
        project->setSiteFileModified(WebProject::siteGlobalSettingsKey);
    if (SearchIndexContainer *index = project->searchIndexContainer())
        index->setModified();
    if (SitemapContainer *sitemap = project->sitemap())
        sitemap->setModified();
    // The flag must be set before savePage, because onWebProject_saving_page returns at once for
    // an unmodified page.
    setModified(true);
    const bool saved = project->savePage();
    project->save();
    const QString pageName = page->fileName();
    // Only a new name makes the links in other pages out of date, so they are rewritten just in
    // that case.
    if (choice.properties.customPageName() != keptName)
        project->rewritePagesLinkingTo(pageName);
    // Reading the page again announces the changed properties.
    onWebProject_reading_page(page);
    // A page whose save failed keeps its changes offered at the next close.
    if (!saved)
        setModified(true);
    // Reading the page emptied the undo stack, so a push before it would have been lost. The scene
    // is compared again because the old pointer is of use only while the view still shows it;
    // otherwise the unique_ptr deletes the command. On a push, release hands the command to the
    // stack, which then owns it.
    if (languageStep && pageScene == qobject_cast<WysiwygScene *>(scene()))
        pageScene->undoStack()->push(languageStep.release());
}

void WysiwygTolvexView::transfertLanguagesDatas()
{
    WebProject *project = WebProject::openedProject();
    if (!project)
        return;
    const QString source = PageDialogs::chooseTransferSource(
        this, m_currentLangCode, project->multilanguageSettings().languages(), m_currentPage);
    // This value stands for a dialog left without a choice; nothing has been changed up to here.
    if (source == QLatin1String("-1"))
        return;
    const QString target = m_currentLangCode;
    if (m_currentPage) {
        LanguageDependantDataList &items = m_currentPage->list();
        const char *pageItemClass = "LanguageDependantDataPage";
        LanguageDependantData *to = items.data(target, true, pageItemClass);
        LanguageDependantData *from = items.data(source, true, pageItemClass);
        // Source and target can turn out to be the same entry, in which case there is nothing to
        // copy.
        if (to && from && to != from) {
            const QString dump = from->toXmlString(QStringLiteral("dump"), false);
            // The copy travels as XML, and the dump was made from the source's entry, so the
            // target's language is set again afterwards; otherwise the entry could end up filed
            // under the source's language.
            to->fromXmlString(dump, QStringLiteral("dump"));
            to->setLang(target);
            // Not an undo step, but a change of the page all the same: saved with it.
            setModified(true);
        }
    }

    ResourceReferenceOperation operation;
    operation.initCopyLangDatas(source, target);
    QList<WysiwygComponent *> changed;
    QStringList dumps;
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder)) {
        auto *component = dynamic_cast<WysiwygComponent *>(item);
        // Inactive components, such as the template's on this page, are not changed, and those
        // without a module have no snapshot to work on.
        if (!component || !component->isActive() || !component->module())
            continue;
        WysiwygModuleGeneric *module = component->module();
        auto *snapshot = dynamic_cast<TlvxDataGeneric *>(module->getDataSnapshot());
        if (!snapshot)
            continue;
        // The operation changes a snapshot, not the live data. The module then receives both, so
        // it can take over the new values.
        snapshot->applyResourceOperation(&operation);
        module->onInspectorValueChanged(nullptr, module->getData(), snapshot);
        // Dumps and components are appended together, so the entry at one index in dumps belongs
        // to the component at the same index in changed.
        dumps.append(snapshot->toXmlString(QStringLiteral("dump"), true));
        changed.append(component);
    }
    if (changed.isEmpty())
        return;
    if (auto *pageScene = qobject_cast<WysiwygScene *>(scene()))
        pageScene->pushPropertyChange(changed, dumps);
    for (WysiwygComponent *component : std::as_const(changed))
        component->module()->onPropertyChanged(QString());
}

void WysiwygTolvexView::refreshImageReferential(WebPageData *page)
{
    WebProject *project = WebProject::openedProject();
    if (page->fileName().isEmpty() || !project)
        return;
    // The lock is held from the removal to the end of both passes, so other code that takes this
    // mutex never finds the page's images half registered.
    const std::lock_guard walking(project->resourceOperationMutex());
    ImageReferential &referential = project->imageReferential();
    // The page's old entries go first; otherwise pictures that the page no longer uses would stay
    // registered for it.
    referential.removePage(page->fileName());
    if (!m_currentPage || m_currentPage->fileName().isEmpty())
        return;
    // Every component the published page shows counts: a component of a layer that is
    // isolated or locked in the editor is still published.
    for (const int type : {ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL,
                           ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL}) {
        // The types form the outer loop, so the first operation has covered the page's properties
        // and all its components before the second one starts.
        ResourceReferenceOperation operation(&referential, type);
        operation.setProject(project);
        operation.setCurrentPageName(m_currentPage->fileName());
        m_currentPage->pageProperties().applyResourceOperation(&operation,
                                                               m_currentPage->fileName());
        const QList<QGraphicsItem *> all = items();
        for (QGraphicsItem *item : all) {
            const WysiwygComponent *component = asComponent(item);
            // The template's elements are counted with the template page, and components in a
            // hidden layer are left out.
            if (!component || component->isTemplateElement()
                || m_currentPage->layerContainer().isLayerHidden(component->getLayerId()))
                continue;
            if (TlvxDataGeneric *data = tlvxData(component))
                data->applyResourceOperation(&operation);
        }
    }
}

void WysiwygTolvexView::onPageModified(bool)
{
    m_snapshotTimer.start();
}

void WysiwygTolvexView::onTimeoutSnapshot()
{
    // The page's thumbnail shows the page as last saved, drawn whole: a change waits for its
    // save, a page being read for its last component.
    if (!isEnabled() || isModified())
        return;
    // Still loading: the timer is started again and the question is asked anew 500 ms later.
    if (m_pageLoading) {
        m_snapshotTimer.start();
        return;
    }
    createSnapShot(m_currentPage, true);
}

void WysiwygTolvexView::createSnapShot(WebPageData *p, bool b_force)
{
    const WysiwygScene *s = getScene();
    WebProject *project = p ? p->project() : nullptr;
    // With a layer isolated, the scene does not look like the page as it is published, so no
    // thumbnail is taken.
    if (!WebProject::openedProject() || !project || !s || s->isolatedLayerId() != -1)
        return;
    const QString file
        = project->projectContext().snapsPath() + WebPageData::snapshotName(p->fileName());
    // Without b_force an existing thumbnail is kept, whatever its age.
    if (!b_force && QFile::exists(file))
        return;
    // The picture is drawn from the scene, while p supplies only the file name and the template
    // question, so p has to be the page on display.
    const QPixmap picture = pageScene()->renderSnapshot(QSize(200, 200), !p->hasTemplate());
    if (!picture.isNull()) {
        FileSystemUtil::makePath(file);
        // QSaveFile writes to a temporary file and replaces the real one at commit; when the PNG
        // cannot be written, commit is not reached and the old thumbnail stays.
        QSaveFile output(file);
        if (output.open(QIODevice::WriteOnly) && picture.save(&output, "PNG"))
            output.commit();
        // The dock shows a page built on a master through the picture of both together.
        p->refreshCompositeSnapshot(true);
    }
    emit sig_snapShotWebPageChanged(p->fileName());
}

void WysiwygTolvexView::onWebProject_closed()
{
    // The page belonged to the closed site's page cache, already emptied.
    m_currentPage = nullptr;
    if (WysiwygScene *s = getScene())
        s->clearAll();
    m_bannerItem = nullptr;
    m_currentLangCode.clear();
    m_secondaryLangCode.clear();
    m_pendingSave.clear();
}

void WysiwygTolvexView::onWebProject_create_new_page(WebPageData *page, bool, bool &)
{
    if (!WebProject::openedProject() || !page)
        return;
    // This is a copy, so it has to be set back on the page to take effect. A new page starts with
    // languages switched on exactly when the editor is showing a language at that moment.
    MultilanguageSupport support = page->multilanguageSupport();
    support.setEnabled(!m_currentLangCode.isEmpty());
    page->setMultilanguageSupport(support);
}

void WysiwygTolvexView::onWebProject_error_occured(const QString &errorString)
{
    StylizedMessageBox::information(nullptr, windowTitle(), errorString, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void WysiwygTolvexView::onWebProject_error_reading_page(const QString &)
{}

// ---------------------------------------------------------------------------------------------
// Mouse and resizing

void WysiwygTolvexView::mousePressEvent(QMouseEvent *event)
{
    if (WebProject::openedProject())
        QGraphicsView::mousePressEvent(event);
}

void WysiwygTolvexView::mouseDoubleClickEvent(QMouseEvent *event)
{
    WysiwygTlvxScene *s = pageScene();
    // The press that begins a double click has already been handled, so the selection tells
    // whether it landed on a component. With nothing selected, the page properties action is run
    // instead.
    if (s && s->selectedCount() > 0) {
        WysiwygView::mouseDoubleClickEvent(event);
        return;
    }
    if (s && s->pagePropertiesAction())
        s->pagePropertiesAction()->activate(QAction::Trigger);
}

void WysiwygTolvexView::resizeEvent(QResizeEvent *event)
{
    WysiwygView::resizeEvent(event);
    if (m_rulers)
        m_rulers->setPageSize(QSize(-1, -1));
    m_snapshotTimer.start();
}

// ---------------------------------------------------------------------------------------------
// Languages and visibility

void WysiwygTolvexView::updateLanguageCodes()
{
    const WebProject *project = WebProject::openedProject();
    // Without a site, a page or a selected language the old codes stay as they are; past this
    // point they are always cleared, so on a site without languages both end up empty.
    if (!project || !m_currentPage || !m_selectedLanguage)
        return;
    m_currentLangCode.clear();
    m_secondaryLangCode.clear();
    if (!project->multilanguageSettings().isMultilanguage())
        return;
    const bool pageSupport = m_currentPage->multilanguageSupport().isEnabled();
    m_currentLangCode = m_currentPage->componentLanguage(*m_selectedLanguage);
    // A page without languages of its own shows its template in the site's default language: with
    // "fr" selected and "en" as default, the template is asked for "en"; with page languages on,
    // it is asked for "fr".
    if (const WebPageData *pageTemplate = m_currentPage->templatePage())
        m_secondaryLangCode = pageTemplate->componentLanguage(
            pageSupport ? *m_selectedLanguage : project->defaultLanguage());
}

bool WysiwygTolvexView::isPageMultilingual() const
{
    return m_currentPage && m_currentPage->multilanguageSupport().isEnabled();
}

// The argument is not needed, because updateLanguageCodes reads the language through
// m_selectedLanguage.
void WysiwygTolvexView::onSelectorLangChanged(const QString &)
{
    applyLanguage();
}

void WysiwygTolvexView::updateComponentVisibility()
{
    if (!m_currentPage)
        return;
    refreshVisibility();
    reloadAllComponents();
}

void WysiwygTolvexView::refreshVisibility()
{
    if (!m_currentPage)
        return;
    const WebPageData *pageTemplate = m_currentPage->templatePage();
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (!component)
            continue;
        // A hidden layer overrules the language. Active components are judged by the page and its
        // code, the others by the template and the secondary code; an inactive component on a page
        // without a template is shown.
        bool visible = false;
        if (component->isLayerVisible()) {
            if (component->isActive())
                visible = shownIn(component, m_currentPage, m_currentLangCode);
            else
                visible = !pageTemplate || shownIn(component, pageTemplate, m_secondaryLangCode);
        }
        component->setVisible(visible);
    }
}

void WysiwygTolvexView::applyLanguage()
{
    WysiwygScene *s = getScene();
    if (!m_currentPage || !s)
        return;
    const WebPageData *pageTemplate = m_currentPage->templatePage();
    // Editing in place ends while the old language codes still stand, before updateLanguageCodes
    // switches them.
    s->endInPlaceEditing();
    updateLanguageCodes();
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (!component)
            continue;
        if (component->isActive())
            component->setVisible(shownIn(component, m_currentPage, m_currentLangCode));
        else if (pageTemplate)
            component->setVisible(shownIn(component, pageTemplate, m_secondaryLangCode));
    }
    reloadAllComponents();
    s->selectionChange(true);
}

void WysiwygTolvexView::refreshAfterSiteProperties()
{
    WysiwygScene *s = getScene();
    if (!s)
        return;
    // The same order as in applyLanguage: editing ends first, then the codes change, then the
    // components are reloaded. The visibility of the components is not touched here.
    s->endInPlaceEditing();
    updateLanguageCodes();
    reloadAllComponents();
    s->selectionChange(true);
}

// ---------------------------------------------------------------------------------------------
// Background and canvas

WebPageData *WysiwygTolvexView::backgroundPage() const
{
    if (!m_currentPage)
        return nullptr;
    // A template's background and workspace replace those of the page, so what is drawn and the
    // scene's size both start from the page returned here.
    WebPageData *pageTemplate = m_currentPage->templatePage();
    return pageTemplate ? pageTemplate : m_currentPage;
}

QString WysiwygTolvexView::backgroundPictureFile() const
{
    WebPageData *page = backgroundPage();
    return page ? page->pageProperties().image()->projectFilePath(WebProject::openedProject())
                : QString();
}

void WysiwygTolvexView::refreshLook()
{
    applyPageBackground();
    reloadAllComponents();
    if (inspector())
        inspector()->refreshSheets();
}

void WysiwygTolvexView::applyPageBackground()
{
    loadPageBackground(backgroundPage());
}

void WysiwygTolvexView::loadPageBackground(WebPageData *page)
{
    if (!page)
        return;
    PageBkProperties &properties = page->pageProperties();
    setAlignment(properties.workspace()->isCentered() ? Qt::AlignHCenter | Qt::AlignTop
                                                      : Qt::AlignLeft | Qt::AlignTop);
    // This direct call paints the colour and drops the old picture at once; the new picture
    // follows when the loader calls the same slot. The alignment is set beforehand because both
    // calls use the view's geometry when painting.
    updateBackground();
    // The picture is named by the page file: only a file of the site's images folder is read.
    const QString file = properties.image()->projectFilePath(WebProject::openedProject());
    if (!file.isEmpty()) {
        // Loading runs in the background, so the page can be used before the picture arrives. The
        // slot is named by its signature in text, so renaming updateBackground without changing
        // this line would break the connection at run time only.
        auto *loader = new AsyncImage(this);
        loader->setDeleteWhenLoaded(true);
        AsyncImageRequest request(file);
        request.setMakePixmap(true);
        loader->loadAsync(request, this, SLOT(updateBackground()));
    }
    updateSceneRect();
}

void WysiwygTolvexView::updateBackground()
{
    // sender() is the loader only when its signal brought us here; on a direct call the cast gives
    // null and the background is built without a picture.
    auto *loaded = qobject_cast<AsyncImage *>(sender());
    WebPageData *page = backgroundPage();
    WysiwygTlvxScene *s = pageScene();
    if (!page || !s)
        return;
    // A picture that arrives after another page or background was chosen is not this page's.
    if (loaded && loaded->request().fileName() != backgroundPictureFile())
        return;
    PageBkProperties &properties = page->pageProperties();
    WysiwygTlvxScene::PageBackground background;
    const QColor color = properties.color()->toQColor();
    // A missing or unreadable colour falls back to white instead of leaving an invalid brush
    // colour.
    background.color = color.isValid() ? color : QColor(Qt::white);
    if (loaded)
        background.picture = loaded->pixmap();
    background.repeatHorizontally = properties.bgRepeatH();
    background.repeatVertically = properties.bgRepeatV();
    background.positionMode = properties.typeBgImg();
    background.fixed = properties.bgImgStatic();
    // The background is painted once and then taken from the cache, so a change shows only after
    // the cache is reset, which setting the scene's background brush does.
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    s->setPageBackground(background);
}

void WysiwygTolvexView::refreshBackground()
{
    // Setting the same brush again looks idle, but it makes the scene's views drop their cached
    // background and paint it anew.
    if (QGraphicsScene *s = scene())
        s->setBackgroundBrush(s->backgroundBrush());
}

void WysiwygTolvexView::updateSceneRect()
{
    WebPageData *page = backgroundPage();
    if (!page || !scene())
        return;
    const QSize workspace = page->pageProperties().workspace()->size();
    QList<WysiwygDataGeneric *> datas;
    const QList<XmlMapping *> components = m_currentPage->components();
    for (XmlMapping *object : components) {
        if (auto *data = dynamic_cast<WysiwygDataGeneric *>(object))
            datas.append(data);
    }
    // Measured from the component list in the page's data, not from the scene's items, and without
    // the template's components.
    const QRectF used = WysiwygScene::dataBoundingRect(datas);
    const int width = int(qMax(double(workspace.width()), used.x() + used.width()));
    int height = int(qMax(double(workspace.height()), used.y() + used.height()));
    if (page != m_currentPage)
        height = qMax(height, m_currentPage->pageProperties().templatePageHeight());
    // The page begins at x 0 and the scene 10 pixels to its left. A workspace of 800 by 600 with
    // components reaching to 900 by 500 gives a page of 900 by 600 and a scene from -10 that is
    // 920 wide and 610 high. drawPageBackground takes the same two margins off again, so both
    // places must change together.
    scene()->setSceneRect(-10, 0, width + 20, height + 10);
    if (m_rulers)
        m_rulers->setPageSize(QSize(width, height));
}

// ---------------------------------------------------------------------------------------------
// Under-construction banner

void WysiwygTolvexView::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (m_currentPage && m_bannerItem) {
        const bool underConstruction = m_currentPage->isUnderConstruction();
        if (underConstruction)
            m_bannerItem->updateBanner(this, tr("Under Construction"));
        // Visibility is set only when it differs, because changing it asks for another paint from
        // within this one.
        if (m_bannerItem->isVisible() != underConstruction)
            m_bannerItem->setVisible(underConstruction);
    }
    WysiwygView::drawForeground(painter, rect);
    // Guides are drawn after the base class, so they lie above everything it paints.
    if (m_rulers && viewport())
        m_rulers->drawGuides(painter, QPoint(0, 0));
}
