#pragma once

#include "project/ImageTransformation.h"
#include "project/ResourceReference.h"

// A reference to an image of the library with the transformation of its published variant.
class ImageResourceReference : public ResourceReference
{
public:
    ImageResourceReference();
    explicit ImageResourceReference(const QString &key);

    QString key() const override { return m_ref; }
    QString ref() const { return m_ref; }
    // Marks the reference changed on every call, also with the same key.
    void setRef(const QString &key) override;
    bool isMultilang() const override { return false; }
    bool isDefined() const { return !m_ref.isEmpty(); }

    const ImageTransformation &transformation() const { return m_transformation; }
    void setTransformation(const ImageTransformation &transformation);
    // Sets the target size and commits the change at once.
    void setSize(const QSize &size);
    QString preferedPubFormat() const { return m_preferedPubFormat; }
    void setPreferedPubFormat(const QString &format);
    QString publishFormat() const;
    // The preferred format, or for "JPG_PNG" the one that suits the key's source: "PNG" for GIF
    // and PNG sources, "JPEG" for JPEG ones, none for others.
    static QString publishFormatFor(const QString &preferred, const QString &key);

    bool operator==(const ImageResourceReference &other) const;
    bool operator!=(const ImageResourceReference &other) const { return !(*this == other); }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_ref;
    ImageTransformation m_transformation;
    QString m_preferedPubFormat;
};
