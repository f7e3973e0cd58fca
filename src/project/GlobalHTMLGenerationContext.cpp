/*
 * Collects what the pages of a generation share: required modules, the search index request,
 * reports already made, the HTML files of each page and the tags of site files. Modules and tags
 * each have a shared lock, so that readers do not wait for one another; m_mutex guards the rest,
 * and the page size hint is atomic. Modules and search index requests also go into the current
 * PageBuildRecord, when there is one.
 */
#include "project/GlobalHTMLGenerationContext.h"

#include "project/GenerationServices.h"
#include "project/PageBuildRecord.h"

GlobalHTMLGenerationContext::GlobalHTMLGenerationContext(WebProject *project,
                                                         GenerationServices *generator)
    : m_generator(generator)
    , m_project(project)
{}

bool GlobalHTMLGenerationContext::isPreview() const
{
    // Without a generator the context counts as no preview.
    return m_generator && m_generator->isPreview();
}

void GlobalHTMLGenerationContext::addModule(const QString &id)
{
    // Recorded before the early return below: a module that another page added first must still
    // appear in this page's record.
    if (PageBuildRecord *record = PageBuildRecord::current())
        record->modules.append(id);
    {
        const std::shared_lock lock(m_modulesLock);
        if (m_modules.contains(id))
            return;
    }
    // The shared lock is released by now, as taking the exclusive one while holding it would
    // deadlock. Two threads may both arrive here with the same id; the second insert changes
    // nothing.
    const std::lock_guard lock(m_modulesLock);
    m_modules.insert(id, true);
}

void GlobalHTMLGenerationContext::reuseSharedComponentHtml()
{
    // A repeated call keeps the existing object and whatever it holds.
    if (!m_sharedComponents)
        m_sharedComponents = std::make_unique<SharedComponentHtml>();
}

void GlobalHTMLGenerationContext::notePageSize(qsizetype size)
{
    // Raises the hint to the largest size seen. A failed exchange reloads known, so the loop ends
    // once another thread has stored a size at least as large: with 500 known, 800 and 600
    // arriving together leave 800.
    qsizetype known = m_pageSizeHint.load(std::memory_order_relaxed);
    while (size > known
           && !m_pageSizeHint.compare_exchange_weak(known, size, std::memory_order_relaxed)) {
    }
}

QStringList GlobalHTMLGenerationContext::requiredModules() const
{
    const std::shared_lock lock(m_modulesLock);
    return m_modules.keys();
}

bool GlobalHTMLGenerationContext::isSearchIndexRequested() const
{
    const std::lock_guard lock(m_mutex);
    return m_searchIndexRequested;
}

void GlobalHTMLGenerationContext::setSearchIndexRequested(bool requested)
{
    if (PageBuildRecord *record = PageBuildRecord::current())
        record->searchIndex = requested;
    const std::lock_guard lock(m_mutex);
    m_searchIndexRequested = requested;
}

bool GlobalHTMLGenerationContext::isFirstReport(const QString &text)
{
    // The look-up and the insert share one lock, so of several threads reporting the same text
    // exactly one gets true.
    const std::lock_guard lock(m_mutex);
    if (m_reports.contains(text))
        return false;
    m_reports.insert(text);
    return true;
}

void GlobalHTMLGenerationContext::notePageHtmlFiles(const QString &page, const QStringList &files)
{
    const std::lock_guard lock(m_mutex);
    // The list alternates language and file name. A single pair with an empty language, such as ""
    // and "a.html", is kept as one string; any other list is kept whole. Each branch removes the
    // page from the other map, so that an older entry cannot answer for it.
    if (files.size() == 2 && files.constFirst().isEmpty()) {
        m_pageHtmlFiles.remove(page);
        m_pageHtmlFile.insert(page, files.constLast());
    } else {
        m_pageHtmlFile.remove(page);
        m_pageHtmlFiles.insert(page, files);
    }
}

void GlobalHTMLGenerationContext::forgetPageHtmlFiles()
{
    const std::lock_guard lock(m_mutex);
    m_pageHtmlFiles = QHash<QString, QStringList>();
    m_pageHtmlFile = QHash<QString, QString>();
}

bool GlobalHTMLGenerationContext::pageHtmlFile(const QString &page, const QString &language,
                                               QString &file) const
{
    const std::lock_guard lock(m_mutex);
    // A miss here is not final: a page with several pairs may have one with an empty language,
    // which the search below finds.
    if (language.isEmpty()) {
        const auto alone = m_pageHtmlFile.constFind(page);
        if (alone != m_pageHtmlFile.cend()) {
            file = alone.value();
            return true;
        }
    }
    const auto found = m_pageHtmlFiles.constFind(page);
    if (found == m_pageHtmlFiles.cend())
        return false;
    const QStringList &files = found.value();
    // Steps from pair to pair; a last language without a file name is never looked at, so "fr",
    // "a.html", "en" has no answer for "en".
    for (qsizetype at = 0; at + 1 < files.size(); at += 2) {
        if (files.at(at) == language) {
            file = files.at(at + 1);
            return true;
        }
    }
    return false;
}

// Leaves tag untouched when the name is unknown, so the result tells a missing tag from an empty
// one.
bool GlobalHTMLGenerationContext::siteFileTag(const QString &name, QString *tag) const
{
    const std::shared_lock lock(m_siteFileTagsLock);
    const auto found = m_siteFileTags.constFind(name);
    if (found == m_siteFileTags.cend())
        return false;
    *tag = found.value();
    return true;
}

void GlobalHTMLGenerationContext::noteSiteFileTag(const QString &name, const QString &tag)
{
    const std::lock_guard lock(m_siteFileTagsLock);
    // A later tag for the same name replaces the earlier one.
    m_siteFileTags.insert(name, tag);
}
