#include "project/ProjectXmlClasses.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/LanguageDependantDataPage.h"
#include "project/LanguageDependantDataProject.h"

void registerProjectXmlClasses()
{
    XmlMappingRegistration::add<LanguageDependantDataPage>(
        QStringLiteral("LanguageDependantDataPage"));
    XmlMappingRegistration::add<LanguageDependantDataProject>(
        QStringLiteral("LanguageDependantDataProject"));
}
