/*
 * Carries a field's five stored values through local copies, so that one pass serves reading and
 * writing: getters fill the copies, xmlMap may replace them, and the setters take them back.
 */
#include "components/forms/FormV3FieldItem.h"

void FormV3FieldItem::xmlSerialize(XmlMappingContext *ctx)
{
    int type = this->type();
    int height = this->height();
    bool mandatory = isMandatory();
    int maxChar = this->maxChar();
    int align = this->align();
    xmlMap(ctx, QStringLiteral("type"), type);
    xmlMap(ctx, QStringLiteral("height"), height);
    xmlMap(ctx, QStringLiteral("is_mandatory"), mandatory);
    xmlMap(ctx, QStringLiteral("max_char"), maxChar);
    xmlMap(ctx, QStringLiteral("align"), align);
    setType(type);
    setHeight(height);
    setMandatory(mandatory);
    setMaxChar(maxChar);
    setAlign(align);
}
