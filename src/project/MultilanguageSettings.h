#pragma once

#include "core/xml/XmlMappingVector.h"

#include <QStringList>

// Whether the site is multi-language and its ordered language codes (the first is the main one).
class MultilanguageSettings : public XmlMapping
{
public:
    // Whether a language code may become part of a generated file name.
    static bool isSafeLanguageCode(const QString &code);

    bool isMultilanguage() const { return m_supportMultilanguage; }
    void setMultilanguage(bool on) { m_supportMultilanguage = on; }
    QStringList languages() const;
    QString firstLanguage() const;
    // Stores the codes in order, without empty codes and without repeats.
    void setLanguages(const QStringList &codes);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_supportMultilanguage = false;
    XmlMappingVector<QString> m_languages;
};
