/*
 * Maps a field's five settings to XML names; the type and alignment are stored as their numeric
 * codes.
 */
#include "components/forms/FormFieldItem.h"

void FormFieldItem::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("type"), m_type);
    xmlMap(ctx, QStringLiteral("is_mandatory"), m_isMandatory);
    xmlMap(ctx, QStringLiteral("max_char"), m_maxChar);
    xmlMap(ctx, QStringLiteral("align"), m_align);
    xmlMap(ctx, QStringLiteral("height"), m_height);
}
