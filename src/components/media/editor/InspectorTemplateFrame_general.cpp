/*
 * Shows the tree of templates, or a notice when it is empty, and writes the chosen key into the
 * frame's link. Signals from the tree and its model drive updateCurrentPage, which picks the page.
 * A choice travels from keyChosen to onPageViewChanged, which writes only while m_data is set.
 * initMapProperties sets that pointer and resetBindings clears it.
 */
#include "components/media/editor/InspectorTemplateFrame_general.h"

#include "components/media/TlvxDataTemplateFrame.h"
#include "components/media/editor/TlvxModuleTemplateFrame.h"
#include "editor/ResourceKeyTree.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

InspectorTemplateFrame_general::InspectorTemplateFrame_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_TemplateFrame_generalClass"));
    resize(200, 350);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    swPages = new QStackedWidget(this);
    swPages->setObjectName(QStringLiteral("swPages"));
    verticalLayout_3->addWidget(swPages);

    // The order of the two addWidget calls on the stack matters: the notice becomes page 0 and the
    // tree page 1, the numbers that updateCurrentPage uses.
    auto *wInformations = new QWidget(swPages);
    wInformations->setObjectName(QStringLiteral("wInformations"));
    auto *verticalLayout = new QVBoxLayout(wInformations);
    lInformations = new QLabel(
        QCoreApplication::translate("inspect_TemplateFrame_generalClass", "No template available"),
        wInformations);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setWordWrap(true);
    verticalLayout->addWidget(lInformations);
    swPages->addWidget(wInformations);

    auto *wTemplates = new QWidget(swPages);
    wTemplates->setObjectName(QStringLiteral("wTemplates"));
    auto *verticalLayout_2 = new QVBoxLayout(wTemplates);
    swPages->addWidget(wTemplates);
    swPages->setCurrentIndex(0);

    // May give null; the sheet then stays on the notice, and each later use of page_view tests it
    // first.
    page_view = ResourceKeyTree::create(ResourceKeyTree::templatesTreeName(), wTemplates);
    if (page_view) {
        QTreeWidget *tree = page_view->view();
        tree->setObjectName(QStringLiteral("page_view"));
        tree->setMinimumHeight(300);
        verticalLayout_2->addWidget(tree);
        connect(page_view, &ResourceKeyTree::keyChosen, this,
                &InspectorTemplateFrame_general::onPageViewChanged);
        connect(tree, &QTreeWidget::itemSelectionChanged, this,
                &InspectorTemplateFrame_general::updateCurrentPage);
        // The model is watched as well as the selection, because rows can come and go without the
        // selection changing, for example when the first template is added to an empty tree.
        QAbstractItemModel *model = tree->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                &InspectorTemplateFrame_general::updateCurrentPage);
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                &InspectorTemplateFrame_general::updateCurrentPage);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &InspectorTemplateFrame_general::updateCurrentPage);
        connect(model, &QAbstractItemModel::modelReset, this,
                &InspectorTemplateFrame_general::updateCurrentPage);
    }
    updateCurrentPage();
}

InspectorTemplateFrame_general::~InspectorTemplateFrame_general()
{
    // The tree's model announces its reset while the pages are being destroyed.
    if (page_view) {
        // Done in this body because the base destructor deletes the child widgets afterwards, when
        // updateCurrentPage and swPages must no longer be reached.
        disconnect(page_view->view(), nullptr, this, nullptr);
        disconnect(page_view->view()->model(), nullptr, this, nullptr);
    }
}

void InspectorTemplateFrame_general::updateCurrentPage()
{
    // rowCount() without an argument counts top-level rows only: 0 rows or no tree gives the
    // notice, 1 or more gives the tree.
    const bool any = page_view && page_view->view()->model()->rowCount() > 0;
    swPages->setCurrentIndex(any ? 1 : 0);
}

void InspectorTemplateFrame_general::showEvent(QShowEvent *event)
{
    updateCurrentPage();
    WysiwygInspectorSheet::showEvent(event);
}

void InspectorTemplateFrame_general::resetBindings()
{
    WysiwygInspectorSheet::resetBindings();
    // From here on a choice in the tree is ignored, instead of being written to a component that
    // the sheet has let go.
    m_data = nullptr;
}

void InspectorTemplateFrame_general::initMapProperties(WysiwygDataGeneric *data,
                                                       WysiwygModuleGeneric *module)
{
    // Cleared first: the rebuild moves the current row, which must not write into a link.
    m_data = nullptr;
    if (page_view)
        page_view->reload();
    // Data and module must both be of the template frame's kind; otherwise m_data stays null and
    // the tree is only for looking at.
    auto *frame = dynamic_cast<TlvxDataTemplateFrame *>(data);
    if (!frame || !dynamic_cast<TlvxModuleTemplateFrame *>(module))
        return;
    m_data = frame;
    // The link's address doubles as the tree key, so this moves to the template already framed. It
    // needs the reloaded tree, hence its place after reload().
    if (page_view)
        page_view->setCurrentKey(frame->link().getUrl());
}

void InspectorTemplateFrame_general::onPageViewChanged(const QString &key)
{
    if (!m_data)
        return;
    // Type and address are both set before the notification, so that whoever reacts to it reads a
    // finished link and not a new type with the old address.
    m_data->link().setType(HyperLink::InternalPageLink);
    m_data->link().setUrl(key);
    propertiesManager()->notifyPropertyChanged();
}
