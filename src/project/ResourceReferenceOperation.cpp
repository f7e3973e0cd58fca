/*
 * Carries out one operation type on items handed in one at a time: references, links, bare
 * addresses, stamps and article ids. A constructor or init method picks the type, setCurrentPage()
 * and setCurrentData() tell where the pass stands, and the process methods switch on m_type to
 * collect, rewrite, clear or renew the item. An image reference goes through the key passes, then
 * its own cases, and falls back on processReference(), which page references share. Results build
 * up in the collected names, image keys, usages and m_modified. Setting a type drops the targets,
 * so these are set after it.
 */
#include "project/ResourceReferenceOperation.h"

#include "project/HyperLink.h"
#include "project/ImageReferential.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/ResourceReference.h"
#include "project/SearchIndexBuilder.h"
#include "project/SynchroModification.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebPageData.h"

#include <optional>

ResourceReferenceOperation::ResourceReferenceOperation()
{
    reset(UNDEFINED);
}

ResourceReferenceOperation::ResourceReferenceOperation(int type)
{
    reset(type);
}

ResourceReferenceOperation::ResourceReferenceOperation(ImageReferential *referential, int type)
{
    reset(type);
    m_referential = referential;
}

ResourceReferenceOperation::ResourceReferenceOperation(const QMap<QString, QString> *renameMap,
                                                       int type)
{
    reset(type);
    m_renameMap = renameMap;
}

ResourceReferenceOperation::~ResourceReferenceOperation() = default;

// Gives the object a type and drops the arguments held by pointer, along with the two indexes it
// owns. The modified flag, the name arguments, the page caches and the collected results are left
// alone, so an object given a second type still carries those of the first.
void ResourceReferenceOperation::reset(int type)
{
    m_type = type;
    m_stopped = false;
    m_targetReference = nullptr;
    m_newReference = nullptr;
    m_targetLink = nullptr;
    m_referential = nullptr;
    m_renameMap = nullptr;
    m_currentPageName.clear();
    m_nestingDepth = 0;
    m_project = nullptr;
    m_fontGlyphIndex.reset();
    m_searchIndexBuilder.reset();
    m_usageDetailsWanted = false;
    m_marketItemListing = nullptr;
    setCurrentData(nullptr);
}

void ResourceReferenceOperation::initReplaceResourceReference(ResourceReference *oldReference,
                                                              ResourceReference *newReference)
{
    reset(REPLACE_RESOURCE_REFERENCE);
    m_targetReference = oldReference;
    m_newReference = newReference;
}

void ResourceReferenceOperation::initRemoveResourceReference(ResourceReference *reference)
{
    reset(REMOVE_RESOURCE_REFERENCE);
    m_targetReference = reference;
}

// An empty page name removes nothing: processLink() and processUrl() skip empty addresses before
// they compare with it.
void ResourceReferenceOperation::initRemoveLinkInternalPages(const QString &pageName)
{
    reset(REMOVE_LINK_INTERNAL_PAGES);
    m_nameArgument = pageName;
}

void ResourceReferenceOperation::initListingMarketItem(const QString &languageCode,
                                                       MarketItemListing *listing)
{
    reset(OP_LISTING_MARKETITEM);
    m_nameArgument = languageCode;
    m_marketItemListing = listing;
}

// This class has no case for the type: the two codes are only held for callers to read through
// nameArgument() and secondNameArgument().
void ResourceReferenceOperation::initCopyLangDatas(const QString &sourceCode,
                                                   const QString &targetCode)
{
    reset(TYPE_OP_COPY_LANG_DATAS);
    m_nameArgument = sourceCode;
    m_secondNameArgument = targetCode;
}

void ResourceReferenceOperation::initIndexationFontGlyph()
{
    reset(OP_INDEXATION_FONT_GLYPH);
    m_fontGlyphIndex = std::make_unique<WebFontGlyphIndex>();
}

void ResourceReferenceOperation::initIndexationSearchEngine(const QString &languageCode)
{
    reset(OP_INDEXATION_SEARCH_ENGINE);
    m_nameArgument = languageCode;
    m_searchIndexBuilder = std::make_unique<SearchIndexBuilder>();
}

void ResourceReferenceOperation::initRetrieveAllInternalPages()
{
    reset(RETRIEVE_ALL_INTERNAL_PAGES);
}

// Tells an unknown page from one known as unmodified: false means no result is stored, and
// *modified is then left as it was.
bool ResourceReferenceOperation::cachedPageResult(const QString &pageName, bool *modified) const
{
    const auto found = m_pageResults.constFind(pageName);
    if (found == m_pageResults.cend())
        return false;
    *modified = found.value();
    return true;
}

void ResourceReferenceOperation::storePageResult(const QString &pageName, bool modified)
{
    // A new entry starts as false, and true sticks: storing true and then false for a page leaves
    // true, so one visit that changed it is enough.
    bool &stored = m_pageResults[pageName];
    stored = stored || modified;
}

// The map serves as a set: a name met twice is held once, and collectedNames() gives the names in
// sorted order.
void ResourceReferenceOperation::collect(const QString &name)
{
    m_collectedNames.insert(name, true);
}

// With details wanted, each call also adds a usage record, so a page that uses the resource in two
// components gives one collected name and two usages.
void ResourceReferenceOperation::addCollectedName(const QString &name)
{
    collect(name);
    if (!m_usageDetailsWanted)
        return;
    Usage usage;
    usage.pageName = name;
    if (m_hasCurrentData) {
        usage.className = m_currentDataClass;
        usage.width = m_currentDataSize.width();
        usage.height = m_currentDataSize.height();
        usage.noComponent = false;
    }
    m_usages.append(usage);
}

// A new modification id that keeps the published name: the item is generated again under the
// same name.
void ResourceReferenceOperation::renewKeepingPublication(ResourceReference *reference)
{
    // Read before the renewal calls and set back after them, so the item ends with this name
    // whatever those calls do to it.
    const QString published = reference->syncPublication();
    reference->setModified();
    reference->updateSyncModification();
    reference->setSyncPublication(published);
    m_modified = true;
}

void ResourceReferenceOperation::processReference(ResourceReference *reference,
                                                  const QString &pageName)
{
    // This renewal takes in every reference and needs no target, so it comes before the target
    // check, which would turn it away.
    if (m_type == RESET_ALL_ID_MODIFICATION) {
        renewKeepingPublication(reference);
        return;
    }
    if (!m_targetReference || m_targetReference->type() != reference->type())
        return;
    const bool sameKey = m_targetReference->key() == reference->key();
    switch (m_type) {
    case REMOVE_RESOURCE_REFERENCE:
        if (sameKey) {
            m_modified = true;
            reference->clearRef();
        }
        break;
    case REPLACE_RESOURCE_REFERENCE:
        if (m_newReference && sameKey) {
            m_modified = true;
            reference->setRef(m_newReference->key());
        }
        break;
    case RETRIEVE_PAGES_REFERENCING_RESOURCE:
        if (sameKey)
            addCollectedName(pageName);
        break;
    default:
        break;
    }
}

void ResourceReferenceOperation::processPageReference(ResourceReference *reference,
                                                      const QString &pageName)
{
    if (m_stopped)
        return;
    if (m_type == RETRIEVE_ALL_INTERNAL_PAGES) {
        // An empty key stands for the page itself: met on page a.html, it collects a.html.
        collect(reference->key().isEmpty() ? pageName : reference->key());
        return;
    }
    processReference(reference, pageName);
}

void ResourceReferenceOperation::processImageReference(ImageResourceReference *reference,
                                                       const QString &pageName)
{
    if (m_stopped || processImageKey(reference))
        return;
    switch (m_type) {
    case REFRESH_REF_IMAGE_IN_REFERENTIAL:
        if (m_referential)
            m_referential->refreshReference(pageName, reference);
        break;
    case GENERATE_ID_IMAGE_IN_REFERENTIAL:
        if (m_referential)
            m_referential->registerReference(pageName, reference);
        break;
    case RESET_ALL_IMAGES_ID_MODIFICATION:
        renewKeepingPublication(reference);
        break;
    default:
        processReference(reference, pageName);
        break;
    }
}

void ResourceReferenceOperation::processImageReferenceV2(ImageResourceReferenceV2 *reference,
                                                         const QString &pageName)
{
    if (m_stopped || processImageKey(reference))
        return;
    switch (m_type) {
    case RESET_ALL_IMAGES_ID_MODIFICATION:
        reference->setModified();
        reference->updateSyncModification();
        m_modified = true;
        break;
    case REFRESH_REF_IMAGE_IN_REFERENTIAL:
    case GENERATE_ID_IMAGE_IN_REFERENTIAL:
        break;
    default:
        processReference(reference, pageName);
        break;
    }
}

// The result tells whether the type is a key pass, not whether a key was taken: an empty or
// already listed key still gives true, and callers stop there.
bool ResourceReferenceOperation::processImageKey(ResourceReference *reference)
{
    const QString key = reference->key();
    if (m_type == RETRIEVE_ALL_IMAGE_REF) {
        if (!key.isEmpty() && !m_imageKeys.contains(key))
            m_imageKeys.append(key);
        return true;
    }
    if (m_type == RETRIEVE_UNNAMED_IMAGE_REF) {
        // Only a picture of the library is given a name by the referential.
        if (reference->type() == ResourceReference::Image && !key.isEmpty()
            && reference->syncPublication().isEmpty() && !m_imageKeys.contains(key))
            m_imageKeys.append(key);
        return true;
    }
    if (m_type == REPLACE_NAMES_RESOURCE_IMAGES) {
        // One lookup per visit: with a to b and b to c in the map, a reference to a becomes b, not
        // c. A key absent from the map stays.
        if (m_renameMap && m_renameMap->contains(key))
            reference->setRef(m_renameMap->value(key));
        return true;
    }
    return false;
}

// A page target matches the searched link, or without one the searched file reference.
bool ResourceReferenceOperation::isSearchedPageTarget(const QString &url) const
{
    // A target link decides alone: when it does not match, a target reference set as well is not
    // tried.
    if (m_targetLink)
        return m_targetLink->getUrl() == url;
    return m_targetReference && m_targetReference->isFile() && m_targetReference->key() == url;
}

// Must name every type that has a case in processLink(): a caller that asks here first would pass
// over the links of a type left out.
bool ResourceReferenceOperation::looksAtLinks() const
{
    switch (m_type) {
    case REMOVE_ALL_INTERNAL_LINKS:
    case REMOVE_LINK_INTERNAL_PAGES:
    case RETRIEVE_ALL_INTERNAL_PAGES:
    case RETRIEVE_PAGES_REFERENCING_RESOURCE:
    case REMOVE_RESOURCE_REFERENCE:
    case RETRIEVE_INTERNAL_FILES:
    case REMOVE_REF_LINK_INTERNAL_FILES:
        return true;
    default:
        return false;
    }
}

// A subset of looksAtLinks(): the retrieving types are missing because their cases in
// processLink() only collect. A new case that clears or replaces a link belongs in both lists.
bool ResourceReferenceOperation::changesLinks() const
{
    switch (m_type) {
    case REMOVE_ALL_INTERNAL_LINKS:
    case REMOVE_LINK_INTERNAL_PAGES:
    case REMOVE_RESOURCE_REFERENCE:
    case REMOVE_REF_LINK_INTERNAL_FILES:
        return true;
    default:
        return false;
    }
}

bool ResourceReferenceOperation::processLink(HyperLink *link, const QString &pageName)
{
    // Read only by the operations that look at addresses: others, such as the stock file's
    // listing, pass over every link of a site, where a trimmed copy of each address was most of
    // what its links cost them.
    std::optional<QString> address;
    // Fetches the address at the first call and keeps it, so several comparisons cost one read,
    // and a call made after link->clear() would still give the old address.
    const auto url = [&]() -> const QString & {
        if (!address)
            address = link->getUrl();
        return *address;
    };
    if (link->isInternalPageLink()) {
        switch (m_type) {
        case REMOVE_ALL_INTERNAL_LINKS:
            if (!url().isEmpty()) {
                m_modified = true;
                link->clear();
                return true;
            }
            break;
        case REMOVE_LINK_INTERNAL_PAGES:
            if (!url().isEmpty() && url() == m_nameArgument) {
                m_modified = true;
                link->clear();
                return true;
            }
            break;
        case RETRIEVE_ALL_INTERNAL_PAGES:
            if (!url().isEmpty())
                collect(url());
            break;
        case RETRIEVE_PAGES_REFERENCING_RESOURCE:
            if (isSearchedPageTarget(url()))
                addCollectedName(pageName);
            break;
        default:
            break;
        }
    } else if (link->isInternalFileLink()) {
        switch (m_type) {
        case REMOVE_RESOURCE_REFERENCE:
            if (m_targetReference && m_targetReference->key() == url()) {
                m_modified = true;
                if (!url().isEmpty())
                    link->clear();
            }
            break;
        case REMOVE_ALL_INTERNAL_LINKS:
            if (!url().isEmpty())
                link->clear();
            m_modified = true;
            break;
        case RETRIEVE_INTERNAL_FILES:
            collect(url());
            break;
        case RETRIEVE_PAGES_REFERENCING_RESOURCE:
            if (m_targetLink && m_targetLink->getUrl() == url())
                addCollectedName(pageName);
            break;
        case REMOVE_REF_LINK_INTERNAL_FILES:
            *link = HyperLink();
            m_modified = true;
            return true;
        default:
            break;
        }
    }
    // False does not prove the link untouched: the file link cases for REMOVE_RESOURCE_REFERENCE
    // and REMOVE_ALL_INTERNAL_LINKS can clear it and still end here, with the change shown in
    // m_modified.
    return false;
}

// A bare address carries no kind, so it is treated as a page address: the types that deal with
// file links alone have no case. Clearing changes the caller's string in place and leaves
// m_modified as it was.
void ResourceReferenceOperation::processUrl(QString *url, const QString &pageName)
{
    switch (m_type) {
    case REMOVE_ALL_INTERNAL_LINKS:
        url->clear();
        break;
    case REMOVE_LINK_INTERNAL_PAGES:
        if (!url->isEmpty() && *url == m_nameArgument)
            url->clear();
        break;
    case RETRIEVE_ALL_INTERNAL_PAGES:
        if (!url->isEmpty())
            collect(*url);
        break;
    case RETRIEVE_PAGES_REFERENCING_RESOURCE:
        if (isSearchedPageTarget(*url))
            addCollectedName(pageName);
        break;
    default:
        break;
    }
}

void ResourceReferenceOperation::processSynchroModification(SynchroModification *stamp)
{
    if (m_type == RESET_ALL_ID_MODIFICATION)
        stamp->touch();
}

void ResourceReferenceOperation::processBlogArticleId(const QString &id)
{
    if (m_stopped)
        return;
    if (m_type == RETRIEVE_ID_ARTICLE_BLOG)
        collect(id);
}

QString ResourceReferenceOperation::typeName(int type)
{
    // Indexed by the type's value, so the names must stand in the order of the enum, with none
    // left out; a type added there needs its name at the same place here.
    static const char *const names[] = {"UNDEFINED",
                                        "RETRIEVE_ALL_IMAGE_REF",
                                        "REPLACE_NAMES_RESOURCE_IMAGES",
                                        "REFRESH_REF_IMAGE_IN_REFERENTIAL",
                                        "GENERATE_ID_IMAGE_IN_REFERENTIAL",
                                        "RETRIEVE_PAGES_REFERENCING_RESOURCE",
                                        "RESET_ALL_ID_MODIFICATION",
                                        "RESET_ALL_IMAGES_ID_MODIFICATION",
                                        "RETRIEVE_ID_ARTICLE_BLOG",
                                        "RETRIEVE_ALL_INTERNAL_PAGES",
                                        "RETRIEVE_INTERNAL_FILES",
                                        "REMOVE_ALL_INTERNAL_LINKS",
                                        "REMOVE_LINK_INTERNAL_PAGES",
                                        "REMOVE_REF_LINK_INTERNAL_FILES",
                                        "REPLACE_RESOURCE_REFERENCE",
                                        "REMOVE_RESOURCE_REFERENCE",
                                        "TYPE_OP_COPY_LANG_DATAS",
                                        "OP_INDEXATION_FONT_GLYPH",
                                        "OP_LISTING_MARKETITEM",
                                        "OP_INDEXATION_SEARCH_ENGINE",
                                        "RETRIEVE_UNNAMED_IMAGE_REF"};
    // The upper bound comes from the array: it holds 21 names, so 20 is the last valid type, and
    // -1 or 21 gives Unknown.
    if (type < 0 || type >= int(std::size(names)))
        return QStringLiteral("Unknown");
    // Type 5 gives "5: ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE".
    return QStringLiteral("%1: ResourceReferenceOperation::").arg(type)
           + QLatin1String(names[type]);
}

void ResourceReferenceOperation::setCurrentPage(const WebPageData *page)
{
    setCurrentData(nullptr);
    m_currentPageName = page->fileName();
    // For a listing in fr the key is fr on a page with several languages and empty on another;
    // under other types the key is not touched.
    if (m_type == OP_LISTING_MARKETITEM)
        m_pageItemKey = page->multilanguageSupport().isEnabled() ? m_nameArgument : QString();
}

// Class and size are copied at once, so usage records need no access to the component later.
// m_currentData is only borrowed: call again with another component or null before this one goes.
void ResourceReferenceOperation::setCurrentData(const TlvxDataGeneric *data)
{
    m_hasCurrentData = data != nullptr;
    m_currentData = data;
    m_currentDataClass = data ? data->className() : QString();
    m_currentDataSize = data ? data->geometry().size() : QSize(-1, -1);
}
