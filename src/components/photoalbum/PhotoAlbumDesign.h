/*
 * Keeps an album's gallery settings as plain values that other code reads to decide what to
 * publish and how to show it. Values arrive through setters, through references handed to the
 * inspector, or from XML. None of these routes checks a range or reports a change, so whoever
 * changes a setting must also refresh what was computed from it, such as the photos' image
 * references. Colours get their defaults in the constructor and the other fields in their
 * declarations.
 */
#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

#include <QString>

// How an album's gallery looks and behaves: its type (0 classic grid, 1 scrolling single image,
// 2 automatic slideshow), the slideshow and transition, the comment zone, the tooltips, the
// navigation and the colours. Older files marked the automatic slideshow with a flag of their
// own, read into the type and never written.
class PhotoAlbumDesign : public XmlMapping
{
public:
    // These numbers are what "gallery_type" stores, so renumbering them would change the meaning
    // of saved albums.
    enum GalleryType { Classic = 0, ScrollingSingleImage = 1, DiaporamaAuto = 2 };

    PhotoAlbumDesign();

    // Whether a click on a photo opens it in the pop-up: always for the classic grid, on request
    // for the scrolling single image, never for the slideshow.
    bool opensPopupOnClick() const;

    // An int rather than the enum, matching the reference that galleryTypeField() returns. The
    // setter accepts any number.
    int galleryType() const { return m_galleryType; }
    void setGalleryType(int type) { m_galleryType = type; }
    int transitionEffect() const { return m_transitionEffect; }
    void setTransitionEffect(int value) { m_transitionEffect = value; }
    bool enabledDiaporama() const { return m_enabledDiaporama; }
    void setEnabledDiaporama(bool on) { m_enabledDiaporama = on; }
    int typeDisplayPageNavigator() const { return m_typeDisplayPageNavigator; }
    void setTypeDisplayPageNavigator(int type) { m_typeDisplayPageNavigator = type; }
    bool alwaysDisplayNavElements() const { return m_alwaysDisplayNavElements; }
    void setAlwaysDisplayNavElements(bool on) { m_alwaysDisplayNavElements = on; }
    bool displayNavArrows() const { return m_displayNavArrows; }
    void setDisplayNavArrows(bool on) { m_displayNavArrows = on; }
    // Besides styling the comments, this family is the one under which a photo records its glyphs
    // for web fonts.
    QString commentFontFamily() const { return m_commentFontFamily; }
    void setCommentFontFamily(const QString &family) { m_commentFontFamily = family; }
    bool displayCommentZone() const { return m_displayCommentZone; }
    void setDisplayCommentZone(bool on) { m_displayCommentZone = on; }
    bool commentDisplayImageNumber() const { return m_commentDisplayImageNumber; }
    void setCommentDisplayImageNumber(bool on) { m_commentDisplayImageNumber = on; }
    // When on, a photo without a tooltip of its own is written to the definition file with its
    // description as tooltip.
    bool tooltipDisplayCommentByDefault() const { return m_tooltipDisplayCommentByDefault; }
    void setTooltipDisplayCommentByDefault(bool on) { m_tooltipDisplayCommentByDefault = on; }
    // Also decides the aspect ratio mode of the published slideshow copies, so a change calls for
    // another PhotoAlbumImage::updateReferences().
    bool fitImageToSlideshow() const { return m_fitImageToSlideshow; }
    void setFitImageToSlideshow(bool on) { m_fitImageToSlideshow = on; }
    int innerSlideshowImageMargin() const { return m_innerSlideshowImageMargin; }
    void setInnerSlideshowImageMargin(int margin) { m_innerSlideshowImageMargin = margin; }
    // This is the raw switch, which counts only for ScrollingSingleImage. Code that needs to know
    // what a click really does should ask opensPopupOnClick(), which also looks at the type.
    bool openPopupWhenClicking() const { return m_openPopupWhenClicking; }
    void setOpenPopupWhenClicking(bool on) { m_openPopupWhenClicking = on; }
    bool randomDiaporamaStartup() const { return m_randomDiaporamaStartup; }
    void setRandomDiaporamaStartup(bool on) { m_randomDiaporamaStartup = on; }

    // The fields themselves, for the inspector's bindings.
    int &galleryTypeField() { return m_galleryType; }
    // A write through one of these references changes the design at once, without passing through
    // a setter. The reference must not outlive the design.
    int &typeDisplayPageNavigatorField() { return m_typeDisplayPageNavigator; }
    bool &alwaysDisplayNavElementsField() { return m_alwaysDisplayNavElements; }
    bool &displayNavArrowsField() { return m_displayNavArrows; }
    bool &fitImageToSlideshowField() { return m_fitImageToSlideshow; }
    bool &openPopupWhenClickingField() { return m_openPopupWhenClicking; }
    int &transitionEffectField() { return m_transitionEffect; }
    bool &displayCommentZoneField() { return m_displayCommentZone; }
    bool &commentDisplayImageNumberField() { return m_commentDisplayImageNumber; }
    // This switch has no plain getter or setter in the class; the reference and xmlSerialize() are
    // the ways to it.
    bool &displayTooltipOnSelectorField() { return m_displayTooltipOnSelector; }
    bool &tooltipDisplayCommentByDefaultField() { return m_tooltipDisplayCommentByDefault; }
    bool &enabledDiaporamaField() { return m_enabledDiaporama; }
    bool &randomDiaporamaStartupField() { return m_randomDiaporamaStartup; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_enabledDiaporama = false;
    // The colours have no accessors in this class: the constructor fills them and xmlSerialize()
    // carries them. Dropping one of their keys would lose the stored colour.
    TlvxColor m_selectorBgColor;
    TlvxColor m_selectorBorderColor;
    TlvxColor m_selectorSelectionColor;
    TlvxColor m_selectorImagesBorderColor;
    int m_typeDisplayPageNavigator = 1;
    bool m_alwaysDisplayNavElements = false;
    bool m_displayNavArrows = true;
    TlvxColor m_previewBgColor;
    int m_previewBorderSize = 3;
    bool m_previewHasShadow = true;
    TlvxColor m_commentBgColor;
    TlvxColor m_commentBorderColor;
    TlvxColor m_commentFontColor;
    QString m_commentFontFamily = QStringLiteral("Arial");
    int m_commentFontSize = 12;
    int m_commentTextAlign = 132;
    bool m_displayCommentZone = true;
    bool m_commentDisplayImageNumber = false;
    bool m_commentDisplayImageFileName = false;
    bool m_displayTooltipOnSelector = true;
    bool m_tooltipDisplayImageNumber = true;
    bool m_tooltipDisplayImageFileName = false;
    bool m_tooltipDisplayCommentByDefault = false;
    bool m_enabledCommentZoneClosing = true;
    bool m_fitImageToSlideshow = false;
    int m_innerSlideshowImageMargin = 6;
    // On by default, so an album switched to ScrollingSingleImage opens the pop-up until the user
    // turns this off.
    bool m_openPopupWhenClicking = true;
    bool m_randomDiaporamaStartup = false;
    int m_galleryType = Classic;
    int m_transitionEffect = 100;
};
