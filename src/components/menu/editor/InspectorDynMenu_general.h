#pragma once

#include "editor/WysiwygInspectorSheet.h"

class DynMenuTreeItem;
class DynMenuTreeView;
class PickerComboListIntWidget;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class StylizedButton;
class StylizedGroupButton;
class TlvxDataDynMenu;

// The content of the selected menus: the orientation, the entries as a tree (add, remove,
// reorder, drag), and the selected entry's label in the language being edited and its link.
// Every change is one undoable property change of the bound menus. When the selected menus hold
// different entries, the tree stays empty and disabled: only the orientation is edited then, so
// that no menu takes another's entries.
class InspectorDynMenu_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDynMenu_general(QWidget *parent = nullptr);

    // Delete offered by the editor while the tree has the focus removes the current entry.
    bool handleKeySequence(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("general_dynmenu.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void resetBindings() override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    TlvxDataDynMenu *component() const { return m_component; }
    QString currentLanguage() const { return m_currentLanguage; }

protected slots:
    void onNewFolder();
    void onRemoveItem();
    void onItemUp();
    void onItemDown();
    void on_treeWidget_menu_itemSelectionChanged();
    void onTextChanged(const QString &text);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onModifyLink();
    void onItemDoubleClicked(QTreeWidgetItem *item, int c);

private:
    void buildForm();
    void updateItemFields();
    // The current entry, null for none and for the root item.
    DynMenuTreeItem *currentEntry() const;
    void moveCurrentItem(int step);
    void swapItems(DynMenuTreeItem *item, DynMenuTreeItem *neighbour);

    QString m_currentLanguage;
    TlvxDataDynMenu *m_component = nullptr;
    // The entries of the first menu of the binding pass, and whether a later one differs.
    QString m_boundMenuDump;
    bool m_menusDiffer = false;

    PickerComboListIntWidget *cb_main_menu_orientation = nullptr;
    DynMenuTreeView *treeWidget_menu = nullptr;
    StylizedGroupButton *group_button_tree_label = nullptr;
    QLineEdit *editLabelMenu = nullptr;
    QPushButton *buttonChooseLink = nullptr;
    QLineEdit *editLinkDescription = nullptr;
    StylizedButton *m_addButton = nullptr;
    StylizedButton *m_removeButton = nullptr;
    StylizedButton *m_upButton = nullptr;
    StylizedButton *m_downButton = nullptr;
};
