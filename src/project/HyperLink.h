#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>
#include <QVariant>

class GlobalHTMLGenerationContext;
class HTMLElementTemplateContext;
class PageHTMLGenerationContext;
class WebProject;

// The link value of components, menus, buttons and rich text: where a click leads and how the
// target opens.
class HyperLink : public XmlMapping
{
public:
    enum LinkType {
        NoLink = 0,
        InternalPageLink = 1,
        WebLink = 2,
        LanguageSwitchLink = 3,
        InternalFileLink = 4,
        EmailLink = 5,
        MarketCardLink = 6,
        BlogLink = 7
    };

    HyperLink() = default;
    ~HyperLink() override = default;

    bool isDefined() const;
    QString getUrl() const { return m_url.trimmed(); }
    void setUrl(const QString &url) { m_url = url; }
    void setWebUrl(const QString &url);
    void clear();

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    void setLinkType(int type);
    int opening() const { return m_opening; }
    void setOpening(int opening) { m_opening = opening; }
    bool opensInNewWindow() const { return m_opening == 1; }
    bool opensInSameWindow() const { return m_opening == 0; }
    QString anchor() const { return m_anchor; }
    void setAnchor(const QString &anchor) { m_anchor = anchor; }
    QString frameTarget() const { return m_frameTarget; }
    void setFrameTarget(const QString &target) { m_frameTarget = target; }
    // The target language that applies for the context's project; the stored one without it.
    QString targetLanguage(const HTMLElementTemplateContext *c = nullptr) const;
    void setTargetLanguage(const QString &code) { m_targetLanguage = code; }
    QString jsOnClick() const { return m_jsOnClick; }
    void setJsOnClick(const QString &script) { m_jsOnClick = script; }

    bool isInternalPageLink() const { return m_type == InternalPageLink; }
    bool isWebLink() const { return m_type == WebLink; }
    bool isLanguageSwitchLink() const { return m_type == LanguageSwitchLink; }
    bool isInternalFileLink() const { return m_type == InternalFileLink; }
    bool isEmailLink() const { return m_type == EmailLink; }
    bool isMarketCardLink() const { return m_type == MarketCardLink; }
    bool isBlogLink() const { return m_type == BlogLink; }

    static QString anchorPrefix() { return QStringLiteral("anchor-"); }
    QString targetWindow() const;
    // The stored target language when it applies in the project: empty when the site is not
    // multi-language or does not list it (compared case-insensitively); stored value without one.
    QString effectiveTargetLanguage(const WebProject *project) const;
    // The script to write into a generated page: none while the project disables it.
    QString getJsOnClick(const GlobalHTMLGenerationContext *c) const;
    // Takes the context's project, else the current one; without a project the script is kept.
    QString getJsOnClick(const HTMLElementTemplateContext *c) const;

    // The link on one line: main part, "|", then the options "win=", "lng=" and "js=", each
    // ended by "&". Rich text stores its links in this form. With a context only a target
    // language that applies in the context's project is written.
    QString toLinkString(const PageHTMLGenerationContext *c = nullptr) const;
    // Fills the link from its one-line form; fields the text does not mention keep their values.
    void fromLinkString(const QString &text);
    // The short label under which editors show the link; with shortPath a page in a folder of
    // the page tree is shown as "../" and its name.
    QString description(const WebProject *project, bool shortPath) const;

    // The address under which a generated page reaches the target; empty when there is none.
    // Paths of pages and files and the anchor are percent-encoded.
    QString webUrl(bool preview, WebProject *project, const QString &currentPageName,
                   const QString &urlLanguage) const;
    // The address for a component context, its template variables expanded.
    QString genericWebUrl(const HTMLElementTemplateContext *c) const;
    // The attribute texts of a generated anchor element; each ends with a blank.
    QString htmlHref(const HTMLElementTemplateContext *c) const;
    QString htmlOnClick(const HTMLElementTemplateContext *c) const;
    QString htmlHrefVoidClick(const HTMLElementTemplateContext *c) const;
    // The same for the address genericWebUrl gave, for a writer that needs it more than once.
    QString htmlOnClick(const HTMLElementTemplateContext *c, const QString &webUrl) const;
    QString htmlHrefVoidClick(const QString &webUrl) const;
    // The opening a element that a linked component is wrapped in: href and handler, a pointer
    // cursor, and the classes through which the shop script takes an e-shop card link.
    QString htmlOpeningTag(const HTMLElementTemplateContext *c) const;
    // The members "type", "open", "js" and "url" that site scripts read.
    QVariant toVariant(const GlobalHTMLGenerationContext *c) const;
    QVariant toVariant(const HTMLElementTemplateContext *c) const;
    QString toJson(const GlobalHTMLGenerationContext *c) const;
    QString toJson(const HTMLElementTemplateContext *c) const;
    // Whether the link designates the page and language being written.
    bool isCurrentPage(const HTMLElementTemplateContext *c) const;
    bool isCurrentPage(const PageHTMLGenerationContext *c) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    void repairWebUrl();
    // "#anchor-" and the anchor name escaped for the one-line form, or nothing without an anchor.
    QString anchorPart() const;
    QString publishedAnchorPart() const;
    // The published address of a page's HTML file with the anchor; empty without a file name.
    QString pageAddress(const QString &htmlFileName) const;
    QString jsOnClickFor(const WebProject *project) const;
    // The context's address, or none for the links that the site scripts open themselves.
    QString attributeUrl(const HTMLElementTemplateContext *c) const;
    QString attributeUrl(const QString &webUrl) const;
    QString onClickAttribute(const HTMLElementTemplateContext *c, const QString &url) const;
    QVariantMap variant(const QString &url, const QString &script) const;
    // The address toVariant() gives, for a context that is there.
    QString globalUrl(const GlobalHTMLGenerationContext *c) const;
    QString templateUrl(const HTMLElementTemplateContext *c) const;
    // The members of variant() as toJson() writes them.
    QString json(const QString &url, const QString &script) const;
    bool isCurrentPage(const QString &pageName, const QString &dataLanguage,
                       const QString &targetLanguage) const;

    int m_type = NoLink;
    QString m_url;
    int m_opening = -1;
    QString m_targetLanguage;
    QString m_anchor;
    QString m_frameTarget;
    QString m_jsOnClick;
};
