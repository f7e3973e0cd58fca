/*
 * Keeps the name of an anchor and turns it into an element that links can target. componentHtml
 * builds a positioned div and places the named a element inside it, while writeIntoPage asks for
 * that markup only when the page collects output. The name is the one field mapped to XML here.
 */
#include "components/button/TlvxDataAnchor.h"

#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"

TlvxDataAnchor::TlvxDataAnchor()
{
    setSize(QSize(100, 30));
}

void TlvxDataAnchor::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataAnchor::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataAnchor::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("anchor_name"), m_anchorName);
}

bool TlvxDataAnchor::hasContent() const
{
    return !m_anchorName.isEmpty();
}

QString TlvxDataAnchor::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    QString html = QStringLiteral("<div class=\"vq-comp\" style=\"")
                   + positionSizeStyle(ctx, geometry().z()) + QStringLiteral("\">");
    // The page's own top anchor, or an earlier anchor of the same name, stands for a second one.
    const QString id = HyperLink::anchorPrefix() + m_anchorName;
    PageHTMLGenerationContext *page = ctx->pageContext();
    // The empty test comes first, so a nameless anchor claims no id. Without a page the id is
    // written unchecked; on a page a refused claim leaves the div empty.
    if (!m_anchorName.isEmpty() && (!page || page->claimElementId(id)))
        html += QStringLiteral("<a id=\"") + HtmlUtil::toHtmlEntities(id)
                + QStringLiteral("\">&nbsp;</a>");
    return html + QStringLiteral("</div>");
}

void TlvxDataAnchor::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
