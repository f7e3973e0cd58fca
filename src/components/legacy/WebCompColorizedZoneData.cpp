/*
 * Copies the zone and converts it into a TlvxDataColorZone, whose background colours are repaired
 * once create has carried the background over.
 */
#include "components/legacy/WebCompColorizedZoneData.h"

#include "components/button/TlvxDataColorZone.h"
#include "components/legacy/OlderComponentConversion.h"

void WebCompColorizedZoneData::copyFrom(const XmlMapping &other)
{
    // The class has no fields of its own, so the common ones suffice; a source of another type
    // goes to the general copy.
    if (!copyCommonFieldsFrom<WebCompColorizedZoneData>(other))
        XmlMapping::copyFrom(other);
}

XmlMapping *WebCompColorizedZoneData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *zone = Conversion::create<TlvxDataColorZone>(*this, formatVersion, conversionClassName(),
                                                       Conversion::Background);
    if (zone)
        zone->background().repairColors();
    return zone;
}
