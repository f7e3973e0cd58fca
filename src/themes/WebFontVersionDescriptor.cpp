/*
 * Maps key, address, version and checksum to the field names used in the server's descriptor.
 */
#include "themes/WebFontVersionDescriptor.h"

void WebFontVersionDescriptor::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("key"), m_key);
    xmlMap(ctx, QStringLiteral("url"), m_url);
    xmlMap(ctx, QStringLiteral("version"), m_version);
    xmlMap(ctx, QStringLiteral("hash"), m_hash);
}
