#pragma once

#include "core/xml/XmlMapping.h"

// One thumbnail layout of an album: the thumbnail side, the spacing between thumbnails in
// percent of that side and whether they cast a shadow. Older files gave the side in percent of
// the album; the album converts it to pixels when it reads them. The other switches are only
// kept for the editor.
class PhotoAlbumConfig : public XmlMapping
{
public:
    int thumbnailSize() const { return m_thumbnSize; }
    void setThumbnailSize(int size) { m_thumbnSize = size; }
    bool isThumbnailSizePercent() const { return m_thumbSizeIsPercent; }
    void setThumbnailSizePercent(bool on) { m_thumbSizeIsPercent = on; }
    bool hasThumbnailShadow() const { return m_thumbShadow; }
    void setThumbnailShadow(bool on) { m_thumbShadow = on; }
    int spacingPercent() const { return m_selectorImagesSpacingPercent; }
    void setSpacingPercent(int percent) { m_selectorImagesSpacingPercent = percent; }
    // The field itself, for the inspector's bindings.
    int &spacingPercentField() { return m_selectorImagesSpacingPercent; }

    // Turns a side stored in percent into pixels of reference (truncated) and clears the flag;
    // a side already in pixels stays.
    void convertPercentSize(int reference);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    int m_thumbnSize = 90;
    bool m_thumbSizeIsPercent = false;
    bool m_thumbShadow = false;
    int m_selectorImagesSpacingPercent = 10;
    bool m_selectorHasIncreaseButton = true;
    bool m_selectorHasDiaporamaButton = true;
    bool m_selectorHasNavigationButtons = true;
    bool m_hasZoneSelector = true;
    bool m_hasZonePreview = true;
    bool m_hasZoneComment = true;
    int m_navHasHorizontalFlow = 1;
    int m_orientationNavButtons = 1;
};
