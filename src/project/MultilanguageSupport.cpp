/*
 * Maps the page's language switch to a single XML value.
 */
#include "project/MultilanguageSupport.h"

void MultilanguageSupport::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("multilanguage_support"), m_enabled);
}
