#pragma once

#include "project/PageFileQueue.h"
#include "project/SharedComponentHtml.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>

class GenerationServices;
class WebProject;

// The state of one site generation pass: its project and generator, the union of the script
// and PHP module ids that the pages written so far require, and whether some page asked for
// the site search index.
class GlobalHTMLGenerationContext
{
public:
    GlobalHTMLGenerationContext(WebProject *project, GenerationServices *generator);

    WebProject *project() const { return m_project; }
    GenerationServices *generator() const { return m_generator; }
    bool isPreview() const;

    void addModule(const QString &id);
    // Each id once, in ascending string order.
    QStringList requiredModules() const;

    bool isSearchIndexRequested() const;
    void setSearchIndexRequested(bool requested);

    // True the first time the text is asked about in this pass: a message that every page and
    // language writing the same component would give is given once.
    bool isFirstReport(const QString &text);

    // The HTML file of a written page in each language (an empty name when the page is listed
    // nowhere: a master, a page under construction), kept by the pass so that the site-wide
    // files listing pages need not hold every page in memory. False for a page not noted.
    // Files holds each language followed by its file: a large site notes some hundred thousand
    // pages, each with a list of one block where a map took several, and the file alone when the
    // page is written in no language of its own.
    void notePageHtmlFiles(const QString &page, const QStringList &files);
    bool pageHtmlFile(const QString &page, const QString &language, QString &file) const;
    // Lets go of the notes once the files listing pages are written: a large site's would lie
    // beside the pictures and the scan of the work folder to the pass's end.
    void forgetPageHtmlFiles();

    // The include tag of one of the application's site files, kept by the pass once found: the
    // site files do not change while pages are written, and every page includes the same ones.
    bool siteFileTag(const QString &name, QString *tag) const;
    void noteSiteFileTag(const QString &name, const QString &tag);

    // The length of the longest page text written so far: room for the next page's text taken
    // at once, not grown a piece at a time.
    qsizetype pageSizeHint() const { return m_pageSizeHint.load(std::memory_order_relaxed); }
    void notePageSize(qsizetype size);
    // The pass's page files, written one at a time.
    PageFileQueue *pageFileQueue() { return &m_pageFiles; }

    // Lets pages reuse the HTML of the components they show of another page: only for a pass,
    // during which no page changes. Null until then.
    void reuseSharedComponentHtml();
    SharedComponentHtml *sharedComponentHtml() const { return m_sharedComponents.get(); }

private:
    std::atomic<qsizetype> m_pageSizeHint{0};
    // Pages of one pass are written on several threads at once. The modules and the site files'
    // tags, asked for by every page and nearly always known already, have locks of their own
    // that many readers hold at once. The standard library's locks, which the thread checker
    // follows: it does not see inside Qt's.
    mutable std::mutex m_mutex;
    mutable std::shared_mutex m_modulesLock;
    mutable std::shared_mutex m_siteFileTagsLock;
    bool m_searchIndexRequested = false;
    GenerationServices *m_generator;
    QMap<QString, bool> m_modules;
    QSet<QString> m_reports;
    QHash<QString, QStringList> m_pageHtmlFiles;
    QHash<QString, QString> m_pageHtmlFile;
    QHash<QString, QString> m_siteFileTags;
    WebProject *m_project;
    PageFileQueue m_pageFiles;
    std::unique_ptr<SharedComponentHtml> m_sharedComponents;
};
