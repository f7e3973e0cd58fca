/*
 * Lets a resource operation act on the stored link in place and maps it under "link".
 */
#include "components/shared/FrameLinkData.h"

#include "project/ResourceReferenceOperation.h"

bool FrameLinkData::applyResourceOperation(ResourceReferenceOperation *op)
{
    return op->processLink(&m_link, op->currentPageName());
}

void FrameLinkData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("link"), m_link);
}
