/*
 * Copies, stores and compares the site's texts in one language. An object of another class is
 * copied by the base class and counts as different when compared. Keywords are normalized by the
 * setter, so "a;b" and "a, b" set through it compare equal.
 */
#include "project/LanguageDependantDataProject.h"

namespace {

// Null and empty texts count as equal.
bool sameText(const QString &a, const QString &b)
{
    return (a.isEmpty() && b.isEmpty()) || a == b;
}

} // namespace

QString LanguageDependantDataProject::className() const
{
    return QStringLiteral("LanguageDependantDataProject");
}

void LanguageDependantDataProject::copyFrom(const XmlMapping &other)
{
    const auto *project = dynamic_cast<const LanguageDependantDataProject *>(&other);
    if (!project) {
        XmlMapping::copyFrom(other);
        return;
    }
    // The language code is copied with the texts, so a copy meant for another language needs
    // setLang afterwards.
    m_lang = project->m_lang;
    m_title = project->m_title;
    m_description = project->m_description;
    m_webKeywords = project->m_webKeywords;
}

void LanguageDependantDataProject::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("title"), m_title);
    xmlMap(ctx, QStringLiteral("description"), m_description);
    xmlMap(ctx, QStringLiteral("web_keywords"), m_webKeywords);
}

bool LanguageDependantDataProject::differsFrom(const LanguageDependantData &other) const
{
    const auto *project = dynamic_cast<const LanguageDependantDataProject *>(&other);
    if (!project)
        return true;
    // The language code takes no part: a German and a French item with the same three texts do not
    // differ.
    return !sameText(m_title, project->m_title) || !sameText(m_description, project->m_description)
           || !sameText(m_webKeywords, project->m_webKeywords);
}

void LanguageDependantDataProject::setWebKeywords(const QString &keywords)
{
    m_webKeywords = normalizeKeywords(keywords);
}
