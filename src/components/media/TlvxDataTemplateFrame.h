#pragma once

#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"

class WebProject;

// A rectangle of the page that shows the visible components of one of the site's templates,
// read each time the page is written, clipped to the rectangle. The link's url names the
// template.
class TlvxDataTemplateFrame : public TlvxDataGeneric
{
public:
    // Resource operations follow framed templates this many levels deep, then stop.
    static constexpr int maxOperationDepth = 3;

    TlvxDataTemplateFrame();

    QString className() const override { return QStringLiteral("TlvxDataTemplateFrame"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // Also visits the components of the framed template, so that what they use counts for the
    // framing page.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    // The HTML of the template's visible components, each at its own place; empty inside a
    // framed template.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // The clipping box at the frame's place, around the template's components.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The file name of the framed template; empty when the link names no page file.
    QString templateName() const;
    // The framed template (the project's cached page), or null.
    WebPageData *linkedPage(WebProject *project) const;

    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }

private:
    HyperLink m_link;
};
