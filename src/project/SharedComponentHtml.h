#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <shared_mutex>

class PageHTMLGenerationContext;
class TlvxDataGeneric;

// The HTML of the components that pages show of another page, their master's and their footer's,
// written once a pass for each way a page shows it and appended again to every page that shows it
// the same way. A writing is kept only when it read nothing of the page it was written for (its
// name, its context) and asked nothing of the pass but the pages it read and linked to: those
// names, and the CSS it added to the page head, go with it to every page it is appended to.
class SharedComponentHtml
{
public:
    SharedComponentHtml() = default;
    SharedComponentHtml(const SharedComponentHtml &) = delete;
    SharedComponentHtml &operator=(const SharedComponentHtml &) = delete;

    // Appends data's HTML with its markers resolved for z, its z-index, to the page of ctx, as
    // writing it afresh would, with the same CSS and the same names recorded for the page.
    void append(TlvxDataGeneric *data, PageHTMLGenerationContext *ctx, int z);

private:
    struct Key
    {
        const TlvxDataGeneric *data;
        QString page;
        QString unid;
        QString language;
        QString urlLanguage;
        QString siteLanguage;
        QPoint offset;
        int z;
        bool operator==(const Key &other) const;
    };
    friend size_t qHash(const Key &key, size_t seed);
    struct Written
    {
        QString html;
        QString css;
        QStringList pagesRead;
        QStringList linksRead;
    };

    std::shared_mutex m_lock;
    QHash<Key, Written> m_written;
    // Characters kept: a site whose pages set a footer at many heights would keep a writing for
    // each; past the budget the writings are no longer kept.
    qsizetype m_size = 0;
};
