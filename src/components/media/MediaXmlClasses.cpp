/*
 * Ties the media components' data types to the class names under which projects store them, and
 * gives the project code a way to learn a component's template name without knowing its type. Both
 * happen in one call, which fills two program-wide registries and keeps no state of its own.
 */
#include "components/media/MediaXmlClasses.h"

#include "components/media/TlvxDataFlash.h"
#include "components/media/TlvxDataFrame.h"
#include "components/media/TlvxDataGoogleMap.h"
#include "components/media/TlvxDataHtml.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxDataSound.h"
#include "components/media/TlvxDataTemplateFrame.h"
#include "components/media/TlvxDataVideo.h"
#include "components/media/TlvxDataVideoV4.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/TemplateFrameHooks.h"

void registerMediaXmlClasses()
{
    // For the Flash, frame and map types the string equals what className() returns; renaming one
    // side alone would part the two.
    XmlMappingRegistration::add<TlvxDataHtml>(QStringLiteral("TlvxDataHtml"));
    XmlMappingRegistration::add<TlvxDataFrame>(QStringLiteral("TlvxDataFrame"));
    XmlMappingRegistration::add<TlvxDataTemplateFrame>(QStringLiteral("TlvxDataTemplateFrame"));
    XmlMappingRegistration::add<TlvxDataFlash>(QStringLiteral("TlvxDataFlash"));
    XmlMappingRegistration::add<TlvxDataSound>(QStringLiteral("TlvxDataSound"));
    XmlMappingRegistration::add<TlvxDataVideo>(QStringLiteral("TlvxDataVideo"));
    XmlMappingRegistration::add<TlvxDataVideoV4>(QStringLiteral("TlvxDataVideoV4"));
    XmlMappingRegistration::add<TlvxDataSearchEngine>(QStringLiteral("TlvxDataSearchEngine"));
    XmlMappingRegistration::add<TlvxLanguageDataSearchEngine>(
        QStringLiteral("TlvxLanguageDataSearchEngine"));
    XmlMappingRegistration::add<TlvxDataGoogleMap>(QStringLiteral("TlvxDataGoogleMap"));
    // The handler captures nothing, so it stays valid after this function returns. A component of
    // another type fails the cast and yields an empty name.
    TemplateFrameHooks::instance().framedTemplate = [](const TlvxDataGeneric &component) {
        const auto *frame = dynamic_cast<const TlvxDataTemplateFrame *>(&component);
        return frame ? frame->templateName() : QString();
    };
}
