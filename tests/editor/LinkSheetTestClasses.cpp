/*
 * Maps the extra fields of the link test components to XML and registers their classes under the
 * names of the real families. Each data class answers hasLink() and className(), and the shared
 * serializer picks the fields from those answers.
 */
#include "LinkSheetTestClasses.h"

#include "core/xml/XmlMappingRegistration.h"
#include "project/ModuleRegistry.h"
#include "project/ProjectXmlClasses.h"

void LinkTestData::xmlSerializeData(XmlMappingContext *context)
{
    TlvxDataGeneric::xmlSerializeData(context);
    // Follows the same condition as componentLink(), so a component without a link neither offers
    // nor maps one.
    if (hasLink())
        xmlMap(context, QStringLiteral("link"), link);
    if (className() == QLatin1String("TlvxDataAnchor"))
        xmlMap(context, QStringLiteral("anchor_name"), anchorName);
}

QStringList LinkTestModule::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
            QStringLiteral("InspectorDialogCustomization")};
}

void registerLinkSheetTestClasses()
{
    // The project's own classes are registered first, then the test classes are added by name.
    registerProjectXmlClasses();
    XmlMappingRegistration::add<TlvxDataImage>(QStringLiteral("TlvxDataImage"));
    XmlMappingRegistration::add<TlvxDataColorZone>(QStringLiteral("TlvxDataColorZone"));
    XmlMappingRegistration::add<TlvxDataButton>(QStringLiteral("TlvxDataButton"));
    XmlMappingRegistration::add<TlvxDataGoogleMap>(QStringLiteral("TlvxDataGoogleMap"));
    XmlMappingRegistration::add<TlvxDataRichText>(QStringLiteral("TlvxDataRichText"));
    XmlMappingRegistration::add<TlvxDataAnchor>(QStringLiteral("TlvxDataAnchor"));
    XmlMappingRegistration::add<TlvxDataFrame>(QStringLiteral("TlvxDataFrame"));
    // Modules are added under the name of the data class they show; the anchor and the frame are
    // registered as data only.
    ModuleRegistry::add<TlvxModuleImage>(QStringLiteral("TlvxDataImage"));
    ModuleRegistry::add<TlvxModuleColorZone>(QStringLiteral("TlvxDataColorZone"));
    ModuleRegistry::add<TlvxModuleButton>(QStringLiteral("TlvxDataButton"));
    ModuleRegistry::add<TlvxModuleGoogleMap>(QStringLiteral("TlvxDataGoogleMap"));
    ModuleRegistry::add<TlvxModuleRichText>(QStringLiteral("TlvxDataRichText"));
}
