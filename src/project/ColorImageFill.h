#pragma once

#include "project/ImageResourceReference.h"
#include "widgets/TlvxColor.h"

class ResourceReferenceOperation;

// A fill that is a colour or an image.
class ColorImageFill : public XmlMapping
{
public:
    TlvxColor &color() { return m_color; }
    const TlvxColor &color() const { return m_color; }
    ImageResourceReference &image() { return m_img; }
    const ImageResourceReference &image() const { return m_img; }

    void applyResourceOperation(ResourceReferenceOperation *op);
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TlvxColor m_color;
    ImageResourceReference m_img;
};
