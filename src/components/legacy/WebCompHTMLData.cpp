/*
 * Converts an older HTML code item into a current component. The same route serves the oldest
 * players, whose markup is wrapped in a temporary item of this class first.
 */
#include "components/legacy/WebCompHTMLData.h"

#include "components/legacy/OlderComponentConversion.h"
#include "components/media/TlvxDataHtml.h"

void WebCompHTMLData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("html_data"), m_htmlData);
}

XmlMapping *WebCompHTMLData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *html = Conversion::create<TlvxDataHtml>(*this, formatVersion, conversionClassName(),
                                                  Conversion::RatioFromSize);
    if (html)
        html->htmlData() = m_htmlData;
    return html;
}

XmlMapping *WebCompHTMLData::convertOldestPlayer(const WebCompData &player,
                                                 const QString &playerHtml)
{
    // This local object ends with the call; the caller gets the separate component that
    // migrateComponent makes from it.
    WebCompHTMLData html;
    html.copyBaseData(player);
    html.setPage(player.page());
    html.m_htmlData.setActive(true);
    html.m_htmlData.setCode(playerHtml);
    // The version passed is the conversion's own constant, since create gives no component for
    // another one.
    return html.migrateComponent(OlderComponentConversion::formatVersion);
}
