#include "components/button/TlvxDataAnchor.h"

#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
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
    if (!m_anchorName.isEmpty())
        html += QStringLiteral("<a name=\"anchor-") + HtmlUtil::toHtmlEntities(m_anchorName)
                + QStringLiteral("\">&nbsp;</a>");
    return html + QStringLiteral("</div>");
}

void TlvxDataAnchor::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
