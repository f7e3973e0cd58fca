#include "components/text/TextXmlClasses.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/xml/XmlMappingRegistration.h"

void registerTextXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataRichText>(QStringLiteral("TlvxDataRichText"));
    XmlMappingRegistration::add<TlvxLanguageDataRichText>(
        QStringLiteral("TlvxLanguageDataRichText"));
}
