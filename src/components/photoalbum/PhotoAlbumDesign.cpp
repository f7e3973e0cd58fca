/*
 * Sets the default colours of a gallery, decides whether a click opens the pop-up, and maps the
 * settings to XML. The constructor covers only the colours; the other defaults stand beside the
 * fields in the class. Reading ends with a step that can replace the gallery type just read, so
 * the order of the mappings matters there.
 */
#include "components/photoalbum/PhotoAlbumDesign.h"

#include "core/xml/XmlMappingContext.h"

#include <QColor>

namespace {

// Works on a copy, which lets the constructor's initialiser list set a colour and its alpha in one
// expression. Alpha runs from 0 to 255, so 200 is about 78 percent opaque.
QColor withAlpha(const QColor &color, int alpha)
{
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}

} // namespace

PhotoAlbumDesign::PhotoAlbumDesign()
    : m_selectorBgColor(QColor(0x64, 0x64, 0x64))
    , m_selectorBorderColor(QColor(0x33, 0x33, 0x33))
    , m_selectorSelectionColor(withAlpha(Qt::white, 200))
    , m_selectorImagesBorderColor(QColor(Qt::white))
    , m_previewBgColor(QColor(Qt::white))
    , m_commentBgColor(QColor(0xcc, 0xcc, 0xcc))
    , m_commentBorderColor(QColor(0x33, 0x33, 0x33))
    , m_commentFontColor(QColor(0, 0, 0))
{
    // The two backgrounds were built from red, green and blue alone and are opaque until here.
    // These alphas are fractions from 0 to 1, not the 0 to 255 scale of withAlpha().
    m_selectorBgColor.setAlphaF(0.8);
    m_commentBgColor.setAlphaF(0.9);
}

bool PhotoAlbumDesign::opensPopupOnClick() const
{
    if (m_galleryType == Classic)
        return true;
    if (m_galleryType == ScrollingSingleImage)
        return m_openPopupWhenClicking;
    // The type is a plain int that can come from a file, so a number outside the enum also ends
    // here and opens no pop-up.
    return false;
}

void PhotoAlbumDesign::xmlSerialize(XmlMappingContext *ctx)
{
    // The keys are the stored format. Their spelling, including the mixed case of names such as
    // "comment_display_ImageNumber", must stay as it is or saved values are no longer found.
    xmlMap(ctx, QStringLiteral("gallery_type"), m_galleryType);
    xmlMap(ctx, QStringLiteral("transition_effect"), m_transitionEffect);
    xmlMap(ctx, QStringLiteral("enabled_diaporama"), m_enabledDiaporama);
    xmlMap(ctx, QStringLiteral("selector_bg_color"), m_selectorBgColor);
    xmlMap(ctx, QStringLiteral("selector_border_color"), m_selectorBorderColor);
    xmlMap(ctx, QStringLiteral("selector_selection_color"), m_selectorSelectionColor);
    xmlMap(ctx, QStringLiteral("selector_images_border_color"), m_selectorImagesBorderColor);
    xmlMap(ctx, QStringLiteral("preview_bg_color"), m_previewBgColor);
    xmlMap(ctx, QStringLiteral("preview_border_size"), m_previewBorderSize);
    xmlMap(ctx, QStringLiteral("preview_has_shadow"), m_previewHasShadow);
    xmlMap(ctx, QStringLiteral("comment_font_family"), m_commentFontFamily);
    xmlMap(ctx, QStringLiteral("comment_font_size"), m_commentFontSize);
    xmlMap(ctx, QStringLiteral("comment_text_align"), m_commentTextAlign);
    xmlMap(ctx, QStringLiteral("comment_bg_color"), m_commentBgColor);
    xmlMap(ctx, QStringLiteral("comment_border_color"), m_commentBorderColor);
    xmlMap(ctx, QStringLiteral("comment_font_color"), m_commentFontColor);
    xmlMap(ctx, QStringLiteral("display_comment_zone"), m_displayCommentZone);
    xmlMap(ctx, QStringLiteral("enabled_comment_zone_closing"), m_enabledCommentZoneClosing);
    xmlMap(ctx, QStringLiteral("comment_display_ImageNumber"), m_commentDisplayImageNumber);
    xmlMap(ctx, QStringLiteral("comment_display_ImageFileName"), m_commentDisplayImageFileName);
    xmlMap(ctx, QStringLiteral("display_tooltip_on_selector"), m_displayTooltipOnSelector);
    xmlMap(ctx, QStringLiteral("tooltip_display_ImageNumber"), m_tooltipDisplayImageNumber);
    xmlMap(ctx, QStringLiteral("tooltip_display_ImageFileName"), m_tooltipDisplayImageFileName);
    xmlMap(ctx, QStringLiteral("tooltip_display_comment_by_default"),
           m_tooltipDisplayCommentByDefault);
    xmlMap(ctx, QStringLiteral("inner_slideshow_image_margin"), m_innerSlideshowImageMargin);
    xmlMap(ctx, QStringLiteral("display_nav_arrows"), m_displayNavArrows);
    xmlMap(ctx, QStringLiteral("always_display_nav_elements"), m_alwaysDisplayNavElements);
    xmlMap(ctx, QStringLiteral("open_popup_when_clicking"), m_openPopupWhenClicking);
    xmlMap(ctx, QStringLiteral("type_display_page_navigator"), m_typeDisplayPageNavigator);
    xmlMap(ctx, QStringLiteral("fit_image_to_slideshow"), m_fitImageToSlideshow);
    xmlMap(ctx, QStringLiteral("random_diaporama_startup"), m_randomDiaporamaStartup);
    // This has to follow the mapping of "gallery_type", so that the older flag wins: a stored type
    // 0 with the flag set ends as DiaporamaAuto. The local starts as false, so the type stays as
    // read unless the flag turns it on. Keeping the key inside the reading branch is what stops it
    // from being written.
    if (ctx->isReading()) {
        bool diaporamaAtStartup = false;
        xmlMap(ctx, QStringLiteral("b_diapo_at_startup"), diaporamaAtStartup);
        if (diaporamaAtStartup)
            m_galleryType = DiaporamaAuto;
    }
}
