#pragma once

#include "core/xml/XmlMapping.h"
#include "project/ImageResourceReference.h"

#include <QSize>
#include <QString>

class ResourceReferenceOperation;

// The picture pair of an image: the picture shown normally, the one shown while the mouse is
// over it, and the opacity of both in percent (100 opaque). Its element name is the holder's.
class RollOverImageData : public XmlMapping
{
public:
    ImageResourceReference &image() { return m_img; }
    const ImageResourceReference &image() const { return m_img; }
    ImageResourceReference &imageOver() { return m_imgOver; }
    const ImageResourceReference &imageOver() const { return m_imgOver; }
    int opacity() const { return m_opacity; }
    void setOpacity(int percent) { m_opacity = percent; }
    int &opacityField() { return m_opacity; }

    // A new reference to the library picture, every earlier setting of the normal picture
    // replaced.
    void setImage(const QString &key);
    // A new reference to the library picture that is cropped and sized like the normal one.
    void setImageOver(const QString &key);
    // The same published size for both pictures, each committed at once.
    void setImagesSize(const QSize &size);
    // which 0 is the normal picture, 1 the one under the mouse; other values change nothing.
    void setPreferedPubFormat(int which, const QString &format);
    // Both records show the same normal picture.
    bool sameImage(const RollOverImageData &other) const;

    // Hands the operation to each picture that has a key.
    void applyResourceOperation(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ImageResourceReference m_img;
    ImageResourceReference m_imgOver;
    int m_opacity = 100;
};
