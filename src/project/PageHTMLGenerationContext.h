#pragma once

#include "project/PageFileQueue.h"

#include <QMap>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

class GlobalHTMLGenerationContext;
class GenerationServices;
class SharedComponentHtml;
class TlvxDataGeneric;
class WebPageData;
class WebProject;

// The state of writing one page in one language: the languages, whether output is produced,
// the page text assembled so far and its output file, the module ids of the page, the CSS and
// style sheets that components add to the page head, and the offset of component positions.
// The page file is replaced only by a successful close; a context destroyed before it leaves
// the earlier file as it was.
class PageHTMLGenerationContext
{
public:
    PageHTMLGenerationContext(GlobalHTMLGenerationContext *global, const QString &pageName);
    ~PageHTMLGenerationContext();
    PageHTMLGenerationContext(const PageHTMLGenerationContext &) = delete;
    PageHTMLGenerationContext &operator=(const PageHTMLGenerationContext &) = delete;

    GlobalHTMLGenerationContext *global() const { return m_global; }
    GenerationServices *generator() const;
    WebProject *project() const;
    bool isPreview() const;
    QString pageName() const { return m_pageName; }

    void setLanguages(const QString &language, const QString &urlLanguage);
    QString language() const { return m_language; }
    QString urlLanguage() const { return m_urlLanguage; }
    void setSiteLanguage(const QString &language) { m_siteLanguage = language; }
    QString siteLanguage() const { return m_siteLanguage; }
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }
    bool isOutputEnabled() const { return m_outputEnabled; }
    void setOffset(const QPoint &offset) { m_offset = offset; }
    QPoint offset() const { return m_offset; }
    void setProtected(bool on) { m_protectedPage = on; }
    bool isProtected() const { return m_protectedPage; }
    // 1 until the page document starts its head scripts, then 0.
    void setStage(int stage) { m_stage = stage; }
    int stage() const { return m_stage; }

    // Names the output file; with output enabled, makes its folders and opens a temporary file
    // beside it. False when output is disabled or the file cannot be created.
    bool open(const QString &path);
    // Writes the text assembled so far, without any file opened for it, to path as close()
    // writes it; false, with the reason in errorString(), when it cannot be written whole.
    bool writeTo(const QString &path);
    // Writes the text the same way, now or, while another thread of the pass writes a page file,
    // by that thread; failed is told the reason, on the thread that wrote it, when it could not
    // be written whole.
    void writeLater(const QString &path, PageFileQueue::Failure failed);
    QString fileName() const { return m_fileName; }
    void append(const QString &text);
    // Appends a component's HTML with its position markers resolved for a page, z its z-index.
    void appendComponent(QStringView html, int z);
    // Where the HTML of a component of the named page is kept for the other pages that show it;
    // null when it is not kept: for the page's own components, or when output is disabled.
    SharedComponentHtml *sharedComponentHtml(const QString &ownerPage) const;
    // Keeps the place of a part of the page known only later (what the components add to the
    // head) and returns its number for fillPart; -1 when output is disabled. A part is text of the
    // writer's own: it is never looked for in the page, so no text of the site can stand for it.
    int appendPart();
    void fillPart(int part, const QString &text);
    // Appends the text that dates the writing, the one part of the page left out of digest().
    void appendStamp(const QString &text);
    // A digest of the page text with its parts in place, but for its stamp: the same for two
    // writings of the same page, whenever they ran.
    QByteArray digest() const;
    // The page text, with its parts in place.
    QString output() const;
    // Writes the page text as UTF-8 with CR LF line ends and replaces the file with it. True when
    // nothing was to be written (the file was never opened) or the file was written whole.
    bool close();
    QString errorString() const { return m_errorString; }

    // True the first time the page claims an element id: an id written twice is not valid, and
    // a link to it would find only the first.
    bool claimElementId(const QString &id);

    void addModule(const QString &id);
    void addNonEmptyModule(const QString &id);
    bool hasModule(const QString &id) const { return m_modules.contains(id); }
    QStringList modules() const { return m_modules.keys(); }
    void addComponentModules(TlvxDataGeneric *data);

    QString css() const { return m_css; }
    void addCss(const QString &css) { m_css += css; }
    QStringList cssFiles() const { return m_cssFiles; }
    void addCssFile(const QString &file) { m_cssFiles.append(file); }
    // Markup of the drop-down menus, written into the page's menu layer.
    QString menuMarkup() const { return m_menuMarkup; }
    void appendMenuMarkup(const QString &markup) { m_menuMarkup += markup; }

    // Sequence number of the next image this page publishes; the page's images are numbered
    // from 0 in the order they are published.
    int imageIndex() const { return m_imageIndex; }
    int takeImageIndex() { return m_imageIndex++; }

private:
    // The page text, room for a page as long as the longest of the pass taken before its first
    // piece: grown piece by piece, it was moved again and again as it grew.
    QString &textToAppendTo();
    // The page text with its parts in place, as UTF-8 with CR LF line ends.
    QByteArray fileBytes() const;
    // Lets the pass know the length of this page's text, as room for the next ones.
    void noteSize() const;

    QString m_pageName;
    QString m_language;
    QString m_urlLanguage;
    QString m_siteLanguage;
    bool m_outputEnabled = true;
    QPoint m_offset{0, 0};
    QString m_fileName;
    PageFile m_file;
    QString m_errorString;
    GlobalHTMLGenerationContext *m_global;
    QString m_output;
    struct Part
    {
        qsizetype at;
        QString text;
    };
    QList<Part> m_parts;
    int m_stampPart = -1;
    bool m_protectedPage = false;
    QMap<QString, bool> m_modules;
    QSet<QString> m_elementIds;
    QString m_css;
    QStringList m_cssFiles;
    QString m_menuMarkup;
    int m_stage = 1;
    int m_imageIndex = 0;
};

// The pages that one page's writing found by name (its master, its footers), kept on the thread
// that writes it: they are asked for many times a page, each time under the lock of the site's
// pages, which the threads writing pages then wait for. A page found stays alive until the
// writing ends: the pass deletes a page it takes out of the site's cache only once the writings
// begun before are over. Current on the thread that makes it, for its lifetime.
class RelatedPageMemo
{
public:
    RelatedPageMemo();
    ~RelatedPageMemo();
    RelatedPageMemo(const RelatedPageMemo &) = delete;
    RelatedPageMemo &operator=(const RelatedPageMemo &) = delete;

    // The memo of the calling thread; null when none is current.
    static RelatedPageMemo *current();
    // The page kept under that name of that site; null when none is.
    WebPageData *find(const WebProject *project, const QString &name) const;
    void keep(const WebProject *project, const QString &name, WebPageData *page);

private:
    struct Found
    {
        const WebProject *project;
        QString name;
        WebPageData *page;
    };
    QList<Found> m_found;
    RelatedPageMemo *m_previous;
};
