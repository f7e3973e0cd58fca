#pragma once

#include "core/xml/XmlMapping.h"

// One field of a contact form: its type, whether it must be filled, its maximum length, the
// alignment of a label field's text and the height of a text area. The texts of the field live
// in the form's per-language items, at the same index.
class FormFieldItem : public XmlMapping
{
public:
    enum Type { Label = 0, Text = 1, List = 2, TextArea = 3, Email = 4, CheckBox = 5 };

    void xmlSerialize(XmlMappingContext *ctx) override;

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    bool isMandatory() const { return m_isMandatory; }
    void setMandatory(bool on) { m_isMandatory = on; }
    int maxChar() const { return m_maxChar; }
    void setMaxChar(int count) { m_maxChar = count; }
    // The codes of the text style: 1 left, 2 right, 4 centre, 8 justify.
    int align() const { return m_align; }
    void setAlign(int align) { m_align = align; }
    int height() const { return m_height; }
    void setHeight(int pixels) { m_height = pixels; }

private:
    int m_type = Text;
    bool m_isMandatory = false;
    int m_maxChar = 512;
    int m_align = 4;
    int m_height = -1;
};
