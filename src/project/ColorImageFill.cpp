#include "project/ColorImageFill.h"

#include "project/ResourceReferenceOperation.h"

void ColorImageFill::applyResourceOperation(ResourceReferenceOperation *op)
{
    op->processImageReference(&m_img, op->currentPageName());
}

void ColorImageFill::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("color"), m_color);
    xmlMap(ctx, QStringLiteral("img"), m_img);
}
