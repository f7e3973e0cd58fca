/*
 * Renews the stamp's id and maps it to XML. The file name is not stored; an empty id is replaced
 * on reading.
 */
#include "project/SynchroModification.h"

#include "core/xml/XmlMappingContext.h"

#include "project/ResourceReference.h"

void SynchroModification::touch()
{
    m_id = ResourceReference::newModificationId(quintptr(this));
}

void SynchroModification::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("synchro_modification"), m_id);
    if (ctx->isReading() && m_id.isEmpty())
        touch();
}
