/*
 * Lets the user pick a master and a working-area height and writes both into a PageBkProperties
 * object it does not own. The tree of masters and the preview strip are tied to each other, and
 * the tree's current item decides the master's name. There is no apply step: the object must
 * outlive the user's edits here, and undoing them is left to the owner.
 */
#include "pages/TemplatePageBgPropertiesWidget.h"

#include "ui_TemplatePageBgPropertiesWidget.h"

#include "pages/PageSizeCombo.h"
#include "project/PageBkProperties.h"
#include "resources/VirtualTreeViewItem.h"

#include <QApplication>

TemplatePageBgPropertiesWidget::TemplatePageBgPropertiesWidget(QWidget *parent,
                                                               PageBkProperties *properties)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TemplatePageBgPropertiesWidgetClass>())
    , m_bkProperties(properties)
{
    m_ui->setupUi(this);
    ResourcesPagesTreeView *tree = m_ui->page_view;
    PreviewPagesWidget *preview = m_ui->page_preview;
    tree->setPalette(QApplication::palette());
    preview->setPalette(QApplication::palette());
    tree->setTemplateMode(true);
    tree->setSynchronizedPreview(preview);
    preview->setSynchronizedTreeView(tree);
    preview->resetDisplayedSource();
    tree->setReadOnly(true);
    connect(tree, &VirtualTreeView::sig_current_changed, this,
            &TemplatePageBgPropertiesWidget::onMasterChanged);
    tree->refreshAllItems();
    tree->setCurrentKey(m_bkProperties->templateName(), true);
    preview->onSynchronizedTreeViewSelectionChanged(true);

    // Filled before it is connected: opening the panel changes nothing.
    PageSizeCombo::fill(m_ui->cb_height, minimumHeight, m_bkProperties->templatePageHeight());
    connect(m_ui->cb_height, &QComboBox::currentIndexChanged, this,
            qOverload<int>(&TemplatePageBgPropertiesWidget::onWorkspaceHeightChange));
    connect(m_ui->cb_height, &QComboBox::editTextChanged, this,
            &TemplatePageBgPropertiesWidget::onEditHeightChanged);
}

// Defined here because the unique_ptr needs the complete form class to delete it.
TemplatePageBgPropertiesWidget::~TemplatePageBgPropertiesWidget() = default;

void TemplatePageBgPropertiesWidget::onMasterChanged(VirtualTreeViewItem *item)
{
    // A folder is no master, so choosing one stores an empty name.
    m_bkProperties->setTemplateName(item->isFolder() ? QString() : item->key());
}

void TemplatePageBgPropertiesWidget::onWorkspaceHeightChange()
{
    // Runs on each change of the text: typing 1200 passes through 1 and 12, both stored as the
    // minimum 300, before 1200 is stored.
    m_bkProperties->setTemplatePageHeight(PageSizeCombo::value(m_ui->cb_height));
}

void TemplatePageBgPropertiesWidget::onWorkspaceHeightChange(int)
{
    onWorkspaceHeightChange();
}

void TemplatePageBgPropertiesWidget::onEditHeightChanged(const QString &)
{
    onWorkspaceHeightChange();
}
