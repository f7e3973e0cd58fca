#pragma once

#include "core/xml/XmlMapping.h"
#include "project/BackgroundProperties.h"
#include "project/ComponentIdeSettings.h"
#include "project/LanguageDependantDataList.h"
#include "project/ResourceOperationTarget.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>

class LanguageDependantData;
class PageHTMLGenerationContext;
class WebPageData;

// Common base of the components of the older page format. These objects live only while such a
// page is read: the page converts each into a current component right after reading.
class WebCompData : public XmlMapping, public ResourceOperationTarget
{
public:
    WebCompData();
    ~WebCompData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The replacement of this object (a current component or another older one), or null.
    // Called while its page is read, perhaps on several threads at once (a generation reads
    // pages in parallel): a conversion changes its component and page only.
    virtual XmlMapping *migrateComponent(double formatVersion);
    // The registered class of the object that migrateComponent makes (a current class, or an
    // older one converted in turn); empty for an older component that has no successor.
    virtual QString conversionClassName() const { return QString(); }
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    // Registered class name of the per-language items; null without per-language data.
    virtual const char *languageDataClassName() const { return nullptr; }

    void setPage(WebPageData *page) { m_page = page; }
    WebPageData *page() const { return m_page; }
    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    QRect exclusiveRect() const { return m_rect.adjusted(0, 0, 1, 1); }
    int zIndex() const { return m_zIndex; }
    void setZIndex(int z) { m_zIndex = z; }
    QString unid() const { return m_unid; }
    void renewUnid();
    // The id of the component converted from this one: made from this object's place and
    // content in its file, so that every reading of the file converts it under the same id
    // (the window's, the site generator's, the next pass's). Empty for an object that was not
    // read; an older object made by a conversion takes it with copyBaseData.
    QString conversionUnid() const { return m_conversionUnid; }
    void touch() { m_modifiedDateTime = QDateTime::currentDateTime(); }
    QDateTime modifiedDateTime() const { return m_modifiedDateTime; }
    QStringList hiddenLanguages() const { return m_hiddenLang; }
    void setHiddenLanguages(const QStringList &codes) { m_hiddenLang = codes; }
    BackgroundProperties *background() { return &m_bgProperties; }
    void setBackground(const BackgroundProperties &bg) { m_bgProperties = bg; }
    ComponentIdeSettings &ideSettings() { return m_ideSettings; }
    const LanguageDependantDataList &languageDataList() const { return m_dataDependLang; }

    QString pageFileName() const;
    bool isOnTemplatePage() const;
    bool isOnMultilanguagePage() const;
    bool isShownInLanguage(const QString &lang) const;

    LanguageDependantData *languageData(const QString &lang, bool create, const char *className);
    // As languageData, with the empty code when the object is on no multi-language page.
    LanguageDependantData *pageLanguageData(const QString &lang, bool create,
                                            const char *className);
    void copyLanguageData(const WebCompData &other);
    void copyBaseData(const WebCompData &other);
    // When other is an object of the class Older, takes its base fields and language items and
    // returns it, so that the caller takes the fields of its own; null for any other class,
    // which the caller copies through the stored form.
    template<class Older> const Older *copyCommonFieldsFrom(const XmlMapping &other)
    {
        const auto *same = dynamic_cast<const Older *>(&other);
        if (same && same != this) {
            copyBaseData(*same);
            copyLanguageData(*same);
        }
        return same;
    }

    // How far content stays inside the border and clear of the rounded corners.
    int contentInset() const;
    QRect contentRect() const;
    // Hands the background image to the context's generation pass, when there is one.
    void publishBackgroundImage(PageHTMLGenerationContext *ctx);
    // The rectangle moved by the context's offset, and the absolute CSS position of it.
    QRect pageRect(const PageHTMLGenerationContext *ctx) const;
    QString positionCss(const PageHTMLGenerationContext *ctx) const;

    // Publishes the background image, then writes the content inside the border.
    virtual void writeHtml(PageHTMLGenerationContext *ctx);
    virtual void writeContent(PageHTMLGenerationContext *ctx, const QRect &contentRect);

protected:
    // The subclass's own keys, mapped after the common ones.
    virtual void xmlSerializeFields(XmlMappingContext *ctx) = 0;
    void xmlSerializeLanguageData(XmlMappingContext *ctx, const char *className);

private:
    QRect m_rect;
    ComponentIdeSettings m_ideSettings;
    int m_zIndex = 0;
    QString m_unid;
    QString m_conversionUnid;
    WebPageData *m_page = nullptr;
    QStringList m_hiddenLang;
    BackgroundProperties m_bgProperties;
    LanguageDependantDataList m_dataDependLang;
    QDateTime m_modifiedDateTime;
};
