/*
 * Ties the stored names of three form components and of their language data to the C++ types that
 * read and write them.
 */
#include "components/forms/FormsXmlClasses.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm5.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "core/xml/XmlMappingRegistration.h"

void registerFormsXmlClasses()
{
    // The strings are names found in stored projects, so they must stay as they are even when a
    // C++ class is renamed. Each component needs its language class registered beside it.
    XmlMappingRegistration::add<TlvxDataContactForm>(QStringLiteral("TlvxDataContactForm"));
    XmlMappingRegistration::add<TlvxLanguageDataContactForm>(
        QStringLiteral("TlvxLanguageDataContactForm"));
    XmlMappingRegistration::add<TlvxDataContactForm5>(QStringLiteral("TlvxDataContactForm5"));
    XmlMappingRegistration::add<TlvxLanguageDataContactForm5>(
        QStringLiteral("TlvxLanguageDataContactForm5"));
    XmlMappingRegistration::add<TlvxDataForm>(QStringLiteral("TlvxDataForm"));
    XmlMappingRegistration::add<TlvxLanguageDataForm>(QStringLiteral("TlvxLanguageDataForm"));
}
