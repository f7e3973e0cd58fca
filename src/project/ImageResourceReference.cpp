/*
 * Holds an image key, the transformation of its published copy and a preferred format. The setters
 * record a change in m_modified, and setSize() also commits it through updateSyncModification().
 */
#include "project/ImageResourceReference.h"

ImageResourceReference::ImageResourceReference()
    : ResourceReference(Image)
{}

ImageResourceReference::ImageResourceReference(const QString &key)
    : ResourceReference(Image)
    , m_ref(key)
{}

void ImageResourceReference::setRef(const QString &key)
{
    m_modified = true;
    m_ref = key;
    // Without an image there is no copy to name; a different, non-empty key leaves the published
    // name in place.
    if (key.isEmpty())
        m_syncPub.clear();
}

void ImageResourceReference::setTransformation(const ImageTransformation &transformation)
{
    if (transformation != m_transformation)
        m_modified = true;
    m_transformation = transformation;
}

void ImageResourceReference::setSize(const QSize &size)
{
    // Works on a copy because setTransformation() compares with the member; changed in place, it
    // would equal itself and go unmarked.
    ImageTransformation transformation = m_transformation;
    transformation.setSize(size);
    setTransformation(transformation);
    updateSyncModification();
}

void ImageResourceReference::setPreferedPubFormat(const QString &format)
{
    if (format != m_preferedPubFormat)
        m_modified = true;
    m_preferedPubFormat = format;
}

QString ImageResourceReference::publishFormat() const
{
    return publishFormatFor(m_preferedPubFormat, m_ref);
}

QString ImageResourceReference::publishFormatFor(const QString &preferred, const QString &ref)
{
    if (preferred != QLatin1String("JPG_PNG"))
        return preferred;
    // With "JPG_PNG", "Photo.JPEG" gives "JPEG" and "scan.bmp" gives an empty format, for which
    // makePublishedName() keeps the source's suffix.
    const QString key = ref.toLower();
    if (key.endsWith(QLatin1String("gif")) || key.endsWith(QLatin1String("png")))
        return QStringLiteral("PNG");
    if (key.endsWith(QLatin1String("jpg")) || key.endsWith(QLatin1String("jpeg")))
        return QStringLiteral("JPEG");
    return QString();
}

bool ImageResourceReference::operator==(const ImageResourceReference &other) const
{
    // Transformation and format do not count, so two variants of one picture compare equal.
    return m_type == other.m_type && m_ref == other.m_ref;
}

void ImageResourceReference::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("ref"), m_ref);
    xmlMap(ctx, QStringLiteral("transformation"), m_transformation);
    xmlMap(ctx, QStringLiteral("prefered_pub_format"), m_preferedPubFormat);
}
