#pragma once

#include "components/menu/DynMenuNodeData.h"
#include "components/menu/DynMenuNodeLink.h"

#include <QMap>
#include <QTreeWidgetItem>

class DynMenuNode;

// One entry of the menu tree editor. It carries the entry's labels of every language and its
// link, so that moving, adding or removing entries keeps them with their entry. Siblings are
// shown in ascending order of their index.
class DynMenuTreeItem : public QTreeWidgetItem
{
public:
    // Appended as the last child of parent.
    explicit DynMenuTreeItem(QTreeWidgetItem *parent);
    // The view's top-level item.
    explicit DynMenuTreeItem(QTreeWidget *view);
    ~DynMenuTreeItem() override;

    bool operator<(const QTreeWidgetItem &other) const override;

    // Takes the node's link and makes one child per child node, indexed by position.
    void fromNode(const DynMenuNode &node);
    // Gives the node the item's link and one child node per child item, in display order.
    void toNode(DynMenuNode &node) const;

    // The entry of the language ("#" stands for the empty code); a default one when it has none.
    DynMenuNodeData nodeData(const QString &code) const;
    void setNodeData(const DynMenuNodeData &data, const QString &code);
    // Column 0: the label of the language; any other column: its display text.
    QString label(int column, const QString &code) const;
    // Shows the label in the view's current language; the root item keeps its text.
    void refresh();
    // Indexes 0, 1, 2, ... in the present order, each child refreshed.
    void renumberChildren();
    // The children in display order.
    QList<DynMenuTreeItem *> orderedChildren() const;

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const DynMenuNodeLink &link() const { return m_link; }
    void setLink(const DynMenuNodeLink &link) { m_link = link; }

private:
    int m_index = 0;
    QMap<QString, DynMenuNodeData> m_labels;
    DynMenuNodeLink m_link;
};
