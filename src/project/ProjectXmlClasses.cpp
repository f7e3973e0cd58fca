/*
 * Ties class names, as text, to the types created for them; a name must equal the one its list
 * gives, as ProjectGeneralSettings::itemClassName does with "LanguageDependantDataProject", so
 * both change together.
 */
#include "project/ProjectXmlClasses.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/LanguageDependantDataPage.h"
#include "project/LanguageDependantDataProject.h"
#include "project/LayerItemData.h"
#include "project/WysiwygClipboardItem.h"

void registerProjectXmlClasses()
{
    XmlMappingRegistration::add<LanguageDependantDataPage>(
        QStringLiteral("LanguageDependantDataPage"));
    XmlMappingRegistration::add<LanguageDependantDataProject>(
        QStringLiteral("LanguageDependantDataProject"));
    XmlMappingRegistration::add<LayerItemData>(QStringLiteral("LayerItemData"));
    XmlMappingRegistration::add<WysiwygClipboardItem>(QStringLiteral("WysiwygClipboardItem"));
}
