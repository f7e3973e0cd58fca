/*
 * Builds the chooser of a page or master: a tree and a snapshot preview tied to each other, above
 * OK and Cancel. The tree gets the address of m_selectedKey, and accept closes the dialog only
 * when that key is not empty. Double clicks take the same way as OK.
 */
#include "pages/GenericWebPagePickerControl.h"

#include "pages/PreviewPagesWidget.h"
#include "resources/ResourcesPagesTreeView.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

GenericWebPagePickerControl::GenericWebPagePickerControl(QWidget *parent, int kind,
                                                         const QString &key)
    : QDialog(parent)
    , m_selectedKey(key)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("GenericWebPagePickerControlClass"));
    resize(549, 387);
    m_vboxLayout = new QVBoxLayout(this);
    m_vboxLayout->setSpacing(6);
    m_vboxLayout->setContentsMargins(9, 9, 9, 9);
    m_hboxLayout = new QHBoxLayout();
    m_hboxLayout->setSpacing(6);
    m_hboxLayout->setContentsMargins(0, 0, 0, 0);
    m_pageView = new ResourcesPagesTreeView(this, false);
    m_pageView->setObjectName(QStringLiteral("page_view"));
    m_pagePreview = new PreviewPagesWidget(this);
    m_pagePreview->setObjectName(QStringLiteral("page_preview"));
    m_hboxLayout->addWidget(m_pageView);
    m_hboxLayout->addWidget(m_pagePreview);
    m_vboxLayout->addLayout(m_hboxLayout);
    m_buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_vboxLayout->addWidget(m_buttonBox);
    // The context is spelled out because tr() would look under the class name, without the final
    // "Class", and miss this translation.
    setWindowTitle(
        QCoreApplication::translate("GenericWebPagePickerControlClass", "Choose a master"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &GenericWebPagePickerControl::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The mode is set before refreshAllItems lists the rows: kind 2 gives the masters, kind 0 or 1
    // the pages. The key can be selected and looked up only once those rows exist.
    m_pageView->setTemplateMode(kind == masterKind);
    m_pageView->setSynchronizedPreview(m_pagePreview);
    m_pagePreview->setSynchronizedTreeView(m_pageView);
    m_pagePreview->resetDisplayedSource();
    m_pageView->setReadOnly(true);
    m_pageView->setSelectedKeyOutput(&m_selectedKey);
    m_pageView->refreshAllItems();
    connect(m_pageView, &VirtualTreeView::sig_keyDoubleClic, this,
            &GenericWebPagePickerControl::onTreeViewDoubleClicked);
    m_pageView->setCurrentKey(m_selectedKey, true);
    // A key the tree does not list is no choice: OK waits for one.
    if (!m_pageView->findItem(m_selectedKey))
        m_selectedKey.clear();
    m_pagePreview->onSynchronizedTreeViewSelectionChanged(true);
}

void GenericWebPagePickerControl::accept()
{
    // With an empty key the call does nothing and the dialog stays open, so after an accepted
    // dialog the caller can rely on selectedKey not being empty.
    if (!m_selectedKey.isEmpty())
        QDialog::accept();
}

void GenericWebPagePickerControl::onTreeViewDoubleClicked()
{
    accept();
}
