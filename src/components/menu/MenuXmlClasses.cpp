/*
 * Enters the menu's stored classes in the class registry under the names used for them in saved
 * data.
 */
#include "components/menu/MenuXmlClasses.h"

#include "components/menu/DynMenuLanguageDependantData.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "core/xml/XmlMappingRegistration.h"

void registerMenuXmlClasses()
{
    XmlMappingRegistration::add<TlvxDataDynMenu>(QStringLiteral("TlvxDataDynMenu"));
    // TlvxDataDynMenu::languageData() asks for this exact name and would get null without the
    // entry.
    XmlMappingRegistration::add<TlvxLanguageDataDynMenu>(QStringLiteral("TlvxLanguageDataDynMenu"));
    XmlMappingRegistration::add<DynMenuLanguageDependantData>(
        QStringLiteral("DynMenuLanguageDependantData"));
}
