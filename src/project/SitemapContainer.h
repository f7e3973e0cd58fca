#pragma once

#include "project/SynchronizedContainer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class WebPageData;

// The sitemap of the published site: the pages that internal links reach and that search
// engines may list, with the site's public address. Refreshed when pages change; the generation
// writes "sitemap.xml", or one "sitemap_<language>.xml" per language on a multi-domain site.
class SitemapContainer : public SynchronizedContainer
{
public:
    static inline const QString sitemapFileName = QStringLiteral("sitemap.xml");
    static inline const QString multidomainPrefix = QStringLiteral("http://$VQ_MULTILANG_DOMAIN$/");

    SitemapContainer();

    void xmlSerialize(XmlMappingContext *ctx) override;
    int currentVersion() const override { return 5; }
    // Written only through the sitemap step of publish.
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return false; }
    // The sitemap step of a generation, when the site enables it.
    void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) override;

    QStringList pages() const { return m_pages; }
    QString base() const { return m_base; }
    // Set on every save of the site; does not mark the sitemap modified.
    void setBase(const QString &base) { m_base = base; }

    // Same base and same set of pages, in any order.
    bool operator==(const SitemapContainer &other) const;
    bool operator!=(const SitemapContainer &other) const { return !(*this == other); }
    // Takes the pages and the base.
    void assignPages(const SitemapContainer &other);

    // The linked pages that are no template and not ignored, under construction or protected
    // (WebProject::sitemapPages).
    void setPages(const QStringList &pages) { m_pages = pages; }
    // Takes the copy of each page's name that the sorted names hold: a large site's pages
    // folder is listed as it opens, and held each page's name twice from then on.
    void sharePageNames(const QStringList &sortedNames);
    // Writes one sitemap of the languages at path (whole or not at all); false when it could not
    // be written.
    bool writeSitemap(const QStringList &languages, WebProject *project,
                      GlobalHTMLGenerationContext *ctx, const QString &path) const;
    // The same for every language of the site (one empty language without a language list).
    bool writeSitemap(WebProject *project, GlobalHTMLGenerationContext *ctx,
                      const QString &path) const;
    static QString urlEntry(const QString &prefix, GlobalHTMLGenerationContext *ctx,
                            const QString &language, const WebPageData *page);
    // The entry of an HTML file; none for an empty name.
    static QString fileEntry(const QString &prefix, const QString &htmlFile);
    // ISO 8601 to the second followed by "+00:00".
    static QString dateText(const QDateTime &dateTime);
    // A page file name as a URL path: UTF-8 percent-encoded, "/" and unreserved characters kept.
    static QString encodedPageName(const QString &name);

private:
    QStringList m_pages;
    QString m_base;
};
