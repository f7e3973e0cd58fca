/*
 * Builds the page HTML of a block whose differences from its siblings come from a Family table.
 * componentHtml settles the cases in order: no output, the placeholder picture, or a hidden
 * container with a script that attaches the renderer's address to it. Copying between blocks of
 * one class leaves the Family untouched.
 */
#include "shop/prestashop/blocks/PrestaShopServiceBlockData.h"

#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopBlockHtml.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

// Only a reference is kept, so the Family must outlive the block.
PrestaShopServiceBlockData::PrestaShopServiceBlockData(const Family &family)
    : m_family(family)
{
    geometry().setSize(QSize(100, 30));
}

void PrestaShopServiceBlockData::copyFrom(const XmlMapping &other)
{
    const auto *block = dynamic_cast<const PrestaShopServiceBlockData *>(&other);
    // The cast accepts every block of the family; comparing class names keeps a cart's data from
    // being assigned to an account block.
    if (block && block->className() == className()) {
        // The reference member rules out a generated assignment operator for this class, so just
        // the base part is assigned.
        if (block != this)
            TlvxDataGeneric::operator=(*block);
        return;
    }
    XmlMapping::copyFrom(other);
}

void PrestaShopServiceBlockData::copy(const WysiwygDataGeneric &other)
{
    if (other.className() == className())
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void PrestaShopServiceBlockData::xmlSerializeData(XmlMappingContext *)
{}

QString PrestaShopServiceBlockData::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx || PrestaShopBlockHtml::leftOutOfPublishedPage(ctx, false))
        return QString();
    if (writesPlaceholder(ctx))
        return PrestaShopBlockHtml::placeholder(
            *this, ctx, QLatin1String(m_family.placeholderPrefix), m_family.painterKind);

    const WebProject *project = ctx->project();
    const PrestaShopSynchronizer *synchronizer
        = project ? project->prestaShopSynchronizer() : nullptr;
    const QString url = synchronizer ? (synchronizer->*m_family.rendererUrl)(
                            PrestaShopBlockHtml::rendererLanguage(ctx), true)
                                     : QString();
    // The fixed z-index follows the positioning style, and in CSS the later declaration wins.
    const QString container
        = m_family.aboveThePage
              ? QStringLiteral("<div id=\"%1\" style=\"%2;z-index:15000;display:none;\"></div>")
              : QStringLiteral("<div id=\"%1\" style=\"%2;display:none;\"></div>");
    // One arg call fills the markers in a single pass, so a percent sequence inside the address is
    // not taken for a marker.
    return (container
            + QStringLiteral("<script type=\"text/javascript\">vqJSQuery(\"#%1\").data(\"vqurl\", "
                             "\"%3\");</script>"))
        .arg(QLatin1String(m_family.containerPrefix) + PrestaShopBlockHtml::safeUnid(unid()),
             positionSizeStyle(ctx, geometry().z()),
             PrestaShopBlockHtml::scriptString(PrestaShopBlockHtml::markupAddress(url)));
}

bool PrestaShopServiceBlockData::writesPlaceholder(const HTMLElementTemplateContext *ctx) const
{
    return ctx->isPreview() && !PrestaShopPainter::isShopReachable();
}

void PrestaShopServiceBlockData::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
