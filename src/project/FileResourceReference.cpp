/*
 * Keeps a file key on top of the base reference: setRef tracks whether the key changed, and the
 * key is written to XML only when there is one.
 */
#include "project/FileResourceReference.h"

#include "core/xml/XmlMappingContext.h"

FileResourceReference::FileResourceReference()
    : ResourceReference(File)
{}

FileResourceReference::FileResourceReference(const QString &key)
    : ResourceReference(File)
    , m_ref(key)
{}

void FileResourceReference::setRef(const QString &key)
{
    // Setting the same key again leaves m_modified as it was; it never resets the flag.
    if (key != m_ref)
        m_modified = true;
    m_ref = key;
    if (key.isEmpty())
        m_syncPub.clear();
}

bool FileResourceReference::operator==(const FileResourceReference &other) const
{
    return m_type == other.m_type && m_ref == other.m_ref;
}

void FileResourceReference::xmlSerialize(XmlMappingContext *ctx)
{
    ResourceReference::xmlSerialize(ctx);
    if (ctx->isReading() || !m_ref.isEmpty())
        xmlMap(ctx, QStringLiteral("ref"), m_ref);
}
