/*
 * Keeps a menu's items and ties them to a language's flat entry list by position. Storing and
 * applying labels both walk in pre-order, so the two walks must stay in step or labels move to
 * other items. A separate pass measures the top-level items and records the last one that fits.
 */
#include "components/menu/DynMenuTree.h"

#include "components/menu/DynMenuDesign.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"

#include <functional>

namespace {

// Room kept after a horizontal item that is not the last, and after the last.
const int roomAfterItem = 26;
const int roomAfterLastItem = 6;
// Added to a counted horizontal item's width, and to the root text height for one vertical item.
const int itemPadding = 6;
const int itemGap = 1;
const int leastAvailableWidth = 50;
// Room kept below a vertical item that is not the last.
const int roomBelowItem = 20;
// Taken from the width of a vertical item, with and without sub-items (the arrow).
const int parentItemInset = 24;
const int leafItemInset = 4;

// The visit runs before the descent, which gives the same order as collectPreOrder().
void visitPreOrder(QVector<DynMenuNode> &nodes, const std::function<void(DynMenuNode &)> &visit)
{
    for (DynMenuNode &node : nodes) {
        visit(node);
        visitPreOrder(node.childs(), visit);
    }
}

void collectPreOrder(const QVector<DynMenuNode> &nodes, QVector<DynMenuNodeData> &entries)
{
    for (const DynMenuNode &node : nodes) {
        entries.append(node.nodeData());
        collectPreOrder(node.childs(), entries);
    }
}

} // namespace

DynMenuNode &DynMenuTree::appendRoot(const DynMenuNode &node)
{
    m_childs.items.append(node);
    // The reference points into the vector and holds only until the vector next changes size.
    return m_childs.items.last();
}

void DynMenuTree::storeLanguageData(TlvxLanguageDataDynMenu *data) const
{
    if (!data)
        return;
    QVector<DynMenuNodeData> entries;
    collectPreOrder(m_childs.items, entries);
    data->nodeDataList() = entries;
}

void DynMenuTree::applyLanguageData(const TlvxLanguageDataDynMenu *data)
{
    if (!data)
        return;
    const QVector<DynMenuNodeData> &entries = data->nodeDataList();
    qsizetype next = 0;
    // One counter runs through the whole recursion. For A with sub-items A1 and A2, then B, the
    // entries 0, 1, 2 and 3 are used in that order; with three entries B gets an empty one.
    visitPreOrder(m_childs.items, [&](DynMenuNode &node) {
        node.setNodeData(next < entries.size() ? entries.at(next) : DynMenuNodeData());
        ++next;
    });
}

void DynMenuTree::applyResourceOperation(ResourceReferenceOperation *op)
{
    for (DynMenuNode &node : m_childs.items)
        node.applyResourceOperation(op);
}

void DynMenuTree::computeVisibleTopMenu(const DynMenuDesign &design, const QSize &size,
                                        TlvxLanguageDataDynMenu *data)
{
    if (!data)
        return;
    // Set first because the early returns below leave the last recorded index as the result.
    data->setIndexVisibleTopMenu(-1);
    const int count = int(m_childs.items.size());
    if (design.isHorizontal()) {
        int used = 0;
        for (int i = 0; i < count; ++i) {
            DynMenuNode &node = m_childs.items[i];
            const int room = i < count - 1 ? roomAfterItem : roomAfterLastItem;
            // With width 200 and two items, the first may use 200 - 0 - 26 = 174. If its root
            // width is 80, used becomes 87 and the second may use 200 - 87 - 6 = 107.
            const int available = size.width() - used - room;
            if (available < leastAvailableWidth)
                return;
            node.measure(design, QSize(available, size.height()));
            if (node.nodeData().maxVisible() >= 0)
                return;
            data->setIndexVisibleTopMenu(i);
            used += node.nodeData().rootWidth() + itemPadding + itemGap;
        }
        return;
    }
    const int itemHeight = design.heightRootMenu() + itemPadding;
    // The lower edge of the item being tested. With item height 30 and size 100, the third item
    // ends at 90: it fits as the last one, but not with a fourth after it, since 90 + 20 exceeds
    // 100.
    int bottom = itemHeight;
    for (int i = 0; i < count; ++i) {
        DynMenuNode &node = m_childs.items[i];
        const int inset = node.hasChilds() ? parentItemInset : leafItemInset;
        node.measure(design, QSize(size.width() - inset, itemHeight));
        const bool last = i == count - 1;
        if ((!last && bottom + roomBelowItem > size.height()) || (last && bottom > size.height()))
            return;
        data->setIndexVisibleTopMenu(i);
        bottom += itemHeight;
    }
}

void DynMenuTree::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("childs"), m_childs);
}
