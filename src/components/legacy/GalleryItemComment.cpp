/*
 * Maps one comment to XML together with the flag that tells an unedited one from an edited one.
 */
#include "components/legacy/GalleryItemComment.h"

void GalleryItemComment::setDescription(const QString &text)
{
    m_description = text;
    // Cleared for an empty text too, so a description blanked on purpose is not replaced by the
    // default.
    m_firstInit = false;
}

void GalleryItemComment::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("first_init"), m_firstInit);
    xmlMap(ctx, QStringLiteral("comment"), m_comment);
    xmlMap(ctx, QStringLiteral("description"), m_description);
}
