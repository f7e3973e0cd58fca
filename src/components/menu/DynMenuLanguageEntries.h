#pragma once

#include "components/menu/DynMenuNodeData.h"
#include "core/xml/XmlMappingVector.h"

// The fields one language keeps of a menu, over the per-language base class of the current or
// of the older page format: one entry per item in pre-order, and the index of the last
// top-level item that fits the component. Both formats write the same keys.
template<typename Base> class DynMenuLanguageEntries : public Base
{
public:
    QVector<DynMenuNodeData> &nodeDataList() { return m_data.items; }
    const QVector<DynMenuNodeData> &nodeDataList() const { return m_data.items; }
    void clearNodeData() { m_data.items.clear(); }
    void appendNodeData(const DynMenuNodeData &entry) { m_data.items.append(entry); }
    int indexVisibleTopMenu() const { return m_indexVisibleTopMenu; }
    void setIndexVisibleTopMenu(int index) { m_indexVisibleTopMenu = index; }

    void copyFrom(const XmlMapping &other) override
    {
        const auto *same = dynamic_cast<const DynMenuLanguageEntries *>(&other);
        if (!same) {
            XmlMapping::copyFrom(other);
            return;
        }
        this->setLang(same->lang());
        if (same != this)
            m_data.items = same->m_data.items;
        m_indexVisibleTopMenu = same->m_indexVisibleTopMenu;
    }

    void xmlSerialize(XmlMappingContext *ctx) override
    {
        Base::xmlSerialize(ctx);
        XmlMapping::xmlMap(ctx, QStringLiteral("data"), m_data);
        XmlMapping::xmlMap(ctx, QStringLiteral("index_visible_topmenu"), m_indexVisibleTopMenu);
    }

private:
    XmlMappingVector<DynMenuNodeData> m_data;
    int m_indexVisibleTopMenu = 0;
};
