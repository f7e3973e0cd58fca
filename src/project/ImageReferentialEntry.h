#pragma once

#include "project/ImageResourceReference.h"

#include <QSet>
#include <QStringList>

// One published variant of a library image and the pages that show it.
class ImageReferentialEntry : public ImageResourceReference
{
public:
    using ImageResourceReference::ImageResourceReference;

    // Sorted by name.
    QStringList pages() const
    {
        QStringList names(m_pages.cbegin(), m_pages.cend());
        names.sort();
        return names;
    }
    int pageCount() const { return int(m_pages.size()); }
    // A set, not a list: a site's logo or background is shown by each of its pages, and every
    // page saved looked through all of them (a 100,000-page site's first save took minutes).
    void addPage(const QString &pageName) { m_pages.insert(pageName); }
    bool removePage(const QString &pageName) { return m_pages.remove(pageName); }

private:
    QSet<QString> m_pages;
};
