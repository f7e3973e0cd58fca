/*
 * Ties the class names of the button family to their C++ types for XML mapping. Each string equals
 * the className() of its type, so the two must change together; TlvxDataButton::languageData also
 * asks for its item by such a name.
 */
#include "components/button/ButtonXmlClasses.h"

#include "components/button/TlvxDataAnchor.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxDataColorZone.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "core/xml/XmlMappingRegistration.h"

void registerButtonXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataButton>(QStringLiteral("TlvxDataButton"));
    XmlMappingRegistration::add<TlvxDataButtonV4>(QStringLiteral("TlvxDataButtonV4"));
    XmlMappingRegistration::add<TlvxLanguageDataButton>(QStringLiteral("TlvxLanguageDataButton"));
    XmlMappingRegistration::add<TlvxDataColorZone>(QStringLiteral("TlvxDataColorZone"));
    XmlMappingRegistration::add<TlvxDataAnchor>(QStringLiteral("TlvxDataAnchor"));
}
