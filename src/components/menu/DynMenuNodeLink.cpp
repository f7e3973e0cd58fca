/*
 * Forwards a menu item's link to resource operations, with the operation's current page name, and
 * maps it to XML as "link".
 */
#include "components/menu/DynMenuNodeLink.h"

#include "project/ResourceReferenceOperation.h"

void DynMenuNodeLink::applyResourceOperation(ResourceReferenceOperation *op)
{
    if (op)
        op->processLink(&m_link, op->currentPageName());
}

void DynMenuNodeLink::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("link"), m_link);
}
