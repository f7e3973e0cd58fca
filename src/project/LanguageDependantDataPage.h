#pragma once

#include "project/LanguageDependantData.h"

class SearchIndexBuilder;
class SearchSettings;

// One language's meta data of a page: title, description, keywords and alternative language.
class LanguageDependantDataPage : public LanguageDependantData
{
public:
    QString className() const override;
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QString webTitle() const { return m_webTitle; }
    void setWebTitle(const QString &title) { m_webTitle = title; }
    QString webDescription() const { return m_webDescription; }
    void setWebDescription(const QString &description) { m_webDescription = description; }
    QString webKeywords() const { return m_webKeywords; }
    void setWebKeywords(const QString &keywords);
    QString alternativeLanguage() const { return m_alternativeLanguage; }
    void setAlternativeLanguage(const QString &code) { m_alternativeLanguage = code; }

    // Adds the title, keywords and description that the settings ask for to the site search
    // index, under the item's language, with the weights 15, 20 and 10.
    void addToSearchIndex(SearchIndexBuilder *index, const SearchSettings &settings) const;

private:
    QString m_webTitle;
    QString m_webDescription;
    QString m_webKeywords;
    QString m_alternativeLanguage;
};
