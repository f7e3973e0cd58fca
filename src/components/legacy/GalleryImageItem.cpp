/*
 * Keeps one picture's comments by language and maps the picture's own keys to XML; the comments
 * are not among those keys.
 */
#include "components/legacy/GalleryImageItem.h"

namespace {

QString commentKey(const QString &code)
{
    return code.isEmpty() ? QStringLiteral("_") : code;
}

} // namespace

GalleryItemComment GalleryImageItem::comment(const QString &code) const
{
    // For a language without an entry, value() gives a newly built comment and leaves the map as
    // it is.
    GalleryItemComment comment = m_comments.value(commentKey(code));
    // setDescription also clears the first_init flag, but on this copy only: the stored comment
    // still counts as unedited and follows later changes of the default.
    if (comment.isFirstInit())
        comment.setDescription(m_defaultDescription);
    return comment;
}

void GalleryImageItem::setComment(const QString &code, const GalleryItemComment &comment)
{
    m_comments.insert(commentKey(code), comment);
}

void GalleryImageItem::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("thumbnail_image"), m_thumbnailImage);
    xmlMap(ctx, QStringLiteral("big_image"), m_bigImage);
    xmlMap(ctx, QStringLiteral("enable_long_desc"), m_enableLongDesc);
    xmlMap(ctx, QStringLiteral("default_description"), m_defaultDescription);
}
