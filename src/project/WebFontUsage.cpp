/*
 * Builds one font usage and maps its fields to XML. The constructor turns the variant "regular"
 * into an empty string, so it compares equal to a usage given no variant at all.
 */
#include "project/WebFontUsage.h"

WebFontUsage::WebFontUsage(const QString &family, const QString &glyphs, bool bold, bool italic,
                           const QString &variant)
    : m_family(family)
    , m_glyphs(glyphs)
    , m_italic(italic)
    , m_bold(bold)
    , m_variant(variant == QLatin1String("regular") ? QString() : variant)
{}

void WebFontUsage::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("family"), m_family);
    xmlMap(ctx, QStringLiteral("glyphs"), m_glyphs);
    xmlMap(ctx, QStringLiteral("italic"), m_italic);
    xmlMap(ctx, QStringLiteral("bold"), m_bold);
    xmlMap(ctx, QStringLiteral("variant"), m_variant);
}
