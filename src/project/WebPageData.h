#pragma once

#include "core/xml/StoredDateTime.h"
#include "project/FileResourceReference.h"
#include "project/LanguageDependantDataHolder.h"
#include "project/LayerContainer.h"
#include "project/LayoutRuleSettings.h"
#include "project/MultilanguageSupport.h"
#include "project/PageBkProperties.h"
#include "project/PageSearchIndex.h"
#include "project/ResourceOperationTarget.h"
#include "project/WebFontUsageList.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class PageHTMLGenerationContext;
class TlvxDataGeneric;
class VirtualFileRecord;
class WebProject;

// One page or template of a site as held in memory and stored in its page file in
// "web_pages/"; the file name (".wpml" page, ".wtml" template) identifies it everywhere. Owns its
// component data objects; reaches the site through its project.
class WebPageData : public LanguageDependantDataHolder, public ResourceOperationTarget
{
public:
    static constexpr double currentVersion = 4.1;

    WebPageData(WebProject *project, const QString &fileName);
    ~WebPageData() override;
    WebPageData(const WebPageData &) = delete;
    WebPageData &operator=(const WebPageData &) = delete;

    QString xmlTagName() const override { return QStringLiteral("web_page"); }
    void xmlSerialize(XmlMappingContext *ctx) override;
    const char *itemClassName() const override { return "LanguageDependantDataPage"; }
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QString fileName() const { return m_fileName; }
    QString filePath() const;
    // Reads the page file (an empty path: the page's own file).
    bool load(const QString &path = QString(), QString *errorText = nullptr);
    // Reads only the page's own settings and fonts from its file, as load() reads them, without
    // its components and search index: what the page's summary holds. Such a page is only
    // looked at and let go, never written or generated.
    bool loadSettings(QString *errorText = nullptr);
    // Updates the image referential and the font and search indexes, then writes the file.
    bool save(QString *errorText = nullptr);
    // Removes the page's snapshots, then its file.
    bool removeFiles();
    static bool isTemplateName(const QString &fileName);
    // The display name a page file holds, read without reading the page; the file's name
    // without extension when it holds none.
    static QString storedVirtualName(const QString &path);
    // The web-font families a page file holds, read without reading the page; none when the
    // file does not read.
    static std::optional<QStringList> storedFontFamilies(const QString &path);
    bool isTemplate() const { return isTemplateName(m_fileName); }
    VirtualFileRecord virtualFile() const;

    WebProject *project() const;
    bool hasTemplate() const { return m_bkProperties.hasTemplate(); }
    WebPageData *templatePage() const;
    WebPageData *footerPage() const;

    PageBkProperties &pageProperties() { return m_bkProperties; }
    void setPageProperties(const PageBkProperties &properties) { m_bkProperties = properties; }
    QString customPageName() const { return m_bkProperties.customPageName(); }
    // The published HTML file name of the page for a language (WebProject::pageHtmlFileName).
    QString htmlFileName(const QString &language, bool keepLanguageSuffix) const;
    MultilanguageSupport &multilanguageSupport() { return m_multilanguage; }
    const MultilanguageSupport &multilanguageSupport() const { return m_multilanguage; }
    void setMultilanguageSupport(const MultilanguageSupport &support);
    bool isMultilanguage() const;
    // The code under which the page's components keep the texts shown in a language: the
    // language itself on a multi-language page, the empty code on any other. Editor and
    // generation both go through it, so what one writes is what the other reads.
    QString componentLanguage(const QString &language) const;
    // On a page that is not multi-language, the components whose texts were stored under the
    // site's default language (by earlier versions, and by the conversion of older pages) keep
    // them under the empty code, where editor and generation look.
    void adoptDefaultLanguageTexts();
    bool isProtected() const;
    bool protectedPageFlag() const { return m_protectedPage; }
    void setProtected(bool on) { m_protectedPage = on; }
    bool isUnderConstruction() const { return m_underConstruction; }
    // The flag, except while the context's pass builds the local preview.
    bool isUnderConstruction(const PageHTMLGenerationContext *ctx) const;
    void setUnderConstruction(bool on) { m_underConstruction = on; }
    bool isIgnoredBySitemap() const { return m_ignoredBySitemap; }
    void setIgnoredBySitemap(bool on) { m_ignoredBySitemap = on; }
    double version() const { return m_version; }
    QString alternativeLanguage(const QString &language) const;
    // The language whose component texts the page shows in a language: the alternative
    // language of a multi-language page's item, else the language itself.
    QString dataLanguage(const QString &language) const { return alternativeLanguage(language); }
    // The template page's properties when the page has a template that loads, else its own.
    PageBkProperties &effectivePageProperties();
    QDateTime timeModification() const { return m_timeModification.value(); }
    QString virtualName() const { return m_virtualName; }
    void setVirtualName(const QString &name) { m_virtualName = name; }
    FileResourceReference &pageStamp() { return m_synchroDhtmlPage; }
    const WebFontUsageList &fontGlyphs() const { return m_fontsGlyphs; }
    const PageSearchIndex &searchIndex() const { return m_searchIndex; }
    LayerContainer &layerContainer() { return m_layerContainer; }
    LayoutRuleSettings &layoutRuleSettings() { return m_layoutRuleSettings; }

    QList<XmlMapping *> &components() { return m_components; }
    // The component data objects of a list, in list order.
    static QList<TlvxDataGeneric *> componentData(const QList<XmlMapping *> &components);
    bool hasComponentOfClass(const char *className) const;
    TlvxDataGeneric *componentByUnid(const QString &id) const;
    // New ids and no layer for every component: the page is a copy of another.
    void renewComponentIdentities();
    // Lets every component react to a change of the site or page properties.
    void notifyComponentsModified();
    // Whether the component shows on the page in the language: not on a hidden layer, and not
    // hidden in that language of a multi-language page.
    static bool isComponentVisible(const TlvxDataGeneric *data, WebPageData *page,
                                   PageHTMLGenerationContext *ctx, const QString &language);
    // Marks the components of the template and footer pages that a generation of this page
    // writes along with its own.
    void markTemplateComponents();

    // A component written into a generated page, and whether it belongs to the template band.
    struct PublishedComponent
    {
        TlvxDataGeneric *data = nullptr;
        bool master = false;
    };

    // Writes the page's HTML file for the context's language when the page changed since the
    // last publication; an unchanged page still publishes its images and declares its modules.
    virtual void buildHtmlPage(PageHTMLGenerationContext *ctx, bool *unchanged = nullptr);
    void writeHtmlDocument(PageHTMLGenerationContext *ctx);
    void writeTitleAndMetas(PageHTMLGenerationContext *ctx);
    // The shown components of the page, then those of its template, for the context's language.
    QList<PublishedComponent> collectPublishedComponents(PageHTMLGenerationContext *ctx);
    // Writes the published components in their stacking bands above zBase; with output, unites
    // their bounds into bounds when given.
    void writeComponents(PageHTMLGenerationContext *ctx, int zBase, QRect *bounds = nullptr);
    // How far the written components reach, the footer pages' content added below.
    QRect contentBounds(PageHTMLGenerationContext *ctx);
    static void appendLine(PageHTMLGenerationContext *ctx, const QString &text);

    // Puts newObject (may be null) in place of oldObject and deletes oldObject.
    static void replaceComponent(QList<XmlMapping *> &list, XmlMapping *oldObject,
                                 XmlMapping *newObject);
    // Elements of component classes this program does not know, kept as read.
    QStringList unknownComponents() const;
    // The class names of those elements, each once, in the order of the page.
    QStringList unknownComponentClasses() const;

    void markModified();
    void collectRequiredFiles(QStringList *files = nullptr);
    bool requiresFile(const QString &name) const { return m_requiredFiles.contains(name); }
    QStringList requiredFiles() const { return m_requiredFiles; }
    void updateFontGlyphs();
    void updateSearchIndex();
    // Replaces the objects of older component classes in the page's list, or in a given list of
    // objects about to join the page, by objects of the current classes (converting a result of
    // an older class again); older objects without a conversion leave the list, and the page's
    // own list keeps those whose successor class is missing as unknown elements.
    void migrateComponents();
    // Whether reading the page converted components of older classes, whose pictures have no
    // published names until the page is written or named (ImageReferential::updatePage).
    bool convertedOnReading() const { return m_convertedOnReading; }
    // The pass (PassPageFiles::serial) in which a walk from this page, through its master and
    // footers, found every picture of the library named; 0 for none. Several threads reading
    // pages built on it ask at once.
    quint64 picturesNamedInPass() const { return m_picturesNamedInPass.load(); }
    void setPicturesNamedInPass(quint64 pass) { m_picturesNamedInPass.store(pass); }
    void migrateComponents(QList<XmlMapping *> &components);
    bool referencesResource(int kind, const QString &name);

    static QString snapshotName(const QString &pageFileName);
    QString snapshotFileName();
    void refreshCompositeSnapshot(bool force);
    void removeSnapshots();

private:
    // A component element of a class this program does not know, and the number of known
    // components that came before it in the file: it is written back in the same place.
    struct UnknownComponent
    {
        qsizetype position = 0;
        QString element;
    };

    // The footer page the properties name, unless it is this page, its template or a page the
    // document already holds; marks it visited.
    WebPageData *documentFooter(const PageBkProperties &properties,
                                QSet<const WebPageData *> &visited);
    void writeHtmlDocument(PageHTMLGenerationContext *ctx, QSet<const WebPageData *> &visited);
    QRect contentBounds(PageHTMLGenerationContext *ctx, QSet<const WebPageData *> &visited);
    // The same, from the page's published components already collected.
    QRect contentBounds(PageHTMLGenerationContext *ctx, const QList<PublishedComponent> &published,
                        QSet<const WebPageData *> &visited);
    void writeComponents(PageHTMLGenerationContext *ctx, const QList<PublishedComponent> &list,
                         int zBase, QRect *bounds);
    WebPageData *relatedPage(const QString &name) const;
    QString compositeSnapshotName(WebPageData *templatePage);
    void writeComponents(XmlMappingContext *ctx);
    void readUnknownComponents(XmlMappingContext *ctx);
    // Keeps unknown elements after the component at position in place when it leaves the list.
    void forgetComponentPosition(qsizetype position);
    void takeVerbatimComponents(const QString &path);
    // Removes the snapshot files whose names begin with prefix and end as pattern says.
    void removeSnapshotFiles(const QString &pattern) const;

    QString m_fileName;
    QPointer<WebProject> m_project;
    QStringList m_requiredFiles;

    FileResourceReference m_synchroDhtmlPage;
    PageBkProperties m_bkProperties;
    MultilanguageSupport m_multilanguage;
    bool m_protectedPage = false;
    WebFontUsageList m_fontsGlyphs;
    PageSearchIndex m_searchIndex;
    StoredDateTime m_timeModification;
    QString m_virtualName;
    LayerContainer m_layerContainer;
    bool m_underConstruction = false;
    bool m_ignoredBySitemap = false;
    double m_version = currentVersion;
    QList<XmlMapping *> m_components;
    QList<UnknownComponent> m_unknownComponents;
    bool m_convertedOnReading = false;
    std::atomic<quint64> m_picturesNamedInPass{0};
    // Read by loadSettings(): the components and the search index are left out.
    bool m_settingsOnly = false;
    LayoutRuleSettings m_layoutRuleSettings;
};
