#pragma once

#include "project/ImageTransformationV2.h"
#include "project/ResourceReference.h"

// A reference to a picture of the site's image library that carries what its publication needs:
// the transformation of the published copy, the copy's file name (chosen by the holder) and a
// preferred publication format. Every change of key or transformation, once committed, gives a
// new modification id and so a new "?v=" suffix in the copy's URL.
class ImageResourceReferenceV2 : public ResourceReference
{
public:
    ImageResourceReferenceV2();
    // Refers to the library picture without marking the reference changed.
    explicit ImageResourceReferenceV2(const QString &key);

    QString key() const override { return m_ref; }
    QString ref() const { return m_ref; }
    bool hasRef() const { return !m_ref.isEmpty(); }
    // A different key marks the reference changed and commits it at once; the same key does
    // nothing.
    void setRef(const QString &key) override;
    bool isMultilang() const override { return false; }
    QString publishedImage() const override { return m_pubImg; }
    void setPublishedImage(const QString &fileName);

    ImageTransformationV2 &transformation() { return m_tr; }
    const ImageTransformationV2 &transformation() const { return m_tr; }
    // Copies every value; marks the reference changed only when the transformation differs.
    // The holder commits the change (updateSyncModification) once it has finished.
    void setTransformation(const ImageTransformationV2 &transformation);
    // Sets the target size and commits the change at once.
    void setSize(const QSize &size);
    QString pubFormat() const { return m_pubFormat; }
    void setPubFormat(const QString &format);
    // The format of the published copy (ImageResourceReference::publishFormatFor).
    QString publicationFormat() const;

    bool isSameImage(const ImageResourceReferenceV2 &other) const;
    bool isNotSameImage(const ImageResourceReferenceV2 &other) const { return !isSameImage(other); }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_ref;
    ImageTransformationV2 m_tr;
    QString m_pubFormat;
    QString m_pubImg;
};
