/*
 * Shared base of the older audio and video players. A derived class chooses the key order of the
 * options record and names the class to convert into, while mapping, resource handling and
 * conversion are done here for both.
 */
#include "components/legacy/WebCompFlashPlayerData.h"

#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/PlayerConversionValues.h"
#include "project/ResourceReferenceOperation.h"
#include "project/TlvxDataGeneric.h"

WebCompFlashPlayerData::WebCompFlashPlayerData(FlashPlayerOptions::KeyOrder order)
    : m_options(order)
{}

void WebCompFlashPlayerData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("data"), m_options);
}

void WebCompFlashPlayerData::applyResourceOperation(ResourceReferenceOperation *op)
{
    WebCompData::applyResourceOperation(op);
    op->processLink(&m_options.file(), op->currentPageName());
}

XmlMapping *WebCompFlashPlayerData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    // The generic component gets its identity from conversionClassName(), which is virtual: the
    // sound player passes TlvxDataSound, the video player TlvxDataVideo. The options then go in
    // under "data", the same key they are stored under here.
    TlvxDataGeneric *player = Conversion::create<TlvxDataGeneric>(
        *this, formatVersion, conversionClassName(), Conversion::RatioFromSize);
    if (!player)
        return nullptr;
    // The current players belong to a family this library does not link: their record is
    // written by its stored keys.
    return Conversion::withStoredValues(player, QStringLiteral("data"),
                                        PlayerConversionValues(m_options),
                                        {QStringLiteral("navbar_graphic")});
}
