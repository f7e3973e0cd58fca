/*
 * Maps an older advanced button's two texts to XML and compares them with another item's texts.
 */
#include "components/legacy/LanguageDependantDataAdvButton.h"

#include "components/legacy/OlderTextRepairs.h"

void LanguageDependantDataAdvButton::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    // The key must keep this spelling, or tooltips in stored pages would no longer be found.
    xmlMap(ctx, QStringLiteral("toolip"), m_tooltip);
    xmlMap(ctx, QStringLiteral("label"), m_label);
}

void LanguageDependantDataAdvButton::setLabel(const QString &label)
{
    m_label = onOneLine(label);
}

bool LanguageDependantDataAdvButton::differsFrom(const LanguageDependantData &other) const
{
    const auto *button = dynamic_cast<const LanguageDependantDataAdvButton *>(&other);
    // An item of another class makes the cast give null and counts as different before its texts
    // are touched.
    return !button || m_tooltip != onOneLine(button->m_tooltip)
           || m_label != onOneLine(button->m_label);
}
