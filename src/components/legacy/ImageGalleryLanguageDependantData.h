#pragma once

#include "components/legacy/GalleryItemComment.h"
#include "core/xml/XmlMappingVector.h"
#include "project/LanguageDependantData.h"

// One language's comments of an oldest-format gallery, the comment at a position belonging to
// the picture at that position.
class ImageGalleryLanguageDependantData : public LanguageDependantData
{
public:
    QString className() const override
    {
        return QStringLiteral("ImageGalleryLanguageDependantData");
    }
    void xmlSerialize(XmlMappingContext *ctx) override;

    const QVector<GalleryItemComment> &items() const { return m_items.items; }
    void clear() { m_items.items.clear(); }
    void append(const GalleryItemComment &comment) { m_items.items.append(comment); }
    // The comment at index, the list first grown with new comments to reach it.
    GalleryItemComment &itemAt(int index);

    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    XmlMappingVector<GalleryItemComment> m_items;
};
