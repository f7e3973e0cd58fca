#pragma once

#include "project/ImageReferentialEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ImageResourceReference;
class WebPageData;
class WebProject;

// The registry of the published variants of library images: references showing one image with
// equal transformations share one published name and modification id, every variant has a name
// of its own, and the pages using each image are known. Rebuilt from the pages when a site is
// opened; never stored.
class ImageReferential
{
public:
    void rebuild(WebProject *project, bool reload);
    void refreshPage(WebPageData *page);
    // refreshPage() that leaves the page as it is: a page held in memory while the index is
    // rebuilt may be read by other threads meanwhile (pages written out), and its references
    // take the ids of their variants when it is saved.
    void recordPage(WebPageData *page);
    void updatePage(WebPageData *page);
    // Forgets the page; the number of page entries removed.
    int removePage(const QString &pageName);
    // Forgets the image; every page known to the referential is added to pages.
    void removeImageKey(const QString &key, QSet<QString> *pages = nullptr);
    // Records a reference that already has its published variant.
    void refreshReference(const QString &pageName, ImageResourceReference *reference);
    // Names a reference that has no published name yet.
    void registerReference(const QString &pageName, ImageResourceReference *reference);

    QList<ImageReferentialEntry> variants(const QString &key) const { return m_images.value(key); }
    QStringList imageKeys(const QString &pageName) const { return m_pages.value(pageName); }
    bool isEmpty() const { return m_images.isEmpty() && m_pages.isEmpty(); }

private:
    void addVariant(const QString &key, const ImageReferentialEntry &entry);
    void removePageFromImage(const QString &pageName, const QString &key);
    QString makePublishedName(const QString &key, const QString &format) const;
    void addPageKey(const QString &pageName, const QString &key);

    QHash<QString, QList<ImageReferentialEntry>> m_images;
    QHash<QString, QStringList> m_pages;
    // Whether refreshReference() gives a reference the id of its variant.
    bool m_aligning = true;
};
