#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <shared_mutex>

class WebProject;

// The custom names of the pages a generation pass links to, each found once a pass: every page's
// menu and buttons link to the same few pages, and finding a name otherwise takes the lock of the
// site's pages and a look at the linked page's file at every link. Owned by the pass and shared
// by its writer threads, each making it current while it writes a page. A pass writes the site
// as it was when the pass began, so a name found holds until the pass ends.
class LinkedPageNameMemo
{
public:
    explicit LinkedPageNameMemo(const WebProject *project);

    // The custom name kept for that page of that site; none when none is kept.
    std::optional<QString> find(const WebProject *project, const QString &pageName) const;
    void keep(const WebProject *project, const QString &pageName, const QString &customName);

    // The memo of the calling thread; null when none is current.
    static LinkedPageNameMemo *current();

    // Makes a memo the calling thread's for its lifetime, then restores the one before.
    class Scope
    {
    public:
        explicit Scope(LinkedPageNameMemo *memo);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        LinkedPageNameMemo *m_previous;
    };

private:
    const WebProject *m_project;
    mutable std::shared_mutex m_mutex;
    QHash<QString, QString> m_customNames;
};
