#pragma once

#include "components/menu/DynMenuNode.h"
#include "core/xml/XmlMappingVector.h"

#include <QSize>

class DynMenuDesign;
class ResourceReferenceOperation;
class TlvxLanguageDataDynMenu;

// The items of a menu, shared by every language. A language's entries belong to the items by
// position in pre-order (an item, then its sub-items with theirs, then the next item).
class DynMenuTree : public XmlMapping
{
public:
    QVector<DynMenuNode> &childs() { return m_childs.items; }
    const QVector<DynMenuNode> &childs() const { return m_childs.items; }
    void clear() { m_childs.items.clear(); }
    DynMenuNode &appendRoot(const DynMenuNode &node);

    // Rewrites the language's entry list from the items' entries, in pre-order.
    void storeLanguageData(TlvxLanguageDataDynMenu *data) const;
    // Gives every item its entry of the language; items past the end of the list get an
    // empty entry.
    void applyLanguageData(const TlvxLanguageDataDynMenu *data);
    void applyResourceOperation(ResourceReferenceOperation *op);

    // Measures the top-level items against the component's size and records in the language
    // data the index of the last one that fits (-1 for none).
    void computeVisibleTopMenu(const DynMenuDesign &design, const QSize &size,
                               TlvxLanguageDataDynMenu *data);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<DynMenuNode> m_childs;
};
