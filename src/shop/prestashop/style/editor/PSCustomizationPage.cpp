/*
 * Runs the edit and preview cycle that the block pages share. The project's groups are copied into
 * the model, the tree edits them there, and storePropertyGroups() copies them back. Each change of
 * the model's data sends a new style script to the loaded preview, while a load goes through a
 * longer chain: freeze the picture, inject jQuery, apply the corrections, fetch the wrapper
 * script, run it with the styles and thaw. setUpForm() has to run before any load, as it stores
 * the preview and connects these steps.
 */
#include "shop/prestashop/style/editor/PSCustomizationPage.h"

#include "core/language/LanguageManager.h"
#include "project/WebProject.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/style/editor/PSCustomizationDialog.h"
#include "shop/prestashop/style/editor/PSCustomizationPreview.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListDelegate.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QNetworkReply>
#include <QPushButton>
#include <QTreeView>

PSCustomizationPage::PSCustomizationPage(QWidget *parent)
    : QWidget(parent)
    , m_model(new PSExposablePropertyGroupListModel(this))
{}

void PSCustomizationPage::initialize(int styleKind, WebProject *project)
{
    // The view does not take ownership of its delegate; the model is its parent and deletes it.
    auto *delegate = new PSExposablePropertyGroupListDelegate(m_model);
    QTreeView *view = propertiesView();
    view->setItemDelegate(delegate);
    view->setModel(m_model);
    // Needs the model set above: until then the header has no section 0 whose mode could be
    // changed.
    view->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    const PSExposablePropertyGroupList *groups
        = project ? project->shopBlockStyleProperties(styleKind) : nullptr;
    // A missing project, or one without groups for this kind, leaves the tree empty rather than
    // failing.
    setPropertyGroups(styleKind, groups ? *groups : PSExposablePropertyGroupList());
}

void PSCustomizationPage::setPropertyGroups(int styleKind, PSExposablePropertyGroupList groups)
{
    // The limits are put on the by-value parameter before the model receives it, since the
    // delegate later reads them from the model's properties to set up its editors.
    groups.setConstraints(styleKind);
    m_model->setGroups(groups);
    QTreeView *view = propertiesView();
    view->expandAll();
    // Follows expandAll() because the width is measured on the rows that are laid out; names
    // inside collapsed groups would not count.
    view->resizeColumnToContents(0);
}

void PSCustomizationPage::storePropertyGroups(int styleKind, WebProject *project)
{
    QTreeView *view = propertiesView();
    // An open cell editor is found as the index widget of its cell. A value still being typed is
    // only in that widget, not in the model.
    QWidget *editor = view->indexWidget(view->currentIndex());
    if (!editor && view->selectionModel())
        editor = view->indexWidget(view->selectionModel()->selectedColumns(1).value(0));
    auto *delegate = qobject_cast<PSExposablePropertyGroupListDelegate *>(view->itemDelegate());
    // The view handles commitData by calling the delegate's setModelData(), so the model holds the
    // typed value before its groups are copied below.
    if (editor && delegate)
        delegate->commitEditor(editor);
    if (PSExposablePropertyGroupList *stored
        = project ? project->shopBlockStyleProperties(styleKind) : nullptr)
        *stored = m_model->groups();
}

QNetworkAccessManager *PSCustomizationPage::networkManager() const
{
    if (PrestaShopSynchronizer *current = synchronizer())
        return current->networkManager();
    qWarning("%s: No PrestaShopSynchronizer available.",
             "QNetworkAccessManager* PSCustomizationPage::networkManager() const");
    return nullptr;
}

PSCustomizationDialog *PSCustomizationPage::customizationDialog() const
{
    // Null when the page's top-level window is not this dialog; restoreToDefaults() then falls
    // back on the page's own style kind.
    return qobject_cast<PSCustomizationDialog *>(window());
}

PrestaShopSynchronizer *PSCustomizationPage::synchronizer()
{
    return PrestaShopSynchronizer::current();
}

QString PSCustomizationPage::currentLanguage()
{
    return LanguageManager::currentLanguage();
}

QString PSCustomizationPage::restoreDefaultsText()
{
    return QCoreApplication::translate("QPlatformTheme", "Restore Defaults");
}

// Replaces the model's content with the built-in groups of one kind. Inside the dialog, kind and
// page both come from the current tab, so tab 3 gets the currency defaults; outside it the page
// serves itself. The project keeps its stored groups until storePropertyGroups() runs, so
// cancelling the dialog also drops a restore.
void PSCustomizationPage::restoreToDefaults()
{
    PSCustomizationDialog *dialog = customizationDialog();
    const int kind = dialog ? PSCustomizationDialog::tabStyleKind(dialog->currentIndex())
                            : m_scripts.styleKind;
    PSExposablePropertyGroupList groups;
    switch (kind) {
    case PSExposablePropertyGroupList::Account:
        groups = PSExposablePropertyGroupList::accountDefaults();
        break;
    case PSExposablePropertyGroupList::Currency:
        groups = PSExposablePropertyGroupList::currencyDefaults();
        break;
    case PSExposablePropertyGroupList::Product:
        groups = PSExposablePropertyGroupList::productDefaults();
        break;
    default:
        groups = PSExposablePropertyGroupList::cartDefaults();
        break;
    }
    PSCustomizationPage *page = dialog ? dialog->currentPage() : this;
    if (page)
        page->setPropertyGroups(kind, groups);
}

// To be called once per page: a second call would connect the signals again and run each step
// twice. The preview is stored before the connections because the slots use it.
void PSCustomizationPage::setUpForm(PSCustomizationPreview *preview, QTreeView *view,
                                    QPushButton *restore, int minimumWidth,
                                    const PreviewScripts &scripts)
{
    m_preview = preview;
    m_scripts = scripts;
    restore->setText(restoreDefaultsText());
    view->setMinimumWidth(minimumWidth);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &PSCustomizationPage::onPropertiesChanged);
    connect(m_model, &PSExposablePropertyGroupListModel::contentCleared, this,
            &PSCustomizationPage::onPropertiesCleared);
    connect(preview, &QWebEngineView::loadStarted, this, &PSCustomizationPage::onLoadStarted);
    connect(preview, &QWebEngineView::loadFinished, this, &PSCustomizationPage::onLoadFinished);
    connect(restore, &QPushButton::clicked, this, &PSCustomizationPage::restoreToDefaults);
}

void PSCustomizationPage::loadPreview(const QString &url)
{
    // An empty address is ignored, so the page already shown stays in place.
    if (m_preview && !url.isEmpty())
        m_preview->loadShopUrl(QUrl(url));
}

QString PSCustomizationPage::styleScript() const
{
    return PSStyleSynchronizedContainer::blockScript(m_model->groups(), m_scripts.styleKind, true);
}

void PSCustomizationPage::onPropertiesChanged()
{
    if (!m_preview || !WebProject::openedProject())
        return;
    // The style values and the handler call go out as one script, so the handler runs right after
    // the values it is to apply, with no reload.
    m_preview->evaluate(styleScript() + m_scripts.handlerCall);
}

void PSCustomizationPage::onPropertiesCleared()
{
    reloadPreview();
}

void PSCustomizationPage::onLoadStarted()
{
    // No null test is needed: the signal is connected only in setUpForm(), after m_preview was
    // set.
    m_preview->freeze();
}

void PSCustomizationPage::onLoadFinished(bool ok)
{
    // The corrections are jQuery statements, so they are run only after the library was injected
    // successfully.
    if (!ok || !WebProject::openedProject() || !m_preview->shopPage()->injectLocalJQuery())
        return;
    const QString frameUrl = m_preview->shopPage()->url().toString();
    const QStringList fixes = corrections(frameUrl);
    for (const QString &fix : fixes)
        m_preview->evaluate(fix);
    // Keeps what precedes the interface's entry script and appends the wrapper's path, whose
    // leading slash mid(1) drops: "shop/vq/index.php?a=1" with "/wrapper/vqIntOrac.js" gives
    // "shop/vq/wrapper/vqIntOrac.js".
    const QString wrapper = frameUrl.left(frameUrl.indexOf(QLatin1String("vq/index.php?")))
                            + QStringLiteral("vq/") + m_scripts.wrapperPath.mid(1);
    QNetworkAccessManager *manager = networkManager();
    if (!manager) {
        // The substitute manager is made at the first need, reused for later loads and deleted
        // with the page as its child.
        if (!m_ownNetworkManager)
            m_ownNetworkManager = new QNetworkAccessManager(this);
        manager = m_ownNetworkManager;
    }
    // The request is asynchronous; the still picture covers the unstyled page until
    // replyFinished() has run the final script.
    QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(wrapper)));
    connect(reply, &QNetworkReply::finished, this, &PSCustomizationPage::replyFinished);
}

// Ends the load chain. The reply is released with deleteLater() because it is still emitting the
// signal, and its body can be read until control returns to the event loop. The ";\n" after the
// wrapper closes a last statement without a semicolon and ends a trailing line comment, either of
// which could otherwise swallow the style script; with an empty body it is a harmless empty
// statement.
void PSCustomizationPage::replyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (reply)
        reply->deleteLater();
    if (!WebProject::openedProject())
        return;
    // The wrapper is UTF-8 text; a failed request brings nothing rather than an error page.
    m_preview->evaluateThenThaw(QString::fromUtf8(CustomWebPage::successfulBody(reply))
                                + QStringLiteral(";\n") + styleScript() + m_scripts.handlerCall);
}
