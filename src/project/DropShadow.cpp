/*
 * Turns one set of shadow values into CSS and maps the same values to XML. Both CSS helpers
 * receive the enabled flag, so toCss itself only chooses between text and box.
 */
#include "project/DropShadow.h"

#include "core/util/HtmlUtil.h"

QString DropShadow::toCss(bool forText) const
{
    if (forText)
        return HtmlUtil::cssTextShadow(m_enabled, m_rot, m_offset, m_strength, m_color);
    return HtmlUtil::cssBoxShadow(m_enabled, m_rot, m_offset, m_strength, m_color);
}

void DropShadow::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("enabled"), m_enabled);
    xmlMap(ctx, QStringLiteral("rot"), m_rot);
    xmlMap(ctx, QStringLiteral("offset"), m_offset);
    // The stored key keeps its historical spelling.
    xmlMap(ctx, QStringLiteral("strentgh"), m_strength);
    xmlMap(ctx, QStringLiteral("color"), m_color);
}
