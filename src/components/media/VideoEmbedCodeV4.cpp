/*
 * Maps the pasted code to a single XML key.
 */
#include "components/media/VideoEmbedCodeV4.h"

void VideoEmbedCodeV4::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("online_code"), online_code);
}
