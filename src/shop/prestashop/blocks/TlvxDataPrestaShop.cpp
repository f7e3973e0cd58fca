/*
 * Holds the product selection of a block and turns it into a renderer address and page HTML.
 * rendererUrl reduces the filter type and its matching field to one query string, and
 * componentHtml puts the resulting address into a script for the page and into a plain link. An
 * empty product list counts as nothing to show, which both the check for leaving the block out and
 * writesPlaceholder take into account.
 */
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"

#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopBlockHtml.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

#include <QRegularExpression>

TlvxDataPrestaShop::TlvxDataPrestaShop()
{
    geometry().setSize(QSize(400, 300));
}

// A block of this class is taken over member by member, filter and products included; anything
// else goes to the general mapping copy.
void TlvxDataPrestaShop::copyFrom(const XmlMapping &other)
{
    if (const auto *block = dynamic_cast<const TlvxDataPrestaShop *>(&other)) {
        if (block != this)
            *this = *block;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataPrestaShop::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataPrestaShop *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

// In place of the base's step: the block has no background of its own.
void TlvxDataPrestaShop::xmlSerializeData(XmlMappingContext *ctx)
{
    // These names are the keys of the stored values: renaming one would cut pages already saved
    // off from that value.
    xmlMap(ctx, QStringLiteral("filter_type"), m_filterType);
    xmlMap(ctx, QStringLiteral("category_id"), m_categoryId);
    xmlMap(ctx, QStringLiteral("brand_id"), m_brandId);
    xmlMap(ctx, QStringLiteral("layout_name"), m_layoutName);
    xmlMap(ctx, QStringLiteral("layout_products"), m_layoutProducts);
    xmlMap(ctx, QStringLiteral("auto_slide"), m_autoSlide);
    xmlMap(ctx, QStringLiteral("products"), m_products);
    xmlMap(ctx, QStringLiteral("crit_id_modif"), m_critIdModif);
}

// Without an open project there is nothing to mark, and the call does nothing.
void TlvxDataPrestaShop::refreshData()
{
    if (WebProject *project = WebProject::currentProject())
        project->setSiteFileModified(WebProject::siteGlobalSettingsKey);
}

// Without a project or its synchronizer the address is empty. Otherwise just the field belonging
// to the current filter type enters the query; the others keep their values unused.
QString TlvxDataPrestaShop::rendererUrl(const QString &language, WebProject *project,
                                        bool siteForm) const
{
    PrestaShopSynchronizer *synchronizer = project ? project->prestaShopSynchronizer() : nullptr;
    if (!synchronizer)
        return QString();
    QString query;
    switch (m_filterType) {
    case PrestaShopSynchronizer::FilterList: {
        // A page file could otherwise add query items to the address.
        static const QRegularExpression decimal(QStringLiteral("^[0-9]+$"));
        QStringList ids;
        // Entries that fail the test are dropped silently and the rest keep their order: "12",
        // "7&a=1", "30" gives "12,30". If none passes, the query stays empty.
        for (const QString &id : m_products) {
            if (decimal.match(id).hasMatch())
                ids.append(id);
        }
        query = ids.join(QLatin1Char(','));
        break;
    }
    case PrestaShopSynchronizer::FilterCategory:
        query = QString::number(m_categoryId);
        break;
    case PrestaShopSynchronizer::FilterBrand:
        query = QString::number(m_brandId);
        break;
    // Other filter types send an empty query together with their type.
    default:
        break;
    }
    return synchronizer->productRendererUrl(language,
                                            PrestaShopSynchronizer::ProductFilter(m_filterType),
                                            query, 1, m_layoutProducts, m_layoutName, siteForm);
}

QString TlvxDataPrestaShop::componentHtml(HTMLElementTemplateContext *ctx)
{
    // The null test has to come first, because writesPlaceholder dereferences the context
    // unchecked.
    if (!ctx
        || PrestaShopBlockHtml::leftOutOfPublishedPage(
            ctx, m_filterType == PrestaShopSynchronizer::FilterList && m_products.isEmpty()))
        return QString();
    if (writesPlaceholder(ctx))
        return PrestaShopBlockHtml::placeholder(*this, ctx, QStringLiteral("vq-presta-err-pr-"),
                                                PrestaShopPainter::ProductBlock);

    const QString url
        = rendererUrl(PrestaShopBlockHtml::rendererLanguage(ctx), ctx->project(), true);
    // The link lists the whole selection on one page.
    static const QRegularExpression pageSize(QStringLiteral("ps=[0-9]+"));
    // Just the link's copy is changed: where the address holds ps=4, the link gets ps=100, while
    // the script below still receives ps=4.
    const QString link
        = PrestaShopBlockHtml::attributeText(url).replace(pageSize, QStringLiteral("ps=100"));
    // The four values go in with a single arg call. Chained calls would search text already
    // inserted, and an encoded comma in the address, %2C, would then be read as marker %2.
    return QStringLiteral("<div id=\"%1\" style=\"%2overflow:visible;display:none;\" "
                          "class=\"vq_contentslider\"><a class=\"vqPorductLink\" "
                          "style=\"position: absolute;\" href=\"%4\">%4</a><div "
                          "class=\"vq_wrapper\"><div class=\"vq_slider\"></div></div></div>"
                          "<script type=\"text/javascript\">vqJSQuery(\"#%1\").data(\"vqurl\", "
                          "\"%3\");</script>")
        .arg(QStringLiteral("vq-presta-pr") + PrestaShopBlockHtml::safeUnid(unid()),
             positionSizeStyle(ctx, geometry().z()),
             PrestaShopBlockHtml::scriptString(PrestaShopBlockHtml::markupAddress(url)), link);
}

// The unreachable store matters in a preview alone, whereas an empty product list gives the
// picture in any context. The context must not be null.
bool TlvxDataPrestaShop::writesPlaceholder(const HTMLElementTemplateContext *ctx) const
{
    return (ctx->isPreview() && !PrestaShopPainter::isShopReachable())
           || (m_filterType == PrestaShopSynchronizer::FilterList && m_products.isEmpty());
}

void TlvxDataPrestaShop::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
