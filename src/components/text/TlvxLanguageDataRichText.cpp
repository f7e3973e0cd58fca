#include "components/text/TlvxLanguageDataRichText.h"

void TlvxLanguageDataRichText::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("text"), m_text);
    xmlMap(ctx, QStringLiteral("img_text"), m_imgText);
    xmlMap(ctx, QStringLiteral("img_text_tooltip"), m_imgTextTooltip);
}
