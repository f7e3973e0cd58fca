#pragma once

#include "components/menu/DynMenuNodeData.h"
#include "components/menu/DynMenuNodeLink.h"
#include "core/xml/XmlMappingVector.h"

#include <QSize>
#include <QString>

class DynMenuDesign;
class HTMLElementTemplateContext;
class ResourceReferenceOperation;

// One item of a menu: its link, shared by every language, its sub-items, and the entry of the
// language applied last.
class DynMenuNode : public XmlMapping
{
public:
    int width() const { return m_width; }
    const DynMenuNodeLink &link() const { return m_data; }
    DynMenuNodeLink &link() { return m_data; }
    void setLink(const DynMenuNodeLink &link) { m_data.setHyperLink(link.hyperLink()); }
    const DynMenuNodeData &nodeData() const { return m_nodeData; }
    DynMenuNodeData &nodeData() { return m_nodeData; }
    void setNodeData(const DynMenuNodeData &data) { m_nodeData = data; }
    QVector<DynMenuNode> &childs() { return m_childs.items; }
    const QVector<DynMenuNode> &childs() const { return m_childs.items; }
    bool hasChilds() const { return !m_childs.items.isEmpty(); }
    DynMenuNode &appendChild(const DynMenuNode &node);

    // Its own link first, then every sub-item's in order.
    void applyResourceOperation(ResourceReferenceOperation *op);

    // Lays the label out on one line of the available size in the top-level character style,
    // and keeps how much of it fits (maxVisible: -1 for all) and how wide the item is.
    void measure(const DynMenuDesign &design, const QSize &available);
    // The item as the array the site's menu script reads, appended to out (a menu's arrays make
    // one attribute): label, address, target, widest sub-item and the link's script, then the
    // sub-items' arrays.
    void appendItemScript(QString &out, const HTMLElementTemplateContext *ctx) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    int m_width = 0;
    DynMenuNodeLink m_data;
    DynMenuNodeData m_nodeData;
    XmlMappingVector<DynMenuNode> m_childs;
};
