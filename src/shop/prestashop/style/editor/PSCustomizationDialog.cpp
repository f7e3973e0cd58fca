/*
 * Shows one customisation page per tab and carries their working copies back into the open project
 * when the user accepts. The table of tab indexes and style kinds ties the two together: it
 * selects the first tab, tells each page which groups to load and tells accept() where to store
 * them. Without an open project the pages start with empty groups, and accepting just closes the
 * dialog.
 */
#include "shop/prestashop/style/editor/PSCustomizationDialog.h"

#include "project/WebProject.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "shop/prestashop/style/editor/PSCustomizationPage.h"
#include "shop/prestashop/style/editor/PSCustomizationPageProduct.h"
#include "ui_PSCustomizationDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QMap>
#include <QPushButton>

namespace {

// Tab index to style kind, in tab order.
const QMap<int, int> &tabStyleKinds()
{
    static const QMap<int, int> kinds{{0, PSExposablePropertyGroupList::Product},
                                      {1, PSExposablePropertyGroupList::Cart},
                                      {2, PSExposablePropertyGroupList::Account},
                                      {3, PSExposablePropertyGroupList::Currency}};
    return kinds;
}

// The main window lies above this layer: it is reached by class name.
void refreshShopBlocksOfMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->inherits("MainWindow")) {
            // The method is looked up by name at run time, so renaming it in the main window still
            // compiles here but the blocks are no longer refreshed. Without a main window nothing
            // happens.
            QMetaObject::invokeMethod(window, "refreshPrestaShopComponents");
            return;
        }
    }
}

} // namespace

PSCustomizationDialog::PSCustomizationDialog(int styleKind, const QString &layout, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PSCustomizationDialog>())
{
    m_ui->setupUi(this);
    WebProject *project = WebProject::openedProject();
    for (int tab = 0; tab < m_ui->twPages->count(); ++tab) {
        PSCustomizationPage *tabPage = page(tab);
        if (!tabPage)
            continue;
        // Gives the tree its model before the page is used; the store and restore steps work on
        // that model and its delegate.
        tabPage->initialize(tabStyleKind(tab), project);
        QFont font = tabPage->font();
        font.setPixelSize(11);
        tabPage->setFont(font);
    }
    // Reverse lookup in the table: Currency gives tab 3, and a kind that is not in it gives the
    // default 0, the product tab.
    const int tab = tabStyleKinds().key(styleKind, 0);
    m_ui->twPages->setCurrentIndex(tab);
    m_ui->wProduct->setCurrentLayout(layout);
}

PSCustomizationDialog::~PSCustomizationDialog() = default;

int PSCustomizationDialog::tabStyleKind(int tab)
{
    return tabStyleKinds().value(tab, PSExposablePropertyGroupList::Cart);
}

int PSCustomizationDialog::currentIndex() const
{
    return m_ui->twPages->currentIndex();
}

PSCustomizationPage *PSCustomizationDialog::currentPage() const
{
    return qobject_cast<PSCustomizationPage *>(m_ui->twPages->currentWidget());
}

void PSCustomizationDialog::accept()
{
    WebProject *project = WebProject::openedProject();
    for (int tab = 0; tab < m_ui->twPages->count(); ++tab) {
        // Stores every page, not just the visible one, since edits may have been made on several
        // tabs. This has to precede the save, which would otherwise write the old groups.
        if (PSCustomizationPage *tabPage = page(tab))
            tabPage->storePropertyGroups(tabStyleKind(tab), project);
    }
    if (project)
        project->setSiteFileModified(PSStyleSynchronizedContainer::styleFileName);
    const bool saved = !project || project->save();
    // Runs after a failed save too, because the project in memory already holds the new values.
    refreshShopBlocksOfMainWindow();
    // A failed save keeps the dialog open: the values stay in the open site, which is saved
    // again later, and the user learns that the file holds the old ones.
    if (!saved) {
        StylizedMessageBox::information(this, windowTitle(), project->lastError(), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    QDialog::accept();
}

void PSCustomizationDialog::on_twPages_currentChanged(int index)
{
    QWidget *shown = m_ui->twPages->widget(index);
    if (!shown)
        return;
    // QWidget::update() has no effect while updates are disabled, so they are switched on around
    // the call and the previous state is put back.
    const bool repaintingOff = !shown->updatesEnabled();
    if (repaintingOff)
        shown->setUpdatesEnabled(true);
    shown->update();
    if (repaintingOff)
        shown->setUpdatesEnabled(false);
}

void PSCustomizationDialog::on_dbbButtons_clicked(QAbstractButton *button)
{
    // Other buttons, including non-standard ones, which give NoButton, fall to the default and
    // leave the dialog open.
    switch (m_ui->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Ok:
        accept();
        break;
    case QDialogButtonBox::Cancel:
        reject();
        break;
    default:
        break;
    }
}

PSCustomizationPage *PSCustomizationDialog::page(int tab) const
{
    // Null for an index out of range or a tab of another widget class; the loops above skip such
    // tabs.
    return qobject_cast<PSCustomizationPage *>(m_ui->twPages->widget(tab));
}
