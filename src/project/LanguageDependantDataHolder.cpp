/*
 * Passes lookups and storage on to the one list, adding the class name that a newly created item
 * needs.
 */
#include "project/LanguageDependantDataHolder.h"

LanguageDependantData *LanguageDependantDataHolder::languageData(const QString &code, bool create)
{
    return m_list.data(code, create, itemClassName());
}

void LanguageDependantDataHolder::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("lang_dependant_data"), m_list);
}
