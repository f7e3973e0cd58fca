#pragma once

#include <QStringList>

// What writing one page asked of a generation pass: the page files it read (the page, its
// master, its footers and any page a component shows), the pages it links to (whose custom
// names alone count), the script modules and the search index
// it required, the files it registered as part of the site, the names it checked in the
// synchronisation state and the HTML files it claimed. A later pass that finds every one of those
// page files unchanged repeats these requests instead of reading and writing the page again.
// A record is filled on the thread that writes its page.
struct PageBuildRecord
{
    QStringList pagesRead;
    QStringList linksRead;
    QStringList modules;
    bool searchIndex = false;
    QStringList files;
    QStringList elements;
    QStringList claims;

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
