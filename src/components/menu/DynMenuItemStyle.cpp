#include "components/menu/DynMenuItemStyle.h"

void DynMenuItemStyle::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("text_style"), m_textStyle);
    xmlMap(ctx, QStringLiteral("over_style"), m_overStyle);
    xmlMap(ctx, QStringLiteral("active_style"), m_activeStyle);
}
