#include "components/button/ButtonXmlClasses.h"

#include "components/button/TlvxDataAnchor.h"
#include "components/button/TlvxDataColorZone.h"
#include "core/xml/XmlMappingRegistration.h"

void registerButtonXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataColorZone>(QStringLiteral("TlvxDataColorZone"));
    XmlMappingRegistration::add<TlvxDataAnchor>(QStringLiteral("TlvxDataAnchor"));
}
