/*
 * Maps the button's text style, resting background, over and active looks and opacity to XML.
 */
#include "components/legacy/WebCompButtonStyle.h"

#include "core/xml/XmlMappingContext.h"

void WebCompButtonStyle::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("text_style"), m_textStyle);
    xmlMap(ctx, QStringLiteral("color_bg"), m_colorBg);
    xmlMap(ctx, QStringLiteral("over_style"), m_overStyle);
    xmlMap(ctx, QStringLiteral("active_style"), m_activeStyle);
    // Full opacity, the initial value, is not written; reading always asks for the key.
    if (ctx->isReading() || m_opacity < 100)
        xmlMap(ctx, QStringLiteral("opacity"), m_opacity);
}
