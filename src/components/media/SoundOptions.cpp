/*
 * Maps a sound player's settings to XML, the bar design nested among them, and hands the sound's
 * link to resource operations.
 */
#include "components/media/SoundOptions.h"

#include "project/ResourceReferenceOperation.h"

void SoundOptions::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("file"), file);
    xmlMap(ctx, QStringLiteral("option_autoplay"), option_autoplay);
    xmlMap(ctx, QStringLiteral("option_loop"), option_loop);
    xmlMap(ctx, QStringLiteral("default_volume"), default_volume);
    xmlMap(ctx, QStringLiteral("navbar_graphic"), navbar_graphic);
}

bool SoundOptions::applyResourceOperation(ResourceReferenceOperation *op)
{
    // Passed by address, so that the operation can change it.
    return op->processLink(&file, op->currentPageName());
}
