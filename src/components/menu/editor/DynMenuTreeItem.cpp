/*
 * Keeps an entry's labels, link and sibling index in a tree widget item and converts between items
 * and menu nodes. Order rests on the index alone: the view sorts by it through operator<, and
 * orderedChildren() gives that order even before a sort. Conversion carries links and nesting;
 * labels go through setNodeData() and nodeData().
 */
#include "components/menu/editor/DynMenuTreeItem.h"

#include "components/menu/DynMenuNode.h"
#include "components/menu/editor/DynMenuTreeView.h"

#include <QStyle>

#include <algorithm>

namespace {

// Reading and writing labels both use this key, so the empty code finds its own entry again.
QString labelKey(const QString &code)
{
    return code.isEmpty() ? QStringLiteral("#") : code;
}

} // namespace

DynMenuTreeItem::DynMenuTreeItem(QTreeWidgetItem *parent)
    : QTreeWidgetItem(parent)
{
    // There is no view, and so no style to take an icon from, while the parent is outside a tree.
    if (QTreeWidget *view = treeWidget())
        setIcon(0, view->style()->standardIcon(QStyle::SP_DirIcon));
}

DynMenuTreeItem::DynMenuTreeItem(QTreeWidget *view)
    : QTreeWidgetItem(view)
{}

DynMenuTreeItem::~DynMenuTreeItem() = default;

bool DynMenuTreeItem::operator<(const QTreeWidgetItem &other) const
{
    // The cast is unchecked, so the siblings must be DynMenuTreeItem objects too.
    return m_index < static_cast<const DynMenuTreeItem &>(other).m_index;
}

void DynMenuTreeItem::fromNode(const DynMenuNode &node)
{
    m_link.setHyperLink(node.link().hyperLink());
    const QVector<DynMenuNode> &nodes = node.childs();
    for (int i = 0; i < nodes.size(); ++i) {
        auto *child = new DynMenuTreeItem(this);
        child->fromNode(nodes.at(i));
        child->setIndex(i);
    }
}

void DynMenuTreeItem::toNode(DynMenuNode &node) const
{
    node.setLink(m_link);
    const QList<DynMenuTreeItem *> children = orderedChildren();
    // Each child node is filled in place inside its parent before the next one is appended.
    for (const DynMenuTreeItem *child : children)
        child->toNode(node.appendChild(DynMenuNode()));
}

DynMenuNodeData DynMenuTreeItem::nodeData(const QString &code) const
{
    return m_labels.value(labelKey(code));
}

void DynMenuTreeItem::setNodeData(const DynMenuNodeData &data, const QString &code)
{
    m_labels.insert(labelKey(code), data);
}

QString DynMenuTreeItem::label(int column, const QString &code) const
{
    return column == 0 ? nodeData(code).label() : text(column);
}

void DynMenuTreeItem::refresh()
{
    auto *view = qobject_cast<DynMenuTreeView *>(treeWidget());
    if (!view || view->rootItem() == this)
        return;
    setText(0, label(0, view->currentLanguage()));
}

void DynMenuTreeItem::renumberChildren()
{
    // The list is taken before indexes change, so the walk is not disturbed. Indexes 0, 2, 5
    // become 0, 1, 2.
    const QList<DynMenuTreeItem *> children = orderedChildren();
    for (int i = 0; i < children.size(); ++i) {
        children.at(i)->setIndex(i);
        children.at(i)->refresh();
    }
}

QList<DynMenuTreeItem *> DynMenuTreeItem::orderedChildren() const
{
    QList<DynMenuTreeItem *> children;
    for (int i = 0; i < childCount(); ++i)
        children.append(static_cast<DynMenuTreeItem *>(child(i)));
    // A stable sort leaves children with equal indexes in their present tree order.
    std::stable_sort(
        children.begin(), children.end(),
        [](const DynMenuTreeItem *a, const DynMenuTreeItem *b) { return a->index() < b->index(); });
    return children;
}
