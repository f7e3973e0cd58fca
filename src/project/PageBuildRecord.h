#pragma once

#include <QStringList>

// What writing one page asked of a generation pass that a later pass repeats: the script
// modules and the search index it required, the files it registered as part of the site, the
// names it checked in the synchronisation state and the HTML files it claimed. A later pass that
// finds every page file the writing read unchanged repeats these requests instead of reading and
// writing the page again.
struct PageBuildRequests
{
    QStringList modules;
    bool searchIndex = false;
    QStringList files;
    QStringList elements;
    QStringList claims;
};

// The requests of one page's writing with the page files it read (the page, its master, its
// footers and any page a component shows), the pages it links to (whose custom names alone
// count) and the library pictures it publishes (whose files count). A record is filled on the
// thread that writes its page; what was read becomes the page's sources, so that a large site's
// kept requests do not each hold emptied lists.
struct PageBuildRecord : PageBuildRequests
{
    QStringList pagesRead;
    QStringList linksRead;
    QStringList picturesRead;

    // Adds what another record holds as if it had been recorded into this one: the pages read
    // and linked to that this one lacks, every request, and the other's search index flag.
    void add(const PageBuildRecord &other);
    void addReads(const QStringList &pages, const QStringList &links);

    // The record being filled on the calling thread; null when none is.
    static PageBuildRecord *current();

    // Makes a record the calling thread's for its lifetime, then restores the one before.
    class Scope
    {
    public:
        explicit Scope(PageBuildRecord *record);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        PageBuildRecord *m_previous;
    };
};
