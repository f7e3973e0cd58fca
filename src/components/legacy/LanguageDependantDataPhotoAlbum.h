/*
 * Holds a photo album's captions in one language as a list that is filled through appendItem or by
 * reading XML, and is read back through items().
 */
#pragma once

#include "components/legacy/LanguageDependantDataPhotoAlbumItem.h"
#include "core/xml/XmlMappingVector.h"
#include "project/LanguageDependantData.h"

// One language's captions of an older photo album, one item per image in image order.
class LanguageDependantDataPhotoAlbum : public LanguageDependantData
{
public:
    // Must equal the name that registerLegacyXmlClasses enters for this class.
    QString className() const override { return QStringLiteral("LanguageDependantDataPhotoAlbum"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    const QVector<LanguageDependantDataPhotoAlbumItem> &items() const { return m_items.items; }
    void appendItem(const LanguageDependantDataPhotoAlbumItem &item) { m_items.items.append(item); }

    bool isEmpty() const override { return m_items.items.isEmpty(); }
    // Reports a difference without comparing, even for an item with the same captions.
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    // The items hold plain strings and no resource references, so there is nothing to process.
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    XmlMappingVector<LanguageDependantDataPhotoAlbumItem> m_items;
};
