/*
 * Maps the button's text to XML after the base class's keys.
 */
#include "components/legacy/LanguageDependantDataButton.h"

void LanguageDependantDataButton::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("text"), m_text);
}
