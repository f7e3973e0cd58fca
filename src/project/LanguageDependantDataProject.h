/*
 * Declares an item whose texts can be compared with another's by content and which takes no part
 * in resource operations.
 */
#pragma once

#include "project/LanguageDependantData.h"

// One language's title, description and keywords of the site.
class LanguageDependantDataProject : public LanguageDependantData
{
public:
    QString className() const override;
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Holds even when all three texts are empty, so blank texts have to be detected from the texts
    // themselves.
    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &other) const override;
    void applyResourceOperation(ResourceReferenceOperation *) override {}

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    QString webKeywords() const { return m_webKeywords; }
    // Stores the normalized form, so webKeywords returns "a, b" after "a;b" was set.
    void setWebKeywords(const QString &keywords);

private:
    QString m_title;
    QString m_description;
    QString m_webKeywords;
};
