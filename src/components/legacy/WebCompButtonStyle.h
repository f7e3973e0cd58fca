#pragma once

#include "project/DynMenuTextStyle.h"
#include "project/TextStyle.h"

#include <QColor>

// The look of an oldest-format button: its text, the background of the resting button and the
// optional looks under the pointer and on the current page.
class WebCompButtonStyle : public XmlMapping
{
public:
    TextStyle &textStyle() { return m_textStyle; }
    const TextStyle &textStyle() const { return m_textStyle; }
    QColor backgroundColor() const { return m_colorBg; }
    DynMenuTextStyle &overStyle() { return m_overStyle; }
    const DynMenuTextStyle &overStyle() const { return m_overStyle; }
    DynMenuTextStyle &activeStyle() { return m_activeStyle; }
    const DynMenuTextStyle &activeStyle() const { return m_activeStyle; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TextStyle m_textStyle;
    QColor m_colorBg;
    DynMenuTextStyle m_overStyle;
    DynMenuTextStyle m_activeStyle;
    int m_opacity = 100;
};
