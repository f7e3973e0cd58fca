#pragma once

#include "project/BackgroundProperties.h"
#include "project/ResourceOperationTarget.h"
#include "project/WysiwygDataGeneric.h"

#include <QRect>
#include <QString>
#include <QStringList>

class HTMLElementTemplateContext;
class HyperLink;
class PageHTMLGenerationContext;
class WebPageData;
class XmlElement;

// The base of every concrete component data class: the component's unique id (also its HTML
// id), the languages it is hidden in, its background box, the page that holds it, the CSS of
// its position, size and background, and the default steps of its page output. Every new
// object gets a new id; an object read without a valid one gets one from its place in its file.

class TlvxDataGeneric : public WysiwygDataGeneric, public ResourceOperationTarget
{
public:
    TlvxDataGeneric();

    void xmlSerialize(XmlMappingContext *ctx) override;
    void copy(const WysiwygDataGeneric &other) override;
    // A new id; the component leaves its layer.
    void renewIdentity() override;
    bool adoptAfterPaste(const WysiwygClipboardItem &source,
                         const WysiwygClipboardItem &target) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;

    // Hands the operation to the background image (components that draw it) and the language
    // items; classes add their own references and links after calling this.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    // Called on every component of a page after the site or page properties changed.
    virtual void refreshData();
    virtual bool blocksRotation() const;
    virtual bool hasContent() const;
    virtual bool hasBackground() const;
    // The component's HTML with its position markers; empty in the base.
    virtual QString componentHtml(HTMLElementTemplateContext *ctx);
    virtual void writeIntoPage(PageHTMLGenerationContext *ctx, int z);
    // The component's own link, which the pages' required scripts and the link sheet follow;
    // null for components without one.
    virtual HyperLink *componentLink();
    // Whether a click opens the component's picture in the lightbox.
    virtual bool usesLightbox() const;

    QString unid() const { return m_unid; }
    // True for an id of the form this program makes: digits and lower-case letters.
    static bool isValidUnid(const QString &unid);
    void newUnid();
    // The id of a component read without a valid one, from its place and content in its file.
    static QString storedPlaceUnid(const XmlElement &element);
    // An id of the form this program makes, the same for the same source text: for what a
    // reading must name alike every time.
    static QString derivedUnid(const QByteArray &source);
    // Taken as it is: only reading renews an id of another form, so writers still check it.
    void setUnid(const QString &unid) { m_unid = unid; }
    QString htmlElementId() const { return QStringLiteral("vq-id-") + m_unid; }
    QStringList hiddenLanguages() const { return m_hiddenLangs; }
    void setHiddenLanguages(const QStringList &codes) { m_hiddenLangs = codes; }
    bool textVector() const { return m_textVector; }
    void setTextVector(bool on) { m_textVector = on; }
    bool isTemplateElement() const { return m_templateElement; }
    void setTemplateElement(bool on) { m_templateElement = on; }
    BackgroundProperties &background() { return m_background; }
    const BackgroundProperties &background() const { return m_background; }

    QString positionStyle(HTMLElementTemplateContext *ctx, int z) const;
    QString positionSizeStyle(HTMLElementTemplateContext *ctx, int z) const;
    QString backgroundStyle(HTMLElementTemplateContext *ctx) const;
    // Inside the border and the rounded corners, in the component's own coordinates (right and
    // bottom inclusive).
    QRect innerRect() const;
    QRect geometryRect() const;
    QRect rotatedBoundingRect() const;

    bool isVisibleInLanguage(const WebPageData *page, const QString &code) const;
    void setOwnerPage(const WebPageData *page);
    QString getOwnerPageName() const { return m_ownerPageName; }
    bool fontGlyphIndexationEnabled() const { return true; }

protected:
    // The page writers' last step: the component's HTML for the page, its position markers
    // resolved with the page's z-index, appended to the page.
    void appendComponentHtml(PageHTMLGenerationContext *ctx, int z);

private:
    BackgroundProperties m_background;
    QStringList m_hiddenLangs;
    QString m_unid;
    bool m_textVector = false;
    bool m_templateElement = false;
    QString m_ownerPageName;
};
