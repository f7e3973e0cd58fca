#include "components/image/ImageXmlClasses.h"

#include "components/image/ImageInsertionService.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "core/xml/XmlMappingRegistration.h"

void registerImageXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataImage>(QStringLiteral("TlvxDataImage"));
    XmlMappingRegistration::add<TlvxLanguageDataImage>(QStringLiteral("TlvxLanguageDataImage"));
    ImageImportRegistry::add<ImageInsertionService>(ImageImportService::registryName);
}
