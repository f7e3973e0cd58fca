#include "components/legacy/WebCompVideoData.h"

#include "components/legacy/WebCompHTMLData.h"

void WebCompVideoData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("html_data"), m_htmlData);
}

// The version is left to the HTML code component's own conversion.
XmlMapping *WebCompVideoData::migrateComponent(double)
{
    return WebCompHTMLData::convertOldestPlayer(*this, m_htmlData.playerHtml());
}
