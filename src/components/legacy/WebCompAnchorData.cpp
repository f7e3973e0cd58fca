/*
 * Maps the anchor's name to XML and converts the component into a TlvxDataAnchor, with create
 * making the new object and the name added afterwards.
 */
#include "components/legacy/WebCompAnchorData.h"

#include "components/button/TlvxDataAnchor.h"
#include "components/legacy/OlderComponentConversion.h"

void WebCompAnchorData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("anchor_name"), m_anchorName);
}

XmlMapping *WebCompAnchorData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *anchor = Conversion::create<TlvxDataAnchor>(*this, formatVersion, conversionClassName(),
                                                      Conversion::RatioFromSize);
    // The name is copied only if create delivered an anchor; otherwise null is passed on.
    if (anchor)
        anchor->setAnchorName(m_anchorName);
    return anchor;
}
