/*
 * Declares the value that carries a family, its characters and its style from the glyph index to
 * the stored usage list and the font links built from it.
 */
#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// One font as a page uses it: family, the characters shown, and its style.
class WebFontUsage : public XmlMapping
{
public:
    WebFontUsage() = default;
    WebFontUsage(const QString &family, const QString &glyphs, bool bold, bool italic,
                 const QString &variant);

    QString family() const { return m_family; }
    QString glyphs() const { return m_glyphs; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    QString variant() const { return m_variant; }
    // A usage needs both a family and characters; the glyph index leaves out those lacking either.
    bool isEmpty() const { return m_family.isEmpty() || m_glyphs.isEmpty(); }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_family;
    QString m_glyphs;
    bool m_italic = false;
    bool m_bold = false;
    QString m_variant;
};
