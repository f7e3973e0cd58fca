#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

// The look of menu items in one state (under the mouse pointer, active): text colour,
// background colour and underline, laid over the level's character style when enabled. Kept in
// the model because the older page format and the label styles read it too.
class DynMenuTextStyle : public XmlMapping
{
public:
    DynMenuTextStyle();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isUnderline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    const TlvxColor &textColor() const { return m_colorText; }
    void setTextColor(const TlvxColor &color) { m_colorText = color; }
    const TlvxColor &backgroundColor() const { return m_colorBg; }
    void setBackgroundColor(const TlvxColor &color) { m_colorBg = color; }
    // The fields themselves, for the inspector's bindings.
    TlvxColor &textColorField() { return m_colorText; }
    TlvxColor &backgroundColorField() { return m_colorBg; }
    bool &enabledField() { return m_enabled; }
    bool &underlineField() { return m_underline; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_underline = false;
    TlvxColor m_colorText{QColor(0, 0, 0)};
    TlvxColor m_colorBg;
    bool m_enabled = false;
};
