#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

class ResourceReferenceOperation;

// One language's item of per-language data, keyed by a language code. A null and an empty code
// are the same code; the empty code is the key of owners that are not multi-language.
class LanguageDependantData : public XmlMapping
{
public:
    QString lang() const { return m_lang; }
    void setLang(const QString &code);
    bool hasLang(const QString &code) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Keywords as stored: split at ";" and ",", each part trimmed, joined with ", ".
    static QString normalizeKeywords(const QString &keywords);

    virtual bool isEmpty() const = 0;
    virtual bool differsFrom(const LanguageDependantData &other) const = 0;
    virtual void applyResourceOperation(ResourceReferenceOperation *op) = 0;

protected:
    QString m_lang;
};
