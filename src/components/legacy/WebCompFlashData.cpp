/*
 * Maps a Flash file link and its variables to XML, offers the link to resource operations, and
 * hands both values to a new current component on migration.
 */
#include "components/legacy/WebCompFlashData.h"

#include "components/legacy/OlderComponentConversion.h"
#include "components/media/TlvxDataFlash.h"
#include "project/ResourceReferenceOperation.h"

void WebCompFlashData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("file"), m_file);
    xmlMap(ctx, QStringLiteral("flash_vars"), m_flashVars);
}

void WebCompFlashData::applyResourceOperation(ResourceReferenceOperation *op)
{
    WebCompData::applyResourceOperation(op);
    // The link goes in by address, so an operation can change it in place.
    op->processLink(&m_file, op->currentPageName());
}

XmlMapping *WebCompFlashData::migrateComponent(double formatVersion)
{
    using Conversion = OlderComponentConversion;
    auto *flash = Conversion::create<TlvxDataFlash>(*this, formatVersion, conversionClassName(),
                                                    Conversion::RatioFromSize);
    // A null from create is returned unchanged, and the fields are copied only when there is a
    // component to take them.
    if (flash) {
        flash->file() = m_file;
        flash->flashVariables() = m_flashVars;
    }
    return flash;
}
