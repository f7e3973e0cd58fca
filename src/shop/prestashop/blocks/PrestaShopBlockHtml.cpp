#include "shop/prestashop/blocks/PrestaShopBlockHtml.h"

#include "core/util/HtmlUtil.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/TlvxDataGeneric.h"
#include "project/VirtualFileRecord.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/PrestaShopServiceBlockData.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"

#include <QCoreApplication>
#include <QRect>

namespace {

// The pictures the shop blocks of the block's page write in place of their containers.
QList<PrestaShopPainter::Picture> pagePictures(const TlvxDataGeneric &block,
                                               const HTMLElementTemplateContext *ctx)
{
    QList<PrestaShopPainter::Picture> pictures;
    WebProject *project = ctx->project();
    WebPageData *page = project ? project->page(block.getOwnerPageName()) : nullptr;
    if (!page)
        return pictures;
    for (const XmlMapping *component : page->components()) {
        if (const auto *product = dynamic_cast<const TlvxDataPrestaShop *>(component)) {
            if (product->writesPlaceholder(ctx))
                pictures.append({product->geometry().size(), PrestaShopPainter::ProductBlock});
        } else if (const auto *service
                   = dynamic_cast<const PrestaShopServiceBlockData *>(component)) {
            if (service->writesPlaceholder(ctx))
                pictures.append({service->geometry().size(), service->painterKind()});
        }
    }
    return pictures;
}

} // namespace

namespace PrestaShopBlockHtml {

QString rendererLanguage(const QString &language)
{
    return language == QLatin1String("pt") ? QStringLiteral("br") : language;
}

QString rendererLanguage(const HTMLElementTemplateContext *ctx)
{
    return rendererLanguage(ctx ? ctx->siteLanguage() : QString());
}

QString safeUnid(const QString &unid)
{
    QString safe = unid;
    for (QChar &c : safe) {
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                          || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
        if (!kept)
            c = u'_';
    }
    return safe;
}

QString markupAddress(const QString &url)
{
    return QString(url).replace(QLatin1Char('&'), QLatin1String("&amp;"));
}

QString attributeText(const QString &text)
{
    return HtmlUtil::attributeValue(text).replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString scriptString(const QString &text)
{
    // escapeJavaScript writes every character it escapes as \uXXXX, so "\u003c" can only
    // stand for "<".
    return HtmlUtil::escapeJavaScript(text).replace(QLatin1String("\\u003c"),
                                                    QLatin1String("\\x3c"));
}

// The page as the user named it: the pages list's name, else (a generation that reads no
// list) the name the page file holds.
QString pageShownName(WebProject *project, const QString &fileName)
{
    if (!project)
        return fileName;
    const QString listed = VirtualFileRecord(project->pagesVirtualDir(), fileName).virtualName();
    return listed.isEmpty()
               ? WebPageData::storedVirtualName(project->projectContext().webPagesPath() + fileName)
               : listed;
}

bool leftOutOfPublishedPage(HTMLElementTemplateContext *ctx, bool noProducts)
{
    PageHTMLGenerationContext *page = ctx->pageContext();
    WebProject *project = ctx->project();
    const bool noShop = !project || !project->hasPrestaShopInstall();
    // Without a shop, the preview shows what visitors will see: no block. With one, the preview
    // keeps showing the user the list that has no products chosen.
    if (!page || (!noShop && (ctx->isPreview() || !noProducts)))
        return false;
    const QString pageShown = pageShownName(project, ctx->pageName());
    const QString text
        = noShop ? QCoreApplication::translate("PrestaShopBlockHtml",
                                               "The page %1 is published without its shop blocks: "
                                               "no shop is installed for the site.")
                       .arg(pageShown)
                 : QCoreApplication::translate("PrestaShopBlockHtml",
                                               "The page %1 is published without its product "
                                               "list that has no products chosen.")
                       .arg(pageShown);
    GenerationServices *generation = page->generator();
    if (generation && (!page->global() || page->global()->isFirstReport(text)))
        generation->emitConsoleInformations(text);
    return true;
}

QString placeholder(const TlvxDataGeneric &block, HTMLElementTemplateContext *ctx,
                    const QString &idPrefix, int painterKind)
{
    const QRect rect(QPoint(0, 0), block.geometry().size());
    // A page asks for its pictures one after the other, and the page writers of a pass all ask
    // for the same first one: while the block's picture is not there, each writer takes the
    // next of the page's pictures nobody draws yet, so that they are drawn side by side.
    if (!PrestaShopPainter::isPictureReady(rect, painterKind, ctx->project()))
        PrestaShopPainter::preparePictures(pagePictures(block, ctx), ctx->project());
    const QString picture = PrestaShopPainter::pictureUrl(rect, painterKind, ctx->project());
    return QStringLiteral("<div id=\"%1\" style=\"%2;background-image: %3;\"></div>")
        .arg(idPrefix + safeUnid(block.unid()), block.positionSizeStyle(ctx, block.geometry().z()),
             picture);
}

} // namespace PrestaShopBlockHtml
