#include "shop/prestashop/blocks/PrestaShopBlockHtml.h"

#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebProject.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"

#include <QRect>

namespace PrestaShopBlockHtml {

QString rendererLanguage(const HTMLElementTemplateContext *ctx)
{
    const QString language = ctx ? ctx->siteLanguage() : QString();
    return language == QLatin1String("pt") ? QStringLiteral("br") : language;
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

QString placeholder(const TlvxDataGeneric &block, HTMLElementTemplateContext *ctx,
                    const QString &idPrefix, int painterKind)
{
    const QSize size = block.geometry().size();
    const QString picture
        = PrestaShopPainter::pictureUrl(QRect(QPoint(0, 0), size), painterKind, ctx->project());
    return QStringLiteral("<div id=\"%1\" style=\"%2;background-image: %3;\"></div>")
        .arg(idPrefix + safeUnid(block.unid()), block.positionSizeStyle(ctx, block.geometry().z()),
             picture);
}

} // namespace PrestaShopBlockHtml
