#include "components/market/MarketXmlClasses.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/xml/XmlMappingRegistration.h"

void registerMarketXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataMarketPlace>(QStringLiteral("TlvxDataMarketPlace"));
    XmlMappingRegistration::add<TlvxLanguageDataMarketPlace>(
        QStringLiteral("TlvxLanguageDataMarketPlace"));
}
