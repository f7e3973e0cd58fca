/*
 * Maps one language's text with its picture reference and hands both to resource operations.
 */
#include "components/text/legacy/TlvxLanguageDataText.h"

#include "project/ResourceReferenceOperation.h"

void TlvxLanguageDataText::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("text"), m_text);
    xmlMap(ctx, QStringLiteral("img_text"), m_imgText);
}

void TlvxLanguageDataText::applyResourceOperation(ResourceReferenceOperation *op)
{
    // Naming comes first, so the operation processes the reference as nameTextImage leaves it.
    nameTextImage(op->currentData());
    op->processImageReference(&m_imgText, op->currentPageName());
    applyTextOperation(op);
}
