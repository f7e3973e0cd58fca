/*
 * Holds a picture key together with the transformation, format and file name of its published
 * copy. setRef() and setSize() commit their change themselves, whereas setTransformation() and
 * setPubFormat() only mark it and leave the commit to the caller.
 */
#include "project/ImageResourceReferenceV2.h"

#include "core/xml/XmlMappingContext.h"

#include "project/ImageResourceReference.h"

ImageResourceReferenceV2::ImageResourceReferenceV2()
    : ResourceReference(ImageRecord)
{}

ImageResourceReferenceV2::ImageResourceReferenceV2(const QString &key)
    : ResourceReference(ImageRecord)
    , m_ref(key)
{}

void ImageResourceReferenceV2::setRef(const QString &key)
{
    if (key == m_ref)
        return;
    m_modified = true;
    m_ref = key;
    updateSyncModification();
}

void ImageResourceReferenceV2::setPublishedImage(const QString &fileName)
{
    // Does not touch m_modified, so naming the copy alone does not mark the reference changed.
    m_pubImg = fileName;
}

void ImageResourceReferenceV2::setTransformation(const ImageTransformationV2 &transformation)
{
    // Edits made through the non-const transformation() bypass this comparison, and passing that
    // same object back finds no difference.
    if (transformation != m_tr)
        m_modified = true;
    m_tr = transformation;
}

void ImageResourceReferenceV2::setSize(const QSize &size)
{
    ImageTransformationV2 transformation = m_tr;
    transformation.setSize(size);
    setTransformation(transformation);
    updateSyncModification();
}

void ImageResourceReferenceV2::setPubFormat(const QString &format)
{
    if (format == m_pubFormat)
        return;
    m_modified = true;
    m_pubFormat = format;
}

QString ImageResourceReferenceV2::publicationFormat() const
{
    // An empty result means that no format is prescribed, as for "JPG_PNG" with a source that is
    // neither GIF, PNG nor JPEG.
    return ImageResourceReference::publishFormatFor(m_pubFormat, m_ref);
}

bool ImageResourceReferenceV2::isSameImage(const ImageResourceReferenceV2 &other) const
{
    // Compares the source picture only; references with different transformations or published
    // names still match.
    return m_type == other.m_type && m_ref == other.m_ref;
}

void ImageResourceReferenceV2::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("ref"), m_ref);
    xmlMap(ctx, QStringLiteral("tr"), m_tr);
    xmlMap(ctx, QStringLiteral("pub_format"), m_pubFormat);
    xmlMap(ctx, QStringLiteral("pub_img"), m_pubImg);
    // The copy is written under this name: one from a page file that could leave the generated
    // site is dropped, so that the holder names the copy again.
    if (ctx->isReading() && !isSafePublishedName(m_pubImg))
        m_pubImg.clear();
}
