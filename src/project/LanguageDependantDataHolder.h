#pragma once

#include "core/xml/XmlMapping.h"
#include "project/LanguageDependantDataList.h"

// Base of owners of per-language items (pages, site settings); the items are of the class that
// itemClassName names and are stored under "lang_dependant_data".
class LanguageDependantDataHolder : public XmlMapping
{
public:
    LanguageDependantData *languageData(const QString &code, bool create);
    LanguageDependantData *item(const QString &code) const { return m_list.item(code); }
    const LanguageDependantDataList &list() const { return m_list; }
    LanguageDependantDataList &list() { return m_list; }
    void setList(const LanguageDependantDataList &list) { m_list = list; }

    void xmlSerialize(XmlMappingContext *ctx) override;

    virtual const char *itemClassName() const = 0;

private:
    LanguageDependantDataList m_list;
};
