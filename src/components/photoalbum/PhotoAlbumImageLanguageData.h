#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

class ResourceReferenceOperation;

// The description (the gallery's comment) and the tooltip of one photo in one language. The
// index, the photo's position, is never stored: the language item sets it on working copies
// while the search index is built.
class PhotoAlbumImageLanguageData : public XmlMapping
{
public:
    QString description() const { return m_description; }
    void setDescription(const QString &text) { m_description = text; }
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &text) { m_tooltip = text; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Records the description's characters for the site's web fonts and, for an album whose
    // photos open in the pop-up, both texts in the site search index; the album is the
    // operation's current component.
    void applyResourceOperation(const QString &language, ResourceReferenceOperation *op) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_description;
    QString m_tooltip;
    int m_index = 0;
};
