#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// One language's share of a component's data; the empty code is the item of a site without
// languages. Component item classes derive from TlvxLanguageDataGeneric.
class ComponentLanguageData : public XmlMapping
{
public:
    ComponentLanguageData() = default;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString lang() const { return m_lang; }
    void setLang(const QString &code) { m_lang = code; }
    // The same code, a null and an empty code counting as equal.
    bool matchesLanguage(const QString &code) const;

private:
    QString m_lang;
};
