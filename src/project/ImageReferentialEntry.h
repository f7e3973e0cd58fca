#pragma once

#include "project/ImageResourceReference.h"

#include <QStringList>

// One published variant of a library image and the pages that show it.
class ImageReferentialEntry : public ImageResourceReference
{
public:
    using ImageResourceReference::ImageResourceReference;

    QStringList pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    void addPage(const QString &pageName)
    {
        if (!m_pages.contains(pageName))
            m_pages.append(pageName);
    }
    bool removePage(const QString &pageName) { return m_pages.removeAll(pageName) > 0; }

private:
    QStringList m_pages;
};
