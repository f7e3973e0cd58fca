#include "project/ComponentLanguageData.h"

void ComponentLanguageData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("lang"), m_lang);
}

bool ComponentLanguageData::matchesLanguage(const QString &code) const
{
    if (m_lang.isEmpty() || code.isEmpty())
        return m_lang.isEmpty() && code.isEmpty();
    return m_lang == code;
}
