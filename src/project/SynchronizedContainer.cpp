#include "project/SynchronizedContainer.h"

#include "core/xml/XmlMappingContext.h"

void SynchronizedContainer::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("version"), m_version);
    xmlMap(ctx, QStringLiteral("content_valid"), m_contentValid);
    if (!m_hasFileName)
        return;
    // A container read without a stamp keeps a fresh one, so its file is generated again.
    if (ctx->isReading())
        m_synchro.touch();
    xmlMap(ctx, QStringLiteral("synchro"), m_synchro);
}

void SynchronizedContainer::setFileName(const QString &name)
{
    m_hasFileName = true;
    m_synchro.setFileName(name);
}

bool SynchronizedContainer::updateVersion()
{
    if (m_version == currentVersion())
        return false;
    m_version = currentVersion();
    m_synchro.touch();
    return true;
}
