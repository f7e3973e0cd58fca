/*
 * Draws a filled box from the generic component's background and wraps it in a link when one is
 * defined. componentHtml assembles the markup in one string, with position and fill in the style
 * attribute and gradient classes in the class attribute. XML mapping, resource passes and page
 * output run the base step first and then add the zone's own part.
 */
#include "components/button/TlvxDataColorZone.h"

#include "project/HTMLElementTemplateContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"

void TlvxDataColorZone::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataColorZone::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataColorZone::xmlSerializeData(XmlMappingContext *ctx)
{
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("link"), m_link);
}

void TlvxDataColorZone::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    op->processLink(&m_link, op->currentPageName());
}

QString TlvxDataColorZone::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const BackgroundProperties &bg = background();
    const QSize size = geometry().size();
    // The one flag decides both the opening tag and the closing one, so the a element stays
    // balanced.
    const bool linked = m_link.isDefined();
    QString html = linked ? m_link.htmlOpeningTag(ctx) : QString();
    html.reserve(html.size() + 600);
    html += QLatin1StringView("<span style=\"");
    html += positionSizeStyle(ctx, geometry().z());
    html += backgroundStyle(ctx);
    html += QLatin1StringView("\" class=\"");
    // This appends to the class attribute opened just above, so it must stay between the two
    // literals.
    bg.gradient().appendGradientParamClass(html, size, bg.borderSize(),
                                           bg.borderColor().toQColor());
    html += QLatin1StringView("vq-comp \"></span>");
    if (linked)
        html += QStringLiteral("</a>");
    return html;
}

void TlvxDataColorZone::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    TlvxDataGeneric::writeIntoPage(ctx, z);
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
