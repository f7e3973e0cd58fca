/*
 * Maps the layout to XML under fixed keys and turns a thumbnail side read in percent into pixels.
 */
#include "components/photoalbum/PhotoAlbumConfig.h"

void PhotoAlbumConfig::convertPercentSize(int reference)
{
    if (!m_thumbSizeIsPercent)
        return;
    // The product is formed in 64 bits, so a large side times reference cannot overflow before the
    // division. 15 percent of 610 is 9150 / 100, stored as 91.
    m_thumbnSize = int(qint64(m_thumbnSize) * reference / 100);
    // With the flag cleared, a second call returns early instead of scaling the pixels again.
    m_thumbSizeIsPercent = false;
}

void PhotoAlbumConfig::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("selector_images_spacing_percent"), m_selectorImagesSpacingPercent);
    xmlMap(ctx, QStringLiteral("selector_has_increase_button"), m_selectorHasIncreaseButton);
    xmlMap(ctx, QStringLiteral("selector_has_diaporama_button"), m_selectorHasDiaporamaButton);
    xmlMap(ctx, QStringLiteral("selector_has_navigation_buttons"), m_selectorHasNavigationButtons);
    xmlMap(ctx, QStringLiteral("has_zone_selector"), m_hasZoneSelector);
    xmlMap(ctx, QStringLiteral("has_zone_preview"), m_hasZonePreview);
    xmlMap(ctx, QStringLiteral("has_zone_comment"), m_hasZoneComment);
    xmlMap(ctx, QStringLiteral("thumbn_size"), m_thumbnSize);
    xmlMap(ctx, QStringLiteral("thumb_size_is_percent"), m_thumbSizeIsPercent);
    xmlMap(ctx, QStringLiteral("thumb_shadow"), m_thumbShadow);
    xmlMap(ctx, QStringLiteral("orientation_nav_buttons"), m_orientationNavButtons);
    xmlMap(ctx, QStringLiteral("nav_has_horizontal_flow"), m_navHasHorizontalFlow);
}
