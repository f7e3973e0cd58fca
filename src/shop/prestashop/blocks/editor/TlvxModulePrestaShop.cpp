/*
 * Shows the store's product list and dresses the page once it has loaded. onLoadFinished injects
 * jQuery, applies the layout's corrections and requests two things: the wrapper script and the
 * list's second page. replyFinished takes both replies in whatever order they come: the script
 * completes the rendering, and the second page decides about the slider arrows. paint then adds
 * the size hints and keeps the left arrow in place. A reload resets the arrow state first, as the
 * new page has no arrows.
 */
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShop.h"

#include "editor/WysiwygComponent.h"
#include "project/WebProject.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QWebEngineScript>

namespace {

// A text as a JavaScript string literal.
QString scriptString(const QString &text)
{
    // A JSON document needs an array or object at its top, so the text is wrapped in an array and
    // the two brackets are cut off again. The text a"b becomes ["a\"b"] and then "a\"b", quotes
    // included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

TlvxModulePrestaShop::TlvxModulePrestaShop()
    : AbstractPrestaShopModule(PrestaShopModuleInfos())
{
    PrestaShopModuleInfos infos
        = blockInfos(0, QCoreApplication::translate("TlvxModulePrestaShop", "New-Marketwell"),
                     QStringLiteral("GeneralPrestaShopInspector"), QSize(30, 30),
                     PrestaShopModuleInfos().maximumSize);
    // Set after blockInfos, so that this size holds whatever blockInfos filled in.
    infos.defaultSize = QSize(550, 330);
    setInfos(infos);
}

TlvxDataPrestaShop *TlvxModulePrestaShop::productData() const
{
    // Null when there is no data or it is of another type; callers must check.
    return dynamic_cast<TlvxDataPrestaShop *>(getData());
}

QString TlvxModulePrestaShop::rendererUrl() const
{
    TlvxDataPrestaShop *data = productData();
    WebProject *project = WebProject::openedProject();
    // Without product data or an open project there is no address to load, and the result is
    // empty.
    if (!data || !project)
        return QString();
    // The configured address: the page carries the shop's cookies.
    return withEditorLanguage(data->rendererUrl(getCurrentLangCodeOrDefault(), project, true));
}

void TlvxModulePrestaShop::reloadWebKitRenderer()
{
    m_arrowsShown = false;
    // A width of -1 makes paint place the left arrow again once arrows are shown.
    m_arrowWidth = -1;
    AbstractPrestaShopModule::reloadWebKitRenderer();
}

int TlvxModulePrestaShop::layoutNumber(const QString &url)
{
    static const QRegularExpression trailingNumber(QStringLiteral("([0-9]+)$"));
    // The item layout=vqProductLayout3 gives 3. A missing item, one without digits at its end, or
    // a number too large for int gives 0, for which there are no corrections.
    const QString layout
        = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("layout"), QUrl::FullyDecoded);
    const QRegularExpressionMatch match = trailingNumber.match(layout);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QStringList TlvxModulePrestaShop::layoutCorrections(int layout)
{
    // Each entry is one jQuery statement, run by itself. Layouts 1, 4 and 5 share a statement in
    // which only the number in the selector differs.
    switch (layout) {
    case 1:
    case 4:
    case 5:
        return {
            QStringLiteral("$('#vqProductLayout%1 #product_list li').css('margin-bottom', '0px')")
                .arg(layout)};
    case 2:
        return {QStringLiteral("$('#vqProductLayout2 #featured-products_block_center li')"
                               ".css('padding-bottom', '8px')")};
    case 3:
        return {QStringLiteral("$('#vqProductLayout3 #featured-products_block_center li')"
                               ".css('padding-bottom', '8px')"),
                QStringLiteral("$('#vqProductLayout3 #featured-products_block_center li h5')"
                               ".css('padding-top', '2px')")};
    default:
        return {};
    }
}

void TlvxModulePrestaShop::onLoadFinished(bool ok)
{
    // The corrections below call $, so nothing goes on unless jQuery is in the page.
    if (!ok || !injectJQuery())
        return;
    QString url = shopPage()->url().toString();
    if (url.contains(QLatin1String("layout"))) {
        const QStringList corrections = layoutCorrections(layoutNumber(url));
        for (const QString &correction : corrections)
            evaluate(correction);
    }
    // The script lies beside the service: an address ending in /vq/index.php?x=1 is cut after
    // "vq/" and gives /vq/wrapper/vqIntProduct.js. The added 3 keeps the "vq/". When the marker is
    // not found, left(-1) returns the whole address.
    const qsizetype service = url.indexOf(QLatin1String("vq/index.php?"));
    requestFromShop(url.left(service < 0 ? service : service + 3)
                    + QStringLiteral("wrapper/vqIntProduct.js"));
    // replace changes url itself, so the script's address has to be built before this.
    requestFromShop(url.replace(QLatin1String("pn=1"), QLatin1String("pn=2"), Qt::CaseSensitive));
}

void TlvxModulePrestaShop::replyFinished()
{
    // The reply is taken from the signal's sender; a direct call has none and does nothing.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    const QString body = QString::fromUtf8(CustomWebPage::successfulBody(reply));
    // The address tells the two replies apart: the second page comes from the PrRenderer service,
    // and any other reply is taken as the wrapper script.
    if (QUrlQuery(reply->url()).queryItemValue(QStringLiteral("service"))
        == QLatin1String("PrRenderer")) {
        // The second page is parsed, not run: its scripts would run in the block's page.
        CustomWebPage *page = shopPage();
        if (!page)
            return;
        page->runJavaScript(
            QStringLiteral("(function() { var d = new DOMParser().parseFromString(%1, "
                           "'text/html'); var l = d.querySelector('div[id^=vqProductLayout]'); "
                           "return !!(l && l.firstElementChild); })()")
                .arg(scriptString(body)),
            QWebEngineScript::MainWorld,
            [self = QPointer<TlvxModulePrestaShop>(this)](const QVariant &hasProducts) {
                // The answer comes later, when the module may already be gone; the guarded pointer
                // then drops it.
                if (self)
                    self->onSecondPage(hasProducts);
            });
        return;
    }
    const WebProject *project = WebProject::openedProject();
    if (!project)
        return;
    // The semicolon and line break end the script's last statement, even if it closes with a line
    // comment. The handler call comes last because it needs the script before it.
    evaluate(body + QStringLiteral(";\n") + PSStyleSynchronizedContainer::styleScript(project, true)
             + QStringLiteral("vqProductHandler.custom();"));
    // The flag is set before the signal, so that receivers find the block loaded. The second page
    // has no part in this.
    setLoaded(true);
    emit webkitContentLoaded();
}

void TlvxModulePrestaShop::onSecondPage(const QVariant &hasProducts)
{
    // jQuery is checked again because time has passed since the page was asked, and adding arrows
    // needs it. The signal follows in either case.
    if (hasProducts.toBool() && isJQueryLoaded())
        addSliderArrows();
    emit secondPageChecked();
}

void TlvxModulePrestaShop::addSliderArrows()
{
    const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    // Set only once a synchroniser is found, since the images come from its shop; otherwise paint
    // leaves the arrows alone.
    m_arrowsShown = true;
    const QString base = synchronizer->baseUrl();
    const QString html
        = QStringLiteral("<img id=\"bl\" src=\"%1\" style=\"margin-right: 30px;margin-top: 2px;\">"
                         "<img id=\"br\" src=\"%2\" style=\"margin-top: 2px;\">")
              .arg(base + QStringLiteral("/vq/wrapper/vqSlider/cs_leftImg.png"),
                   base + QStringLiteral("/vq/wrapper/vqSlider/cs_rightImg.png"));
    evaluate(QStringLiteral("$('body').append(%1);").arg(scriptString(html)));
    // A first position from the list's full width: 600 pixels give 600/2-45 = 255.
    evaluate(QStringLiteral("$('#bl').css('margin-left', parseInt($('[id^=vqProductLayout] "
                            "ul').width()/2)-45+'px');"));
}

void TlvxModulePrestaShop::placeLeftArrow()
{
    // Centres on the whole items that fit in a row, not on the list's full width. A list of 550
    // with items of 120 holds 4, so the margin is 4*120/2-45 = 195 pixels.
    evaluate(QStringLiteral(
        "$('#bl').css('margin-left', parseInt(parseInt($('[id^=vqProductLayout] "
        "ul').outerWidth(true)/$('[id^=vqProductLayout] ul li').first().outerWidth(true))*$('[id^="
        "vqProductLayout] ul li').first().outerWidth(true)/2)-45+'px');"));
}

bool TlvxModulePrestaShop::contentTallerThanView() const
{
    const CustomWebPage *page = shopPage();
    return page && page->content().contentTallerThanView;
}

bool TlvxModulePrestaShop::itemWiderThanView() const
{
    const CustomWebPage *page = shopPage();
    return page && page->content().itemWiderThanView;
}

void TlvxModulePrestaShop::paint(QPainter *painter)
{
    // The block is drawn first, so that the hints lie on top of it.
    AbstractPrestaShopModule::paint(painter);
    if (!isJQueryLoaded() || !isLoaded() || !component())
        return;
    const QRect rect(QPoint(0, 0), component()->geometry().size());
    if (contentTallerThanView())
        PrestaShopPainter::paint(painter, rect, PrestaShopPainter::BottomHandle, QString(),
                                 Qt::AlignCenter);
    if (itemWiderThanView())
        PrestaShopPainter::paint(painter, rect, PrestaShopPainter::RightHandle, QString(),
                                 Qt::AlignCenter);
    // The left arrow follows the block's width.
    if (m_arrowsShown && m_arrowWidth != rect.width()) {
        // Remembered before placing, so that further paints at the same width do not run the
        // script again.
        m_arrowWidth = rect.width();
        placeLeftArrow();
    }
}
