/*
 * Maps a video source's settings to XML in both directions and hands its file link to resource
 * operations.
 */
#include "components/media/VideoSourceV3.h"

#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReferenceOperation.h"

void VideoSourceV3::xmlSerialize(XmlMappingContext *ctx)
{
    // Not final when reading: a record with type 0, a defined file and empty online code still
    // ends up as FlashVideo below.
    xmlMap(ctx, QStringLiteral("type"), type);
    xmlMap(ctx, QStringLiteral("online_code"), online_code);
    xmlMap(ctx, QStringLiteral("file"), file);
    xmlMap(ctx, QStringLiteral("option_autoplay"), option_autoplay);
    xmlMap(ctx, QStringLiteral("option_loop"), option_loop);
    xmlMap(ctx, QStringLiteral("navbar_graphic"), navbar_graphic);
    xmlMap(ctx, QStringLiteral("default_volume"), default_volume);
    // Records of earlier versions held only a file and no type: they play that file.
    if (ctx->isReading() && file.isDefined() && online_code.isEmpty())
        type = FlashVideo;
}

bool VideoSourceV3::applyResourceOperation(ResourceReferenceOperation *op)
{
    // The link is passed by address, so the operation works on this object's own link, and its
    // result goes straight back to the caller.
    return op->processLink(&file, op->currentPageName());
}
