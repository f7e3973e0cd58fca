#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class HyperLink;
class ImageReferential;
class ImageResourceReference;
class ImageResourceReferenceV2;
class MarketItemListing;
class ResourceReference;
class SearchIndexBuilder;
class SynchroModification;
class TlvxDataGeneric;
class WebFontGlyphIndex;
class WebPageData;
class WebProject;

// One pass over every resource reference, link and stamp of the site: holders hand each item
// to the matching entry point, and all the rules of what a type does live here.
class ResourceReferenceOperation
{
public:
    enum Type {
        UNDEFINED = 0,
        RETRIEVE_ALL_IMAGE_REF = 1,
        REPLACE_NAMES_RESOURCE_IMAGES = 2,
        REFRESH_REF_IMAGE_IN_REFERENTIAL = 3,
        GENERATE_ID_IMAGE_IN_REFERENTIAL = 4,
        RETRIEVE_PAGES_REFERENCING_RESOURCE = 5,
        RESET_ALL_ID_MODIFICATION = 6,
        RESET_ALL_IMAGES_ID_MODIFICATION = 7,
        RETRIEVE_ID_ARTICLE_BLOG = 8,
        RETRIEVE_ALL_INTERNAL_PAGES = 9,
        RETRIEVE_INTERNAL_FILES = 10,
        REMOVE_ALL_INTERNAL_LINKS = 11,
        REMOVE_LINK_INTERNAL_PAGES = 12,
        REMOVE_REF_LINK_INTERNAL_FILES = 13,
        REPLACE_RESOURCE_REFERENCE = 14,
        REMOVE_RESOURCE_REFERENCE = 15,
        TYPE_OP_COPY_LANG_DATAS = 16,
        OP_INDEXATION_FONT_GLYPH = 17,
        OP_LISTING_MARKETITEM = 18,
        OP_INDEXATION_SEARCH_ENGINE = 19,
        // The keys of the library pictures shown without a published name (imageKeys()).
        RETRIEVE_UNNAMED_IMAGE_REF = 20
    };

    // One place where a searched resource or link is used.
    struct Usage
    {
        QString pageName;
        QString className;
        int width = -1;
        int height = -1;
        bool noComponent = true;
    };

    ResourceReferenceOperation();
    explicit ResourceReferenceOperation(int type);
    ResourceReferenceOperation(ImageReferential *referential, int type);
    ResourceReferenceOperation(const QMap<QString, QString> *renameMap, int type);
    ~ResourceReferenceOperation();
    ResourceReferenceOperation(const ResourceReferenceOperation &) = delete;
    ResourceReferenceOperation &operator=(const ResourceReferenceOperation &) = delete;

    void initReplaceResourceReference(ResourceReference *oldReference,
                                      ResourceReference *newReference);
    void initRemoveResourceReference(ResourceReference *reference);
    void initRemoveLinkInternalPages(const QString &pageName);
    // Lists every catalogue item into listing (not owned; it must outlive the pass), with the
    // texts of languageCode on pages with several languages and of the empty code elsewhere.
    void initListingMarketItem(const QString &languageCode, MarketItemListing *listing = nullptr);
    void initCopyLangDatas(const QString &sourceCode, const QString &targetCode);
    void initIndexationFontGlyph();
    // Indexes the items of one language, or of every language for an empty code.
    void initIndexationSearchEngine(const QString &languageCode = QString());
    void initRetrieveAllInternalPages();
    void setTargetReference(ResourceReference *reference) { m_targetReference = reference; }
    // The reference searched, removed or replaced; null for none.
    const ResourceReference *targetReference() const { return m_targetReference; }
    void setTargetLink(HyperLink *link) { m_targetLink = link; }
    void setUsageDetailsWanted(bool wanted) { m_usageDetailsWanted = wanted; }

    int type() const { return m_type; }
    void stop() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    void setModified(bool modified = true) { m_modified = modified; }
    bool isModified() const { return m_modified; }
    void setProject(WebProject *project) { m_project = project; }
    WebProject *project() const { return m_project; }
    ImageReferential *referential() const { return m_referential; }
    QString currentPageName() const { return m_currentPageName; }
    void setCurrentPageName(const QString &name) { m_currentPageName = name; }
    // How many template frames enclose the components being visited.
    int nestingDepth() const { return m_nestingDepth; }
    void setNestingDepth(int depth) { m_nestingDepth = depth; }
    // Also forgets the component being visited: the page's own references come first.
    void setCurrentPage(const WebPageData *page);
    // The component whose references follow (null for none); usage records name its class and
    // size.
    void setCurrentData(const TlvxDataGeneric *data);
    // That component, not owned: language items read their component's settings through it.
    const TlvxDataGeneric *currentData() const { return m_currentData; }
    QString passPageName() const { return m_passPageName; }
    void setPassPageName(const QString &name) { m_passPageName = name; }
    QString nameArgument() const { return m_nameArgument; }
    QString secondNameArgument() const { return m_secondNameArgument; }
    QString pageItemKey() const { return m_pageItemKey; }
    MarketItemListing *marketItemListing() const { return m_marketItemListing; }
    // Whether what the operation hands out points into the pages it visits (the catalogue items
    // of a listing), so that they must stay in memory after it.
    bool holdsVisitedPages() const
    {
        return m_type == OP_LISTING_MARKETITEM && m_marketItemListing;
    }
    QMap<QString, bool> &visitedPages() { return m_visitedPages; }
    bool cachedPageResult(const QString &pageName, bool *modified) const;
    void storePageResult(const QString &pageName, bool modified);

    void processReference(ResourceReference *reference, const QString &pageName);
    void processPageReference(ResourceReference *reference, const QString &pageName);
    void processImageReference(ImageResourceReference *reference, const QString &pageName);
    // The second-generation reference keeps its published name itself: the referential passes
    // leave it alone, and a new key or a renewal gives it a new modification id at once.
    void processImageReferenceV2(ImageResourceReferenceV2 *reference, const QString &pageName);
    // True only when the link was cleared: an internal page link removed by the removal of all
    // internal links or of the links to one page, or an internal file link reset by the removal
    // of file links. Holders that store links in text rewrite the text only then.
    bool processLink(HyperLink *link, const QString &pageName);
    // Whether processLink() may act on a link: the other operations pass over every link.
    bool looksAtLinks() const;
    // Whether processLink() may change a link: the other operations only read them.
    bool changesLinks() const;
    void processUrl(QString *url, const QString &pageName);
    void processSynchroModification(SynchroModification *stamp);
    void processBlogArticleId(const QString &id);

    QStringList collectedNames() const { return m_collectedNames.keys(); }
    void addCollectedName(const QString &name);
    QStringList imageKeys() const { return m_imageKeys; }
    const QList<Usage> &usages() const { return m_usages; }
    WebFontGlyphIndex *fontGlyphIndex() const { return m_fontGlyphIndex.get(); }
    SearchIndexBuilder *searchIndexBuilder() const { return m_searchIndexBuilder.get(); }

    static QString typeName(int type);

private:
    void reset(int type);
    void collect(const QString &name);
    // The collection and the renaming of image keys, alike for both kinds of image reference;
    // false for the other types.
    bool processImageKey(ResourceReference *reference);
    bool isSearchedPageTarget(const QString &url) const;
    void renewKeepingPublication(ResourceReference *reference);

    int m_type = UNDEFINED;
    bool m_stopped = false;
    bool m_modified = false;
    WebProject *m_project = nullptr;
    QString m_currentPageName;
    int m_nestingDepth = 0;
    QString m_passPageName;
    QMap<QString, bool> m_visitedPages;
    QMap<QString, bool> m_pageResults;
    ResourceReference *m_targetReference = nullptr;
    ResourceReference *m_newReference = nullptr;
    HyperLink *m_targetLink = nullptr;
    QString m_nameArgument;
    QString m_secondNameArgument;
    QString m_pageItemKey;
    MarketItemListing *m_marketItemListing = nullptr;
    QMap<QString, bool> m_collectedNames;
    QStringList m_imageKeys;
    bool m_usageDetailsWanted = false;
    QList<Usage> m_usages;
    // What usage records take from the component being visited (not the object, which the pass
    // does not own).
    bool m_hasCurrentData = false;
    const TlvxDataGeneric *m_currentData = nullptr;
    QString m_currentDataClass;
    QSize m_currentDataSize;
    ImageReferential *m_referential = nullptr;
    const QMap<QString, QString> *m_renameMap = nullptr;
    std::unique_ptr<WebFontGlyphIndex> m_fontGlyphIndex;
    std::unique_ptr<SearchIndexBuilder> m_searchIndexBuilder;
};
