/*
 * Converts the older graphic button into a TlvxDataButton and lets resource operations reach the
 * images of its look. A WebCompButtonData also passes through here: it fills a temporary object of
 * this class, starting with adoptOldest, and then calls migrateComponent on it.
 */
#include "components/legacy/WebCompAdvButtonData.h"

#include "components/button/TlvxDataButton.h"
#include "components/legacy/OlderComponentConversion.h"

void WebCompAdvButtonData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("graphic_props"), m_graphicProps);
}

void WebCompAdvButtonData::applyResourceOperation(ResourceReferenceOperation *op)
{
    // The base class handles its own resources; the button's graphics are added here because the
    // base does not know them.
    WebCompData::applyResourceOperation(op);
    m_graphicProps.collectResources(op);
}

void WebCompAdvButtonData::adoptOldest(const WebCompData &oldest)
{
    copyBaseData(oldest);
    setPage(oldest.page());
}

XmlMapping *WebCompAdvButtonData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *button = Conversion::create<TlvxDataButton>(
        *this, formatVersion, conversionClassName(),
        Conversion::RatioFromSize | Conversion::BorderCompensation | Conversion::Background);
    // Without a new button there is nothing to fill, and the caller gets null.
    if (!button)
        return nullptr;
    button->graphicProps() = m_graphicProps;
    Conversion::copyLanguageItems(*this, button, QStringLiteral("TlvxLanguageDataButton"));
    return button;
}
