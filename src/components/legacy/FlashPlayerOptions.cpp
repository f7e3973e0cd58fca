/*
 * Maps a player record to and from XML in one of two key orders.
 */
#include "components/legacy/FlashPlayerOptions.h"

FlashPlayerOptions::FlashPlayerOptions(KeyOrder order)
    : m_order(order)
{}

void FlashPlayerOptions::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("file"), m_file);
    xmlMap(ctx, QStringLiteral("option_autoplay"), m_autoplay);
    xmlMap(ctx, QStringLiteral("option_loop"), m_loop);
    // Sound has the volume before navbar_graphic, video after it. The order is set at
    // construction, so exactly one of the two branches runs per call.
    if (m_order == SoundOrder)
        xmlMap(ctx, QStringLiteral("default_volume"), m_defaultVolume);
    xmlMap(ctx, QStringLiteral("navbar_graphic"), m_navbarGraphic);
    if (m_order == VideoOrder)
        xmlMap(ctx, QStringLiteral("default_volume"), m_defaultVolume);
}
