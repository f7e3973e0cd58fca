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
