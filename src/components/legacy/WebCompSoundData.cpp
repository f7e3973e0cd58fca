#include "components/legacy/WebCompSoundData.h"

#include "components/legacy/WebCompHTMLData.h"

void WebCompSoundData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("html_data"), m_htmlData);
}

// The version is left to the HTML code component's own conversion.
XmlMapping *WebCompSoundData::migrateComponent(double)
{
    return WebCompHTMLData::convertOldestPlayer(*this, m_htmlData.playerHtml());
}
