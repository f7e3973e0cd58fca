#include "components/text/TextXmlClasses.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/legacy/TlvxDataText.h"
#include "components/text/legacy/TlvxLanguageDataText.h"
#include "core/xml/XmlMappingRegistration.h"

void registerTextXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataRichText>(QStringLiteral("TlvxDataRichText"));
    XmlMappingRegistration::add<TlvxLanguageDataRichText>(
        QStringLiteral("TlvxLanguageDataRichText"));
    // Earlier versions' text component, replaced as soon as a page or a pasted dump is read.
    XmlMappingRegistration::add<TlvxDataText>(QStringLiteral("TlvxDataText"));
    XmlMappingRegistration::add<TlvxLanguageDataText>(QStringLiteral("TlvxLanguageDataText"));
}
