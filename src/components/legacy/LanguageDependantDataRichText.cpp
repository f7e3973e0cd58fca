/*
 * Maps the rich text to XML and passes its links to resource operations.
 */
#include "components/legacy/LanguageDependantDataRichText.h"

#include "project/ResourceReferenceOperation.h"

void LanguageDependantDataRichText::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("rt_data"), m_richText);
}

void LanguageDependantDataRichText::applyResourceOperation(ResourceReferenceOperation *op)
{
    // The links are taken by reference, so the operation works on the stored ones and not on
    // copies.
    for (HyperLink &link : m_richText.links())
        op->processLink(&link, op->currentPageName());
}
