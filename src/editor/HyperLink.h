#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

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
    QString targetLanguage() const { return m_targetLanguage; }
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

    // The link on one line: main part, "|", then the options "win=", "lng=" and "js=", each
    // ended by "&". Rich text stores its links in this form.
    QString toLinkString() const;
    // Fills the link from its one-line form; fields the text does not mention keep their values.
    void fromLinkString(const QString &text);
    // The short label under which editors show the link; with shortPath a page in a folder of
    // the page tree is shown as "../" and its name.
    QString description(const WebProject *project, bool shortPath) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    void repairWebUrl();
    // "#anchor-" and the anchor name, or nothing without an anchor.
    QString anchorPart() const;

    int m_type = NoLink;
    QString m_url;
    int m_opening = -1;
    QString m_targetLanguage;
    QString m_anchor;
    QString m_frameTarget;
    QString m_jsOnClick;
};
