#pragma once

#include "core/xml/XmlMapping.h"
#include "project/DynMenuTextStyle.h"
#include "project/TextStyle.h"

// The styles of one level of a menu: the character style of its items and their looks under
// the mouse pointer and when active.
class DynMenuItemStyle : public XmlMapping
{
public:
    TextStyle &textStyle() { return m_textStyle; }
    const TextStyle &textStyle() const { return m_textStyle; }
    DynMenuTextStyle &overStyle() { return m_overStyle; }
    const DynMenuTextStyle &overStyle() const { return m_overStyle; }
    DynMenuTextStyle &activeStyle() { return m_activeStyle; }
    const DynMenuTextStyle &activeStyle() const { return m_activeStyle; }
    void setTextStyle(const TextStyle &style) { m_textStyle = style; }
    void setOverStyle(const DynMenuTextStyle &style) { m_overStyle = style; }
    void setActiveStyle(const DynMenuTextStyle &style) { m_activeStyle = style; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TextStyle m_textStyle;
    DynMenuTextStyle m_overStyle;
    DynMenuTextStyle m_activeStyle;
};
