/*
 * Turns a catalogue's articles, design and texts into page HTML and keeps its published files in
 * step with them. writeIntoPage publishes the pictures and the definition file before appending
 * the HTML, and componentHtml then lays out a grid in which productBoxHtml draws one box per
 * article. Texts are matched to articles by list position. The folder built from page name and
 * unid serves both as the place of the definition file and, without its final slash, as the
 * component id in the HTML. Pages may be written on several threads, so the definition's reference
 * is published and read under the mutex of m_publication.
 */
#include "components/market/TlvxDataMarketPlace.h"

#include "components/market/MarketItemLayout.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/language/LanguageManager.h"
#include "core/util/HtmlUtil.h"
#include "core/util/ImageUtil.h"
#include "project/ApplicationSettings.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MarketItemListing.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"
#include "project/ResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SynchronizedContainer.h"
#include "project/TextStyle.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <atomic>

namespace {

// The class asked of getLanguageData. It must equal what TlvxLanguageDataMarketPlace::className()
// returns, and languageData() casts the result to that same class.
const QString languageClass = QStringLiteral("TlvxLanguageDataMarketPlace");
const QString siteSettingsFile = QStringLiteral("vq_site_global_settings.js");
const QString cartButtonFile = QStringLiteral("vq_market/vq_cart_button.png");
// The macro merely marks the text for translation and leaves it in English. The lookup happens in
// productBoxHtml, which has to name the same context, "WebCommonMessages".
const char *const addToCartSource = QT_TRANSLATE_NOOP("WebCommonMessages", "Add to cart");
// The price label is one line of this height, centred in the price band.
constexpr int priceLabelHeight = 20;
// Height of the description's fading bottom edge in pages.
constexpr int descriptionFade = 4;

// Modification ids carry milliseconds only: the counter keeps two renewals of one millisecond
// apart, so that visitors' carts notice every change of the article order.
std::atomic<quint64> criticalIdCounter{0};

// The page's own file name, whatever a page file says: the folder stays inside the site.
QString barePageName(const QString &name)
{
    // lastIndexOf gives -1 when a separator is absent. For "shop.wpml" both searches give -1, so
    // mid(0) keeps the whole name; for "a/b\shop.wpml" the later separator wins and "shop.wpml"
    // remains.
    const qsizetype slash
        = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(slash + 1);
}

QString colorOf(const TlvxColor &color)
{
    return HtmlUtil::cssColor(color.toQColor());
}

QString pixels(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

QString absoluteStyle(const QRect &zone)
{
    return QStringLiteral("position:absolute;") + HtmlUtil::cssGeometry(zone);
}

// The thumbnail in its zone (already relative to the box), for the picture of size picture.
QString pictureHtml(const QRect &zone, const QSize &picture, const QString &url, bool crop,
                    bool editorRendering)
{
    const QString source
        = QStringLiteral("src=\"") + HtmlUtil::attributeValue(url) + QStringLiteral("\" alt=\"\"");
    // A default QSize is -1 by -1, so a negative side means that the picture's size is unknown.
    // Just the published cropped form can do without that size.
    const bool readable = picture.width() >= 0 && picture.height() >= 0;
    const int zw = zone.width();
    const int zh = zone.height();
    if (!crop) {
        if (!readable)
            return QString();
        // The whole picture is shown, centred in the zone, and a small one is enlarged. A 200x100
        // picture in a 100x100 zone becomes 100x50 and moves down by (100 - 50) / 2 = 25 pixels.
        const QSize fitted = picture.scaled(zw, zh, Qt::KeepAspectRatio);
        return QStringLiteral("<img style=\"position:absolute;left:")
               + pixels(zone.left() + (zw - fitted.width()) / 2) + QStringLiteral(";top:")
               + pixels(zone.top() + (zh - fitted.height()) / 2) + QStringLiteral(";width:")
               + pixels(fitted.width()) + QStringLiteral(";height:") + pixels(fitted.height())
               + QStringLiteral(";border:0px;\" ") + source + QStringLiteral(" />");
    }
    if (!editorRendering) {
        // The published thumbnail has the zone's size already.
        return QStringLiteral("<img style=\"position:absolute;") + HtmlUtil::cssGeometry(zone)
               + QStringLiteral("border:0px;\" ") + source + QStringLiteral("/>");
    }
    if (!readable)
        return QString();
    // The editor shows the library picture: it covers the zone, clipped, and is never enlarged.
    QSize shown = picture.scaled(zw, zh, Qt::KeepAspectRatioByExpanding);
    // Covering the zone may call for a size above the picture's own; the picture then keeps its
    // real size. A 60x40 picture in a 100x100 zone would have to grow to 150x100, so it stays at
    // 60x40.
    if (shown.width() >= picture.width() && shown.height() >= picture.height())
        shown = picture;
    const bool fits = picture.width() <= zw && picture.height() <= zh;
    const QSize reference = fits ? picture : shown;
    // Half of what sticks out of the zone on each axis, negative when the picture is smaller than
    // the zone. 400x200 in a 100x100 zone is shown at 200x100, so dx is 50 and the picture starts
    // 50 pixels left of the zone. The 60x40 picture has dx -20 and dy -30, which moves it right
    // and down to the centre.
    const int dx = (reference.width() - zw) / 2;
    const int dy = (reference.height() - zh) / 2;
    QString html = QStringLiteral("<img style=\"position:absolute;left:") + pixels(zone.left() - dx)
                   + QStringLiteral(";top:") + pixels(zone.top() - dy) + QStringLiteral(";width:")
                   + pixels(shown.width()) + QStringLiteral(";height:") + pixels(shown.height())
                   + QLatin1Char(';');
    // The clip rectangle counts from the picture's own corner, in the order top, right, bottom,
    // left. With dx 50 and dy 0 in a 100x100 zone it is 0, 150, 100, 50, exactly the part lying
    // over the zone. A picture that fits inside the zone needs no clipping.
    if (!fits)
        html += QStringLiteral("clip:rect(") + pixels(dy) + QLatin1Char(' ') + pixels(dx + zw)
                + QLatin1Char(' ') + pixels(dy + zh) + QLatin1Char(' ') + pixels(dx)
                + QStringLiteral(");");
    return html + QStringLiteral("border:0px;\" ") + source + QStringLiteral("/>");
}

// Whether a visitor can put the item into the cart.
bool canBeOrdered(const MarketItem &item)
{
    // An article with options passes whatever its own quantity says, and so does one whose stock
    // is not managed. Otherwise the quantity text must read as a number above zero: "3" passes,
    // while "0", an empty text or a word does not, as toLongLong gives 0 for text it can't read.
    return item.hasOptions() || !item.managed_stock || item.info_quantity.toLongLong() > 0;
}

} // namespace

TlvxDataMarketPlace::TlvxDataMarketPlace()
{
    setSize(QSize(400, 300));
}

void TlvxDataMarketPlace::copyFrom(const XmlMapping &other)
{
    // The base class copy is the fallback for when copyMemberwise returns false; after a
    // successful member copy it is not run.
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataMarketPlace::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataMarketPlace::renewIdentity()
{
    // The base class goes first and renews the component's own unid. The articles then need new
    // ids as well, or the duplicate would share them with the catalogue it was copied from.
    TlvxDataGeneric::renewIdentity();
    for (MarketItem &item : market_items.items.items)
        item.renewUniqueId();
}

void TlvxDataMarketPlace::xmlSerialize(XmlMappingContext *ctx)
{
    // The base call has to come first: when reading, it fills in both the articles and the unid
    // from which their ids are derived below. When writing, nothing more is done and the ids in
    // memory stay as they are.
    TlvxDataGeneric::xmlSerialize(ctx);
    if (!ctx->isReading())
        return;
    // The component's id is read after the catalogue.
    QList<MarketItem> &items = market_items.items.items;
    // The id depends on the place and not on the article's content: the first article is derived
    // from the unid followed by "/0", the second from "/1". Moving an article therefore changes
    // its id at the next reading.
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i].uniqueId = derivedUnid(unid().toUtf8() + '/' + QByteArray::number(i));
}

void TlvxDataMarketPlace::xmlSerializeData(XmlMappingContext *ctx)
{
    // These strings name the values in the page's XML. Changing one would cut pages already saved
    // off from the value stored under the old name.
    xmlMap(ctx, QStringLiteral("market_items"), market_items);
    xmlMap(ctx, QStringLiteral("design"), m_design);
    xmlMap(ctx, QStringLiteral("xml_definition"), xml_definition);
    xmlMap(ctx, QStringLiteral("crit_id_modif"), crit_id_modif);
    xmlMap(ctx, QStringLiteral("img_max_resolution"), img_max_resolution);
}

// Runs one pass over the component, and the order matters. Image transformations are refreshed
// before the articles take part when ids are being generated, but after the articles and the
// definition file when modification ids are being reset.
void TlvxDataMarketPlace::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    const int type = op->type();
    if (type == ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)
        market_items.updateImageTransformations(*this);
    market_items.applyResourceOperation(op, this);
    if (type == ResourceReferenceOperation::OP_LISTING_MARKETITEM)
        listItems(op);
    // The folder follows the page's name and the unid, both of which can change after the
    // definition file was set up. It is brought up to date before the definition file takes part
    // in the pass, so that the operation meets the current folder. A folder that isSafeFolder
    // refuses leaves the earlier one in place.
    const QString folder = componentFolder();
    if (xml_definition.folder() != folder && DefinitionFileResource::isSafeFolder(folder))
        xml_definition.setFolder(folder);
    xml_definition.applyResourceOperation(op);
    if (type == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        market_items.updateImageTransformations(*this);
    if (type == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH && op->fontGlyphIndex()
        && fontGlyphIndexationEnabled()) {
        // A web font subset of the site must hold the currency symbol of the prices.
        op->fontGlyphIndex()->addText(currencyFormat(), false, false, m_design.desc_font_family,
                                      QString());
    }
}

// Hands every article on in list order, with its texts as the page being visited shows them (a
// language without texts of its own shows those of the default language; empty texts past the
// end of the list). The lookup creates nothing: the stock file lists the items while pages are
// written on other threads.
void TlvxDataMarketPlace::listItems(ResourceReferenceOperation *op)
{
    // An operation of this type may come without a listing to fill, and then there is nothing to
    // do.
    MarketItemListing *listing = op->marketItemListing();
    if (!listing)
        return;
    const WebProject *project = op->project();
    const QList<MarketItemLanguageData> texts = itemTexts(languageDataList().shownLanguage(
        op->pageItemKey(), project ? project->defaultLanguage() : QString()));
    const QString id = componentId();
    QList<MarketItem> &items = market_items.items.items;
    const MarketItemLanguageData none;
    // The listing receives the address of the article inside the list, which holds just as long as
    // the list is neither resized nor reallocated.
    for (int i = 0; i < items.size(); ++i)
        listing->add(id, i, &items[i], op->currentPageName(),
                     i < texts.size() ? texts.at(i) : none);
}

void TlvxDataMarketPlace::refreshData()
{
    // The site settings file belongs to the project, so it is marked when there is a current
    // project. The component's own definition file is renewed in either case.
    if (WebProject *project = WebProject::currentProject())
        project->setSiteFileModified(siteSettingsFile);
    updateDefinitionReference();
}

TlvxLanguageDataMarketPlace *TlvxDataMarketPlace::languageData(const QString &code, bool create)
{
    // The cast gives null both when no item was found and when the item found is of another class,
    // so callers have to check the result, even with create set.
    return dynamic_cast<TlvxLanguageDataMarketPlace *>(
        getLanguageData(code, create, languageClass));
}

QList<MarketItemLanguageData> TlvxDataMarketPlace::itemTexts(const QString &code) const
{
    // Unlike languageData(), this lookup leaves the component untouched, which lets threads
    // writing pages use it. A matching item of another class is passed over and the search goes
    // on.
    for (const ComponentLanguageData *item : languageDataList().items()) {
        if (!item->matchesLanguage(code))
            continue;
        if (const auto *texts = dynamic_cast<const TlvxLanguageDataMarketPlace *>(item))
            return texts->itemList();
    }
    return {};
}

// The files are published even when the page collects no output; the HTML alone depends on
// isOutputEnabled(). It comes last because it quotes the modification id of the definition file
// published just before.
void TlvxDataMarketPlace::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    HTMLElementTemplateContext element(ctx);
    market_items.publishImages(ctx);
    {
        // The lock covers the definition file's publication and nothing else. It must be released
        // before the HTML is appended, since componentHtml takes the same mutex.
        QMutexLocker lock(&m_publication.mutex);
        xml_definition.publish(&element, this);
    }
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}

QString TlvxDataMarketPlace::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const QList<MarketItemLanguageData> texts = itemTexts(ctx->language());
    MarketItemLayout layout;
    computeLayout(layout);
    QString modification;
    {
        // Another page may be publishing the definition at this moment, which changes the
        // reference for a while. Taking a copy of the id under the mutex keeps such a passing
        // value out of the HTML.
        QMutexLocker lock(&m_publication.mutex);
        modification = xml_definition.reference().syncModification();
    }
    // The class attribute also carries data: the component id and the modification id of its
    // definition file, written as a param[...] group.
    const QString parameters = QStringLiteral("vq-comp vq-market param[id(") + componentId()
                               + QStringLiteral(") id_modif(") + modification
                               + QStringLiteral(") ]");
    QString html = QStringLiteral("<div class=\"") + HtmlUtil::attributeValue(parameters)
                   + QStringLiteral("\" style=\"") + positionSizeStyle(ctx, geometry().z())
                   + backgroundStyle(ctx) + QStringLiteral("font-family:")
                   + TextStyle::cssFontFamily(m_design.desc_font_family, nullptr, nullptr,
                                              ctx->isEditorRendering())
                   + QStringLiteral(";\">");

    // Height taken by the cart bar, 0 when it is not displayed. In a catalogue 300 pixels high
    // with a bar of 20, the scrolling area below starts at 20 and is 280 high.
    int barOffset = 0;
    if (m_design.display_link_card) {
        const QRect bar = layout.linkBarRect;
        QString text = TlvxLanguageDataMarketPlace::cartText(ctx->siteLanguage());
        // The page's script puts the cart's count in place of "%"; the editor shows an empty
        // cart.
        if (ctx->isEditorRendering())
            text.replace(QLatin1Char('%'), QLatin1Char('0'));
        html += QStringLiteral("<div class=\"vq-market-link vq-market-cart-quantity-field\" "
                               "style=\"position:absolute;left:0px;top:0px;width:")
                + pixels(bar.width()) + QStringLiteral(";height:") + pixels(bar.height())
                + QStringLiteral(";color:") + colorOf(m_design.col_link_goto_card)
                + QStringLiteral(";font-weight:bold;font-size:")
                + pixels(m_design.size_link_goto_card)
                + QStringLiteral(";text-align:right;line-height:") + pixels(bar.height())
                + QStringLiteral(";\">") + HtmlUtil::toHtmlText(text) + QStringLiteral("</div>");
        barOffset = bar.height();
    }
    html += QStringLiteral("<div style=\"position:absolute;left:0px;top:") + pixels(barOffset)
            + QStringLiteral(";width:100%;height:") + pixels(geometry().size().height() - barOffset)
            + QStringLiteral(";overflow:auto;\">");

    const QList<MarketItem> &items = market_items.items.items;
    const int count = int(items.size());
    const int columns = layout.columns;
    // Half the difference between the outer and the inner box, which is the margin on one side.
    // 212 against 200 gives 6; an odd difference rounds up, so 205 against 200 gives 3.
    const int margin = qRound((m_design.outerBoxSize().width() - m_design.boxSize().width()) / 2.0);
    // Boxes are placed inside the scrolling area, hence the bar's height is taken off the grid's
    // top. With a grid top of 20, a bar of 20 and a margin of 6, y starts at 6 and the first box,
    // which adds the margin again, at 12.
    int y = layout.gridRect.top() - barOffset + margin;
    // Each turn writes one row. Five articles in two columns start rows at 0, 2 and 4, and the
    // last row holds one box. The test on columns is needed because a step of 0 would never end
    // the loop.
    for (int start = 0; start < count && columns > 0; start += columns) {
        int x = layout.gridRect.left();
        for (int i = start; i < start + columns && i < count; ++i) {
            const QRect box(x + margin, y + margin, m_design.prod_width, m_design.prod_height);
            html += productBoxHtml(ctx, i, box, layout, items.at(i),
                                   i < texts.size() ? texts.at(i) : MarketItemLanguageData());
            // The step is read after productBoxHtml, which has handed the same layout to
            // computeZones for this box. A box 200 wide with a margin of 6 puts the next one 212
            // pixels further right.
            x += layout.boxZone.width() + 2 * margin;
        }
        y += layout.boxZone.height() + 2 * margin;
    }
    return html + QStringLiteral("</div></div>");
}

// Builds one box from the zones that computeZones writes into layout, so layout is overwritten by
// each call and holds the zones of the last box drawn. Picture, title, description and price are
// each left out when their zone or value is missing. A null ctx is drawn as in the editor.
QString TlvxDataMarketPlace::productBoxHtml(HTMLElementTemplateContext *ctx, int, const QRect &box,
                                            MarketItemLayout &layout, const MarketItem &item,
                                            const MarketItemLanguageData &texts) const
{
    const bool editorRendering = !ctx || ctx->isEditorRendering();
    const QString url = item.th_img.elementUrl(ctx);
    const MarketDesign &d = m_design;
    d.computeZones(d.layout_product_type, *this, layout, box, !url.isEmpty());
    // The zones share the coordinates of box, while the HTML parts sit inside the box's own
    // element. Subtracting its corner converts them: with the box at (106, 12), a zone at (110,
    // 52) is written at (4, 40).
    const QPoint origin = layout.boxZone.topLeft();
    const auto relative = [&origin](const QRect &zone) {
        return zone.translated(-origin);
    };

    QString html
        = QStringLiteral("<div class=\"vq-market-prod\" style=\"") + absoluteStyle(layout.boxZone)
          + HtmlUtil::cssBoxShadow(d.prod_has_shadow, 45, 2, 12, QColor(0x55, 0x55, 0x55))
          + QStringLiteral("background-color:") + colorOf(d.prod_global_bg_gradient)
          + QStringLiteral(";overflow:hidden;") + HtmlUtil::cssBorderRadius(0, 0, 5, 5)
          + HtmlUtil::cssBorder(1, d.prod_global_col_border.toQColor()) + QStringLiteral("\">");

    if (!layout.imageZone.isNull()) {
        // Without a file the size stays invalid, and pictureHtml then writes nothing, except for a
        // published cropped thumbnail, whose size comes from the zone.
        const QString file = item.th_img.projectFilePathFor(ctx);
        const QSize picture = file.isEmpty() ? QSize() : ImageUtil::imageSize(file);
        html += pictureHtml(relative(layout.imageZone), picture, url, d.cropThumb(),
                            editorRendering);
    }

    // A height of 0 is the "No title" choice of the design sheet. The line height equals the
    // zone's height, which centres a single line of title vertically.
    if (d.prod_title_height > 0) {
        const QRect title = relative(layout.titleZone);
        html += QStringLiteral("<div class=\"vq-market-prod-title\" style=\"")
                + absoluteStyle(title) + HtmlUtil::cssBorderRadius(0, 0, 4, 4)
                + QStringLiteral("background-color:") + colorOf(d.prod_title_col_bg)
                + QStringLiteral(";color:") + colorOf(d.prod_title_col_text)
                + QStringLiteral(";font-weight:bold;font-size:") + pixels(d.prod_title_size_text)
                + QStringLiteral(";line-height:") + pixels(title.height())
                + QStringLiteral(";text-align:center;\">") + HtmlUtil::toHtmlText(texts.title)
                + QStringLiteral("</div>");
    }

    if (layout.hasDescriptionZone()) {
        const QRect text = relative(layout.descriptionTextZone);
        const int height = text.height();
        html += QStringLiteral("<div class=\"vq-market-prod-desc\" style=\"") + absoluteStyle(text)
                + QStringLiteral("overflow:hidden;");
        // The text is opaque down to the last 4 pixels and fades to nothing at the bottom edge: in
        // a zone 80 high the gradient runs from 76 to 80. The editor shows the text without the
        // fade.
        if (!editorRendering)
            html += QStringLiteral("-webkit-mask: -webkit-gradient(linear, 0 %1, 0 %2,"
                                   "from(rgba(255, 255, 255, 1)),to(rgba(255, 255, 255, 0)) );")
                        .arg(height - descriptionFade)
                        .arg(height);
        const QString textColor = colorOf(d.prod_desc_col_text_1);
        html += QStringLiteral("-o-text-overflow: ellipsis;color:") + textColor
                + QStringLiteral(";font-size:") + pixels(d.prod_desc_size_text)
                + QStringLiteral(";\">");
        if (!texts.sub_title.isEmpty()) {
            // The sub-title's own colour goes into its style: a font element may not hold a
            // block.
            const QString subtitleColor = colorOf(d.prod_desc_col_subtitle);
            html += QStringLiteral("<div style=\"font-size:") + pixels(d.prod_desc_csize_subtitle)
                    + QLatin1Char(';')
                    + (subtitleColor != textColor
                           ? QStringLiteral("color:") + subtitleColor + QLatin1Char(';')
                           : QString())
                    + QStringLiteral("\"><b>") + HtmlUtil::toHtmlText(texts.sub_title)
                    + QStringLiteral("</b><br /></div>");
        }
        // This setting governs the long description alone; the sub-title above appears whenever it
        // has text.
        if (d.display_detailed_description)
            html += HtmlUtil::toHtmlText(texts.description);
        html += QStringLiteral("</div>");
    }

    const QRect price = relative(layout.priceZone);
    // The comparisons reject an empty zone. An article priced at 0 shows no price, and no cart
    // button either, because the button is written inside this block.
    if (price.left() <= price.right() && price.top() <= price.bottom() && item.price > 0) {
        // QRect's bottom is the last row inside, so the height needs the added 1. In a band 40
        // high the 20 pixel label starts (40 - 20) / 2 = 10 below the band's top.
        const int band = price.bottom() - price.top() + 1;
        MarketOptions *options = MarketOptions::options(ctx ? ctx->project() : nullptr);
        html += QStringLiteral("<div style=\"position:absolute;left:") + pixels(price.left())
                + QStringLiteral(";top:") + pixels(price.top() + (band - priceLabelHeight) / 2)
                + QStringLiteral(";height:") + pixels(priceLabelHeight)
                + QStringLiteral(";background-color:") + colorOf(d.prod_price_col_bg)
                + QStringLiteral(";text-align:left;color:") + colorOf(d.prod_price_col_text_1)
                + QStringLiteral(";font-weight:bold;font-size:") + pixels(d.prod_price_size_text)
                + QStringLiteral(";padding-left:3px;padding-right:3px;")
                + HtmlUtil::cssBorderRadius(6) + QStringLiteral("line-height:")
                + pixels(priceLabelHeight) + QStringLiteral(";\">")
                + HtmlUtil::toHtmlText(options->formatPrice(item.price / 100.0))
                + QStringLiteral("</div>");
        if (d.prod_has_addtocrt_button && canBeOrdered(item)) {
            // A coloured square behind the middle of the button, written first so that the picture
            // lies over it. With a band of 30, a right edge of 199 and a top of 0, the button
            // covers x from 170 to 199 and the square runs from (180, 10) to (189, 19), a third of
            // the button on each side.
            const int third = band / 3;
            const QRect square(QPoint(price.right() - band + 1 + third, price.top() + third),
                               QPoint(price.right() - third, price.top() + band - 1 - third));
            html += QStringLiteral("<div style=\"") + absoluteStyle(square)
                    + QStringLiteral("background-color:") + colorOf(d.prod_price_col_bg)
                    + QStringLiteral(";\"></div><div style=\"") + absoluteStyle(price)
                    + QStringLiteral("text-align:right;\" class=\"vq-market-prod-add\" >");
            // The picture needs the project's static files. Without them the zone is still
            // written, with no picture in it.
            WebProject *project = ctx ? ctx->project() : nullptr;
            if (project && project->staticFiles()) {
                const QString title = LanguageManager::translateTo(
                    "WebCommonMessages", addToCartSource, ctx->siteLanguage());
                html += QStringLiteral("<img src=\"")
                        + HtmlUtil::attributeValue(
                            project->staticFiles()->url(cartButtonFile, editorRendering))
                        + QStringLiteral("\" style=\"border:0px;width:") + pixels(band)
                        + QStringLiteral(";height:") + pixels(band)
                        + QStringLiteral(";\" alt=\"\" title=\"") + HtmlUtil::attributeValue(title)
                        + QStringLiteral("\"/>");
            }
            html += QStringLiteral("</div>");
        }
    }
    return html + QStringLiteral("</div>");
}

QString TlvxDataMarketPlace::componentFolder() const
{
    // For a page "shop.wpml" and a unid "u1" the result is "vq_shop_p/market_u1/". The suffix
    // keeps "shop.wpml" and "shop.wtml" in separate folders. Renaming the page changes the result,
    // which is why applyResourceOperation compares it with the stored folder.
    QString folder = QStringLiteral("vq_") + barePageName(getOwnerPageName())
                     + QStringLiteral("/market_") + unid() + QLatin1Char('/');
    folder.replace(QLatin1String(".wpml"), QLatin1String("_p"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

QString TlvxDataMarketPlace::componentId() const
{
    QString id = componentFolder();
    // Relies on componentFolder() ending in exactly one slash, as "vq_shop_p/market_u1/" does.
    id.chop(1);
    return id;
}

QString TlvxDataMarketPlace::searchLocation(const ResourceReferenceOperation *op, int index) const
{
    return op->currentPageName() + QLatin1Char('/') + unid() + QLatin1Char('-')
           + QString::number(index);
}

bool TlvxDataMarketPlace::renewCriticalIdModif()
{
    // The counter is written in base 36, so 35 gives "z" and 36 gives "10". The increment is
    // atomic, and two threads renewing at once get different numbers. The id is set before the
    // stock file is looked up and so changes even when false is returned.
    crit_id_modif = ResourceReference::newModificationId(quintptr(this))
                    + QString::number(++criticalIdCounter, 36);
    WebProject *project = WebProject::currentProject();
    SynchronizedContainer *stock = project ? project->siteFileAt(stockFileKey) : nullptr;
    if (!stock) {
        qWarning() << "dev error on_pbStock_clicked";
        return false;
    }
    stock->setModified();
    return true;
}

void TlvxDataMarketPlace::computeLayout(MarketItemLayout &layout) const
{
    layout.compute(*this);
}

int TlvxDataMarketPlace::imageQuality()
{
    return ApplicationSettings::instance()->defaultImageQuality();
}

QString TlvxDataMarketPlace::currencyFormat()
{
    return MarketOptions::options()->currencyFormat();
}

MarketItem TlvxDataMarketPlace::itemAt(int index) const
{
    // Negative indexes give a default article too. The result is a copy, so changing it leaves the
    // catalogue as it is.
    if (index < 0 || index >= market_items.count())
        return MarketItem();
    return market_items.items.items.at(index);
}
