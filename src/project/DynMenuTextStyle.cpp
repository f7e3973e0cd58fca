#include "project/DynMenuTextStyle.h"

DynMenuTextStyle::DynMenuTextStyle()
{
    // Transparent by the colour's own alpha, while the opacity stays whole.
    m_colorBg.setColor(QColor(0, 0, 0, 0));
}

void DynMenuTextStyle::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("color_text"), m_colorText);
    xmlMap(ctx, QStringLiteral("color_bg"), m_colorBg);
    xmlMap(ctx, QStringLiteral("underline"), m_underline);
    xmlMap(ctx, QStringLiteral("enabled"), m_enabled);
}
