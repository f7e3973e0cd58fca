/*
 * Copies, stores and indexes the meta data of a page in one language. A search indexation
 * operation arrives at applyResourceOperation, which takes the index and the project's settings
 * from it and hands both to addToSearchIndex; other operations end there without effect. Keywords
 * are normalized by the setter, not while they are mapped from XML.
 */
#include "project/LanguageDependantDataPage.h"

#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/SearchSettings.h"
#include "project/WebProject.h"

QString LanguageDependantDataPage::className() const
{
    return QStringLiteral("LanguageDependantDataPage");
}

void LanguageDependantDataPage::copyFrom(const XmlMapping &other)
{
    // The cast gives null for an object of another class, which is then left to the base class.
    // Otherwise m_lang is taken over too, so the copy answers to the source's language.
    const auto *page = dynamic_cast<const LanguageDependantDataPage *>(&other);
    if (!page) {
        XmlMapping::copyFrom(other);
        return;
    }
    m_lang = page->m_lang;
    m_webTitle = page->m_webTitle;
    m_webDescription = page->m_webDescription;
    m_webKeywords = page->m_webKeywords;
    m_alternativeLanguage = page->m_alternativeLanguage;
}

void LanguageDependantDataPage::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("web_title"), m_webTitle);
    xmlMap(ctx, QStringLiteral("web_description"), m_webDescription);
    xmlMap(ctx, QStringLiteral("web_keywords"), m_webKeywords);
    xmlMap(ctx, QStringLiteral("alternative_language"), m_alternativeLanguage);
}

void LanguageDependantDataPage::applyResourceOperation(ResourceReferenceOperation *op)
{
    // Meta data holds no reference; it only feeds the search indexation, as the site's search
    // settings ask.
    if (op->type() != ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE || !op->project()
        || !op->searchIndexBuilder())
        return;
    // Both pointers had to be checked above: the project is dereferenced here and the index in
    // addToSearchIndex.
    addToSearchIndex(op->searchIndexBuilder(),
                     op->project()->generalSettings().searchIndexationSettings());
}

void LanguageDependantDataPage::setWebKeywords(const QString &keywords)
{
    // "news;sport" is kept as "news, sport".
    m_webKeywords = normalizeKeywords(keywords);
}

void LanguageDependantDataPage::addToSearchIndex(SearchIndexBuilder *index,
                                                 const SearchSettings &settings) const
{
    // The three settings are independent of each other, and a text is filed under the code the
    // item holds at this moment.
    if (settings.indexMetaPageTitle())
        index->addText(m_lang, m_webTitle, QString(), 15);
    if (settings.indexMetaPageKeywords())
        index->addText(m_lang, m_webKeywords, QString(), 20);
    if (settings.indexMetaPageDescription())
        index->addText(m_lang, m_webDescription, QString(), 10);
}
