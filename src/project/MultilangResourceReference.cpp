/*
 * Holds a multi-language reference's key and switch. setRef() raises m_modified for a different
 * key and never lowers it.
 */
#include "project/MultilangResourceReference.h"

#include "core/xml/XmlMappingContext.h"

MultilangResourceReference::MultilangResourceReference()
    : ResourceReference(Multilang)
{}

MultilangResourceReference::MultilangResourceReference(const QString &key)
    : ResourceReference(Multilang)
    , m_ref(key)
{}

void MultilangResourceReference::setRef(const QString &key)
{
    if (key != m_ref)
        m_modified = true;
    m_ref = key;
}

void MultilangResourceReference::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    // When writing, an empty key is left out; when reading, the value is mapped in any case.
    if (ctx->isReading() || !m_ref.isEmpty())
        xmlMap(ctx, QStringLiteral("ref"), m_ref);
    xmlMap(ctx, QStringLiteral("multilang"), m_multilang);
}
