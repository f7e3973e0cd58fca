/*
 * Holds the registry's explicit template instantiation and gives callers ownership of the created
 * source.
 */
#include "project/WebFontCatalogSource.h"

template class FactoryRegistry<WebFontCatalogSource>;

std::unique_ptr<WebFontCatalogSource> WebFontCatalogSource::create()
{
    return std::unique_ptr<WebFontCatalogSource>(WebFontCatalogRegistry::create(catalogName()));
}
