/*
 * Keeps the two pictures in step where they must match: the size is set on both, and the
 * transformation is taken over from the normal picture. Set the normal picture before the other
 * one.
 */
#include "components/shared/RollOverImageData.h"

#include "project/ResourceReferenceOperation.h"

void RollOverImageData::setImage(const QString &key)
{
    m_img = ImageResourceReference(key);
}

void RollOverImageData::setImageOver(const QString &key)
{
    m_imgOver = ImageResourceReference(key);
    // Copied at this moment only: a later change to the normal picture's transformation does not
    // reach this one.
    m_imgOver.setTransformation(m_img.transformation());
}

void RollOverImageData::setImagesSize(const QSize &size)
{
    m_img.setSize(size);
    m_imgOver.setSize(size);
}

void RollOverImageData::setPreferedPubFormat(int which, const QString &format)
{
    if (which == 0)
        m_img.setPreferedPubFormat(format);
    else if (which == 1)
        m_imgOver.setPreferedPubFormat(format);
}

bool RollOverImageData::sameImage(const RollOverImageData &other) const
{
    // Compares the normal references alone; the mouse-over picture and the opacity may differ.
    return m_img.ref() == other.m_img.ref();
}

void RollOverImageData::applyResourceOperation(ResourceReferenceOperation *op)
{
    for (ImageResourceReference *reference : {&m_img, &m_imgOver}) {
        if (reference->isDefined())
            op->processImageReference(reference, op->currentPageName());
    }
}

void RollOverImageData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("img"), m_img);
    xmlMap(ctx, QStringLiteral("img_over"), m_imgOver);
    xmlMap(ctx, QStringLiteral("opacity"), m_opacity);
}
