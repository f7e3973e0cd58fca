/*
 * Keeps two maps in step: image key to published variants, and page name to the keys the page
 * uses. Pages are walked by a ResourceReferenceOperation that is handed this object and a mode.
 * refreshReference() matches a reference to a variant by published name, while registerReference()
 * matches by transformation and makes up a name when none fits. A variant lives as long as at
 * least one page shows it, unless its image is removed as a whole.
 */
#include "project/ImageReferential.h"

#include "core/util/ImageUtil.h"
#include "core/util/Util.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QRegularExpression>

void ImageReferential::rebuild(WebProject *project, bool reload)
{
    m_images.clear();
    m_pages.clear();
    // The maps are emptied before this test, so a call without reload or without a project just
    // clears the index.
    if (!reload || !project)
        return;
    const QStringList names = project->pageNames(WebProject::AllPageKinds);
    for (const QString &name : names)
        refreshPage(project->page(name, true));
}

void ImageReferential::refreshPage(WebPageData *page)
{
    if (!page)
        return;
    ResourceReferenceOperation op(this,
                                  ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL);
    page->applyResourceOperation(&op);
}

void ImageReferential::recordPage(WebPageData *page)
{
    // Only the copying of the id in refreshReference() is switched off; pages and variants are
    // recorded as usual.
    m_aligning = false;
    refreshPage(page);
    m_aligning = true;
}

void ImageReferential::updatePage(WebPageData *page)
{
    if (!page)
        return;
    // The old entries go first, otherwise images the page has dropped would still list it. The
    // refresh runs before the naming so that variants the page already has are in m_images when
    // new references look for a match or a free name.
    removePage(page->fileName());
    refreshPage(page);
    ResourceReferenceOperation op(this,
                                  ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    page->applyResourceOperation(&op);
}

int ImageReferential::removePage(const QString &pageName)
{
    // The keys are a copy, and removePageFromImage() touches m_images only. The result is 1 for a
    // known page and 0 for an unknown one.
    const QStringList keys = m_pages.value(pageName);
    for (const QString &key : keys)
        removePageFromImage(pageName, key);
    return int(m_pages.remove(pageName));
}

void ImageReferential::removeImageKey(const QString &key, QSet<QString> *pages)
{
    m_images.remove(key);
    // A page that loses its last key keeps an entry with an empty list, so isEmpty() stays false.
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (pages)
            pages->insert(it.key());
        it.value().removeAll(key);
    }
}

void ImageReferential::addPageKey(const QString &pageName, const QString &key)
{
    // Creates the page's list on first use; the check below keeps a key single when a page shows
    // the image several times.
    QStringList &keys = m_pages[pageName];
    if (!keys.contains(key))
        keys.append(key);
}

void ImageReferential::refreshReference(const QString &pageName, ImageResourceReference *reference)
{
    const QString key = reference->key();
    if (key.isEmpty())
        return;
    addPageKey(pageName, key);
    const auto found = m_images.find(key);
    if (found != m_images.end()) {
        // The recorded variant wins over the reference: if "a.png" is recorded with id "5" and a
        // reference to "a.png" carries "4", the reference is given "5". Variants without an id are
        // passed over, as they have none to give.
        for (ImageReferentialEntry &variant : found.value()) {
            if (variant.syncPublication() == reference->syncPublication()
                && !variant.syncModification().isEmpty()) {
                if (m_aligning)
                    reference->setSyncModification(variant.syncModification());
                variant.addPage(pageName);
                return;
            }
        }
        // References not yet given an id share one entry for each transformation: every page
        // saved for the first time adds such references, and one entry for each made every
        // later reference of the image look through all of them.
        if (reference->syncModification().isEmpty()) {
            for (ImageReferentialEntry &variant : found.value()) {
                if (variant.syncModification().isEmpty()
                    && variant.syncPublication() == reference->syncPublication()
                    && variant.transformation() == reference->transformation()) {
                    variant.addPage(pageName);
                    return;
                }
            }
        }
    }
    // Reached for an image not seen before, or when no recorded variant fits the reference.
    ImageReferentialEntry variant(key);
    variant.setSyncPublication(reference->syncPublication());
    variant.setSyncModification(reference->syncModification());
    variant.setTransformation(reference->transformation());
    variant.addPage(pageName);
    addVariant(key, variant);
}

void ImageReferential::registerReference(const QString &pageName, ImageResourceReference *reference)
{
    const QString key = reference->key();
    if (key.isEmpty() || !reference->syncPublication().isEmpty())
        return;
    const auto found = m_images.find(key);
    if (found != m_images.end()) {
        for (ImageReferentialEntry &variant : found.value()) {
            // refreshReference() may have recorded variants without a published name; they have
            // nothing to share and are skipped.
            if (!variant.syncPublication().isEmpty()
                && variant.transformation() == reference->transformation()) {
                reference->setSyncPublication(variant.syncPublication());
                reference->setSyncModification(variant.syncModification());
                variant.addPage(pageName);
                return;
            }
        }
    }
    const QString format = reference->publishFormat();
    // The name is set on the reference before it is copied into the variant. It counts as taken
    // only once addVariant() has put it into m_images, where makePublishedName() looks.
    reference->setSyncPublication(makePublishedName(key, format));
    ImageReferentialEntry variant(key);
    variant.setPreferedPubFormat(format);
    variant.setSyncPublication(reference->syncPublication());
    variant.setSyncModification(reference->syncModification());
    variant.setTransformation(reference->transformation());
    variant.addPage(pageName);
    addVariant(key, variant);
}

void ImageReferential::addVariant(const QString &key, const ImageReferentialEntry &entry)
{
    m_images[key].append(entry);
}

void ImageReferential::removePageFromImage(const QString &pageName, const QString &key)
{
    const auto found = m_images.find(key);
    if (found == m_images.end())
        return;
    QList<ImageReferentialEntry> &variants = found.value();
    // Runs backwards so that removeAt() does not shift variants still to be visited. A variant is
    // dropped only if this page was taken out of it and was its last.
    for (int i = int(variants.size()) - 1; i >= 0; --i) {
        if (variants[i].removePage(pageName) && variants.at(i).pageCount() == 0)
            variants.removeAt(i);
    }
    // The erase ends the life of the list that variants refers to, so it has to come last.
    if (variants.isEmpty())
        m_images.erase(found);
}

QString ImageReferential::makePublishedName(const QString &key, const QString &format) const
{
    // Names are gathered over all images, not just this key: "a/logo.png" and "b/logo.png" both
    // start from "logo" and must not end up with one name.
    QStringList used;
    for (const QList<ImageReferentialEntry> &variants : m_images) {
        for (const ImageReferentialEntry &variant : variants)
            used.append(variant.syncPublication());
    }
    // Keys come from page files and pasted components: a published name never holds a folder.
    static const QRegularExpression separator(QStringLiteral("[/\\\\]"));
    // Without a separator lastIndexOf() gives -1, and mid(0) keeps the whole key.
    const QString fileName = key.mid(key.lastIndexOf(separator) + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return Util::uniqueName(used, QString(), QString());
    // For "photos/logo.gif" the base is "logo"; a format of "PNG" supplies the suffix, while an
    // empty format keeps "gif".
    QString extension = format.isEmpty() ? QString() : ImageUtil::normalizedSuffix(format);
    if (extension.isEmpty())
        extension = fileName.mid(dot + 1);
    return Util::uniqueName(used, fileName.left(dot), QLatin1Char('.') + extension);
}
