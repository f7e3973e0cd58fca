/*
 * Binds the content of the selected menus to a form: orientation, entry tree, label and link. The
 * constructor builds the widgets and wires their signals; initMapProperties() then binds the
 * orientation and the tree for the menu it is given and compares its entries with those of the
 * first one. Edits change the current tree item first and then call emitXmlValue() on the tree to
 * pass the change on, so the tree items act as the working copy. Selection changes update the
 * buttons, and a new current item updates the label and link fields.
 */
#include "components/menu/editor/InspectorDynMenu_general.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/editor/DynMenuTreeItem.h"
#include "components/menu/editor/DynMenuTreeView.h"
#include "components/menu/editor/TlvxModuleDynMenu.h"
#include "editor/InspectorResources.h"
#include "editor/PickerComboListIntWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygView.h"
#include "project/WebProject.h"
#include "widgets/GUI_ItemViewUtils.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These texts are looked up under a fixed context name, while tr() in the constructor uses the
// context of the class. Moving a text from one to the other changes where its translation is
// searched.
QString menuGeneralFormText(const char *text)
{
    return QCoreApplication::translate("inspect_dynmenu_generalClass", text);
}

// The link types offered for a menu entry.
const int menuLinkOptions = 0x6F;

} // namespace

// buildForm() has to run first, because the calls after it use the widget pointers it fills in.
InspectorDynMenu_general::InspectorDynMenu_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    buildForm();
    GUI_WidgetUtils::setFontSize(treeWidget_menu, 11, false);
    // The numbers 0 and 1 are the values behind the translated texts. The combo is bound to
    // orientationField() later, so changing a number here changes what a choice means for existing
    // menus.
    cb_main_menu_orientation->addItem(tr("Horizontal"), 0);
    cb_main_menu_orientation->addItem(tr("Vertical"), 1);

    const auto makeButton = [this](const char *icon, const QString &toolTip) {
        return InspectorResources::listButton(this, icon, toolTip);
    };
    m_addButton = makeButton("add.png", tr("Add a menu"));
    m_removeButton = makeButton("minus.png", tr("Delete the menu"));
    m_upButton = makeButton("up.png", tr("Move menu up"));
    m_downButton = makeButton("down.png", tr("Move menu down"));
    connect(m_addButton, &StylizedButton::clicked, this, &InspectorDynMenu_general::onNewFolder);
    connect(m_removeButton, &StylizedButton::clicked, this,
            &InspectorDynMenu_general::onRemoveItem);
    connect(m_upButton, &StylizedButton::clicked, this, &InspectorDynMenu_general::onItemUp);
    connect(m_downButton, &StylizedButton::clicked, this, &InspectorDynMenu_general::onItemDown);
    group_button_tree_label->setOrientation(Qt::Vertical);
    for (StylizedButton *button : {m_addButton, m_removeButton, m_upButton, m_downButton})
        group_button_tree_label->addButton(button);
    // Nothing is selected yet, so only the add button starts enabled. The selection slot decides
    // about the other three from then on.
    for (StylizedButton *button : {m_removeButton, m_upButton, m_downButton})
        button->setEnabled(false);

    connect(treeWidget_menu, &QTreeWidget::itemSelectionChanged, this,
            &InspectorDynMenu_general::on_treeWidget_menu_itemSelectionChanged);
    connect(treeWidget_menu, &QTreeWidget::currentItemChanged, this,
            &InspectorDynMenu_general::currentItemChanged);
    connect(treeWidget_menu, &QTreeWidget::itemDoubleClicked, this,
            &InspectorDynMenu_general::onItemDoubleClicked);
    connect(editLabelMenu, &QLineEdit::textChanged, this, &InspectorDynMenu_general::onTextChanged);
    connect(buttonChooseLink, &QPushButton::clicked, this, &InspectorDynMenu_general::onModifyLink);
    // Qt::WidgetShortcut limits the shortcut to the time the tree itself has the focus, so
    // pressing Delete in the label field still deletes text and not the menu entry.
    GUI_ItemViewUtils::installDeleteShortcuts(treeWidget_menu, this, SLOT(onRemoveItem()), nullptr,
                                              Qt::WidgetShortcut);
    // With no current entry this empties and disables the label and link fields.
    updateItemFields();
}

// The grid has the tree in column 0 and its buttons in column 1 of row 2; the other widgets span
// both columns, and rows 1, 3 and 5 are fixed gaps.
void InspectorDynMenu_general::buildForm()
{
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("inspect_dynmenu_generalClass"));
    resize(200, 436);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(menuGeneralFormText("inspect_dynmenu_generalClass"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    // Builds a new spacer for each gap, since the layout takes ownership of an item and the same
    // one cannot be added twice.
    const auto fixedSpacer = [] {
        return new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    };

    auto *orientationRow = new QHBoxLayout;
    orientationRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    orientationRow->setSpacing(0);
    cb_main_menu_orientation = new PickerComboListIntWidget(this);
    cb_main_menu_orientation->setObjectName(QStringLiteral("cb_main_menu_orientation"));
    orientationRow->addWidget(cb_main_menu_orientation);
    orientationRow->addItem(new QSpacerItem(149, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(orientationRow, 0, 0, 1, 2);
    grid->addItem(fixedSpacer(), 1, 0);

    treeWidget_menu = new DynMenuTreeView(this);
    treeWidget_menu->setObjectName(QStringLiteral("treeWidget_menu"));
    treeWidget_menu->setAcceptDrops(true);
    treeWidget_menu->setRootIsDecorated(false);
    // Rows are shown in sorted order, which is why swapItems() exchanges index numbers and sorts
    // again instead of moving rows.
    treeWidget_menu->setSortingEnabled(true);
    treeWidget_menu->setWordWrap(true);
    treeWidget_menu->setHeaderHidden(true);
    treeWidget_menu->setColumnCount(1);
    treeWidget_menu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(treeWidget_menu, 2, 0);
    group_button_tree_label = new StylizedGroupButton(this);
    group_button_tree_label->setObjectName(QStringLiteral("group_button_tree_label"));
    group_button_tree_label->setMinimumWidth(16);
    grid->addWidget(group_button_tree_label, 2, 1, Qt::AlignTop);
    grid->addItem(fixedSpacer(), 3, 0);

    auto *labelColumn = new QVBoxLayout;
    labelColumn->setObjectName(QStringLiteral("verticalLayout"));
    labelColumn->setSpacing(6);
    auto *title = new QLabel(menuGeneralFormText("Menu label"), this);
    title->setObjectName(QStringLiteral("title_edit_label"));
    title->setWordWrap(true);
    labelColumn->addWidget(title);
    editLabelMenu = new QLineEdit(this);
    editLabelMenu->setObjectName(QStringLiteral("editLabelMenu"));
    editLabelMenu->setMaximumWidth(250);
    labelColumn->addWidget(editLabelMenu);
    grid->addLayout(labelColumn, 4, 0, 1, 2);
    grid->addItem(fixedSpacer(), 5, 0);

    auto *linkRow = new QHBoxLayout;
    linkRow->setObjectName(QStringLiteral("horizontalLayout"));
    linkRow->setSpacing(0);
    buttonChooseLink = new QPushButton(menuGeneralFormText("Modify link"), this);
    buttonChooseLink->setObjectName(QStringLiteral("buttonChooseLink"));
    buttonChooseLink->setMaximumHeight(33);
    linkRow->addWidget(buttonChooseLink);
    linkRow->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(linkRow, 6, 0, 1, 2);
    editLinkDescription = new QLineEdit(this);
    editLinkDescription->setObjectName(QStringLiteral("editLinkDescription"));
    // The field only displays the link; the text changes through updateItemFields() after the
    // dialog is accepted.
    editLinkDescription->setReadOnly(true);
    editLinkDescription->setMaximumWidth(250);
    grid->addWidget(editLinkDescription, 7, 0, 1, 2);
    setMaximumWidth(280);
}

// Starts a new binding pass. clear() leaves the dump null, which initMapProperties() reads as "no
// menu seen yet"; without it the next selection would be compared with entries of the previous
// one.
void InspectorDynMenu_general::resetBindings()
{
    WysiwygInspectorSheet::resetBindings();
    m_component = nullptr;
    m_boundMenuDump.clear();
    m_menusDiffer = false;
}

void InspectorDynMenu_general::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    // Stays null when either cast fails, so component() does not go on returning the menu of an
    // earlier call.
    m_component = nullptr;
    auto *menuModule = qobject_cast<TlvxModuleDynMenu *>(module);
    auto *menu = dynamic_cast<TlvxDataDynMenu *>(data);
    if (!menuModule || !menu)
        return;
    m_currentLanguage = menuModule->getCurrentLangCode();
    m_component = menu;
    // The XML text serves only as a fingerprint for comparing entries. For menus with entries A, B
    // and A, the first sets the dump, the second sets m_menusDiffer, and the third matches but
    // does not reset the flag, so the tree stays locked until resetBindings().
    const QString entries = menu->menuTree().toXmlString(QStringLiteral("dump"), true);
    if (m_boundMenuDump.isNull())
        m_boundMenuDump = entries;
    else if (entries != m_boundMenuDump)
        m_menusDiffer = true;

    treeWidget_menu->setContext(menu, m_currentLanguage, menuModule->getLanguageList());
    WysiwygPropertiesManager *manager = propertiesManager();
    // The orientation is bound whether or not the entries differ, so it can still be edited for a
    // mixed selection.
    manager->addComboBox(cb_main_menu_orientation, &menu->design().orientationField());
    manager->addXmlMappingWidget(treeWidget_menu, &menu->menuTree());
    if (m_menusDiffer) {
        // Whatever the tree would write back would replace the entries of every bound menu.
        treeWidget_menu->setContext(nullptr, QString(), {});
        // Comes after the binding above, so that rows which the binding may have put in the tree
        // are removed too.
        treeWidget_menu->clear();
    }
    treeWidget_menu->setEnabled(!m_menusDiffer);
    m_addButton->setEnabled(!m_menusDiffer);
    // Called directly because enabling or clearing the tree need not emit a selection change, and
    // the buttons must match the tree as it is now.
    on_treeWidget_menu_itemSelectionChanged();
    updateItemFields();
}

bool InspectorDynMenu_general::handleKeySequence(const QKeySequence &sequence)
{
    if (!treeWidget_menu->hasFocus())
        return false;
    // A platform can assign several key sequences to Delete, so each is tried. Returning true
    // reports the key as handled, even if onRemoveItem() finds nothing to remove.
    const QList<QKeySequence> deletes = QKeySequence::keyBindings(QKeySequence::Delete);
    for (const QKeySequence &binding : deletes) {
        if (sequence.matches(binding) != QKeySequence::NoMatch) {
            onRemoveItem();
            return true;
        }
    }
    return false;
}

DynMenuTreeItem *InspectorDynMenu_general::currentEntry() const
{
    QTreeWidgetItem *item = treeWidget_menu->currentItem();
    if (!item || item == treeWidget_menu->rootItem())
        return nullptr;
    // The cast is unchecked, so the tree must hold only DynMenuTreeItem rows.
    return static_cast<DynMenuTreeItem *>(item);
}

void InspectorDynMenu_general::updateItemFields()
{
    // setText() and clear() emit textChanged, which would run onTextChanged() and write the label
    // straight back as an edit. With the blocker, merely selecting another entry changes no data.
    const QSignalBlocker blocker(editLabelMenu);
    const DynMenuTreeItem *entry = currentEntry();
    for (QWidget *widget :
         {static_cast<QWidget *>(editLabelMenu), static_cast<QWidget *>(editLinkDescription),
          static_cast<QWidget *>(buttonChooseLink)})
        widget->setEnabled(entry != nullptr);
    if (!entry) {
        editLabelMenu->clear();
        editLinkDescription->clear();
        return;
    }
    editLabelMenu->setText(entry->nodeData(m_currentLanguage).label());
    editLinkDescription->setText(
        entry->link().hyperLink().description(WebProject::currentProject(), true));
}

void InspectorDynMenu_general::on_treeWidget_menu_itemSelectionChanged()
{
    // Removal depends on the selection and not on the current item: one selected entry besides the
    // root is enough to enable it, while a selection of the root alone leaves it disabled.
    const QList<QTreeWidgetItem *> selected = treeWidget_menu->selectedItems();
    const bool entrySelected
        = std::any_of(selected.cbegin(), selected.cend(), [this](QTreeWidgetItem *item) {
              return item != treeWidget_menu->rootItem();
          });
    m_removeButton->setEnabled(entrySelected);
    bool canUp = false;
    bool canDown = false;
    GUI_ItemViewUtils::canMoveSelectedSiblings(treeWidget_menu, &canUp, &canDown);
    m_upButton->setEnabled(canUp);
    m_downButton->setEnabled(canDown);
}

// Runs at each keystroke. The node data is taken for the edited language, changed and set back for
// that same language, so the label goes to the language shown in the field.
void InspectorDynMenu_general::onTextChanged(const QString &text)
{
    DynMenuTreeItem *entry = currentEntry();
    if (!entry)
        return;
    DynMenuNodeData data = entry->nodeData(m_currentLanguage);
    data.setLabel(text);
    entry->setNodeData(data, m_currentLanguage);
    entry->refresh();
    treeWidget_menu->emitXmlValue();
}

void InspectorDynMenu_general::currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
    updateItemFields();
}

void InspectorDynMenu_general::onNewFolder()
{
    // Making the root current gives addNewItem() a starting point when nothing has been chosen
    // yet.
    if (!treeWidget_menu->currentItem())
        treeWidget_menu->setCurrentItem(treeWidget_menu->rootItem());
    if (!treeWidget_menu->addNewItem())
        return;
    treeWidget_menu->emitXmlValue();
}

// Reached from the minus button, the tree's shortcut and handleKeySequence(). When nothing was
// removed, no change is emitted.
void InspectorDynMenu_general::onRemoveItem()
{
    if (!treeWidget_menu->removeCurrentItem())
        return;
    treeWidget_menu->emitXmlValue();
    on_treeWidget_menu_itemSelectionChanged();
}

void InspectorDynMenu_general::onItemUp()
{
    moveCurrentItem(-1);
}

void InspectorDynMenu_general::onItemDown()
{
    moveCurrentItem(1);
}

void InspectorDynMenu_general::moveCurrentItem(int step)
{
    DynMenuTreeItem *entry = currentEntry();
    if (!entry || !entry->parent())
        return;
    // The position is taken among the ordered siblings, so an entry never leaves its parent. With
    // three siblings, moving the last one down gives 2 + 1 = 3, which equals the size, and moving
    // the first one up gives -1; both return without a change.
    const QList<DynMenuTreeItem *> siblings
        = static_cast<DynMenuTreeItem *>(entry->parent())->orderedChildren();
    const int position = siblings.indexOf(entry) + step;
    if (position < 0 || position >= siblings.size())
        return;
    swapItems(entry, siblings.at(position));
}

void InspectorDynMenu_general::swapItems(DynMenuTreeItem *item, DynMenuTreeItem *neighbour)
{
    if (m_component)
        m_component->languageData(m_currentLanguage);
    // Siblings left with gaps or equal indexes by earlier moves get distinct ones first.
    static_cast<DynMenuTreeItem *>(item->parent())->renumberChildren();
    // Renumbering has to be done before this read. With indexes 1 and 2 the swap gives 2 and 1,
    // but with two equal indexes it would change nothing.
    const int index = item->index();
    item->setIndex(neighbour->index());
    neighbour->setIndex(index);
    item->refresh();
    neighbour->refresh();
    treeWidget_menu->sortItems(0, Qt::AscendingOrder);
    // The selected entry is the same but its place is not, so the up and down buttons are worked
    // out again; an entry that reached the top can no longer go up.
    on_treeWidget_menu_itemSelectionChanged();
    treeWidget_menu->emitXmlValue();
}

void InspectorDynMenu_general::onModifyLink()
{
    auto *item = static_cast<DynMenuTreeItem *>(treeWidget_menu->currentItem());
    if (!item)
        return;
    auto *dialog
        = new TlvxLinkDialog(view(), item->link().hyperLink(), menuLinkOptions, nullptr, scene());
    if (dialog->exec() == QDialog::Accepted) {
        // Works on a copy of the node link and replaces only its hyperlink, which keeps whatever
        // else the link holds.
        DynMenuNodeLink link = item->link();
        link.setHyperLink(dialog->link());
        item->setLink(link);
        updateItemFields();
    }
    // exec() has returned and the chosen link has been read, so the dialog can go now instead of
    // living on until its parent is destroyed.
    delete dialog;
    treeWidget_menu->emitXmlValue();
}

// The arguments are ignored; onModifyLink() works on the tree's current item.
void InspectorDynMenu_general::onItemDoubleClicked(QTreeWidgetItem *, int)
{
    qWarning("onItemDoubleClicked");
    onModifyLink();
}
