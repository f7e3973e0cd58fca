/*
 * Makes the catalogue's two component data classes known to the XML mapping by name, and its order
 * page to the site file registry.
 */
#include "components/market/MarketXmlClasses.h"

#include "components/market/MarketPrintFormContainer.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/SiteFileRegistry.h"

void registerMarketXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataMarketPlace>(QStringLiteral("TlvxDataMarketPlace"));
    XmlMappingRegistration::add<TlvxLanguageDataMarketPlace>(
        QStringLiteral("TlvxLanguageDataMarketPlace"));
}

void registerMarketSiteFiles()
{
    // The key is the same constant the container's constructor sets as its file name, which keeps
    // the two equal.
    SiteFileRegistry::add<MarketPrintFormContainer>(MarketPrintFormContainer::printFormFileName);
}
