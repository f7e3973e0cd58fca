/*
 * Holds the look of a catalogue's product boxes, maps it to the page file and divides a box into
 * its zones. Reading ends by clamping sizes and margins, so the box arithmetic works on bounded
 * numbers. The zone computation cuts the box along a few shared lines, picks an arrangement from
 * the layout type and the presence of a picture, then shrinks the zones by their margins.
 */
#include "components/market/MarketDesign.h"

#include "components/market/MarketItemLayout.h"
#include "core/xml/XmlMappingContext.h"
#include "project/GradientValue.h"

#include <QColor>

namespace {

// The margins a page file may give; the design sheet offers fewer.
constexpr int maximumMargin = 1500;

TlvxColor fixed(const char *hex)
{
    return TlvxColor(QColor(QLatin1String(hex)));
}

} // namespace

MarketDesign::MarketDesign()
    : prod_global_bg_gradient(fixed("#ffffff"))
    , prod_global_col_border(fixed("#9b9b9d"))
    , prod_desc_col_text_1(fixed("#333333"))
    , prod_desc_col_subtitle(fixed("#333333"))
    , prod_price_col_bg(fixed("#db007d"))
    , prod_price_col_text_1(fixed("#ffffff"))
    , prod_title_col_bg(fixed("#9b9b9d"))
    , prod_title_col_text(fixed("#ffffff"))
    , col_link_add_to_card(fixed("#000000"))
    , col_link_goto_card(fixed("#000000"))
{}

QSize MarketDesign::outerBoxSize() const
{
    // With the default sizes, 240 by 135 and a margin of 6, the outer box is 252 by 147.
    const int twice = 2 * prod_global_outer_margin;
    return QSize(prod_width + twice, prod_height + twice);
}

void MarketDesign::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("prod_height"), prod_height);
    xmlMap(ctx, QStringLiteral("prod_width"), prod_width);
    xmlMap(ctx, QStringLiteral("layout_product_type"), layout_product_type);
    xmlMap(ctx, QStringLiteral("prod_global_outer_margin"), prod_global_outer_margin);
    xmlMap(ctx, QStringLiteral("desc_font_family"), desc_font_family);
    xmlMap(ctx, QStringLiteral("prod_global_bg_gradient"), prod_global_bg_gradient);
    xmlMap(ctx, QStringLiteral("prod_global_col_border"), prod_global_col_border);
    xmlMap(ctx, QStringLiteral("prod_has_addtocrt_button"), prod_has_addtocrt_button);
    xmlMap(ctx, QStringLiteral("crop_thumb"), crop_thumb);
    xmlMap(ctx, QStringLiteral("prod_img_margin"), prod_img_margin);
    xmlMap(ctx, QStringLiteral("prod_has_shadow"), prod_has_shadow);
    xmlMap(ctx, QStringLiteral("prod_desc_margin"), prod_desc_margin);
    xmlMap(ctx, QStringLiteral("prod_desc_csize_subtitle"), prod_desc_csize_subtitle);
    xmlMap(ctx, QStringLiteral("prod_desc_col_text_1"), prod_desc_col_text_1);
    xmlMap(ctx, QStringLiteral("prod_desc_col_subtitle"), prod_desc_col_subtitle);
    xmlMap(ctx, QStringLiteral("prod_desc_size_text"), prod_desc_size_text);
    if (ctx->isReading()) {
        // Older files kept the price band as a gradient: its first colour is the band's colour.
        // A gradient made with its defaults is valid, so a missing element gives that colour.
        GradientValue older;
        xmlMap(ctx, QStringLiteral("prod_price_col_bg"), older);
        if (older.isValid())
            prod_price_col_bg = older.col1();
    }
    // The same key is mapped again, now as a plain colour. Writing runs only this call, so files
    // are saved in the colour form.
    xmlMap(ctx, QStringLiteral("prod_price_col_bg"), prod_price_col_bg);
    xmlMap(ctx, QStringLiteral("prod_price_col_text_1"), prod_price_col_text_1);
    xmlMap(ctx, QStringLiteral("prod_price_size_text"), prod_price_size_text);
    xmlMap(ctx, QStringLiteral("prod_title_col_bg"), prod_title_col_bg);
    xmlMap(ctx, QStringLiteral("prod_title_col_text"), prod_title_col_text);
    xmlMap(ctx, QStringLiteral("prod_title_size_text"), prod_title_size_text);
    xmlMap(ctx, QStringLiteral("prod_title_height"), prod_title_height);
    xmlMap(ctx, QStringLiteral("col_link_add_to_card"), col_link_add_to_card);
    xmlMap(ctx, QStringLiteral("size_link_add_to_card"), size_link_add_to_card);
    xmlMap(ctx, QStringLiteral("col_link_goto_card"), col_link_goto_card);
    xmlMap(ctx, QStringLiteral("size_link_goto_card"), size_link_goto_card);
    xmlMap(ctx, QStringLiteral("display_link_card"), display_link_card);
    xmlMap(ctx, QStringLiteral("display_detailed_description"), display_detailed_description);
    // Only reading clamps; values set directly in the public fields are written as they stand.
    if (ctx->isReading())
        keepInRanges();
}

void MarketDesign::keepInRanges()
{
    // A box without width would make the column count divide by zero in every writer of the
    // page; huge margins and title bars would overflow the box arithmetic.
    prod_width = qBound(minimumBoxSide, prod_width, maximumBoxSide);
    prod_height = qBound(minimumBoxSide, prod_height, maximumBoxSide);
    // With sides and margins both held to 1500, the outer box of a design that was read is at most
    // 4500 on a side.
    prod_global_outer_margin = qBound(0, prod_global_outer_margin, maximumMargin);
    prod_img_margin = qBound(0, prod_img_margin, maximumMargin);
    prod_desc_margin = qBound(0, prod_desc_margin, maximumMargin);
    prod_title_height = qBound(0, prod_title_height, maximumBoxSide);
}

namespace {

// Moves every side inwards by margin; a null rectangle, or one the margin would turn inside
// out, stays as it is.
QRect inset(const QRect &rect, int margin)
{
    if (rect.isNull())
        return rect;
    // The margin is taken off both ends: a width of 10 with a margin of 5 gives 0 and is accepted,
    // while a margin of 6 gives -2 and returns the rectangle unchanged.
    const QRect smaller = rect.adjusted(margin, margin, -margin, -margin);
    return smaller.width() < 0 || smaller.height() < 0 ? rect : smaller;
}

QRect corners(int left, int top, int right, int bottom)
{
    // A QRect built from two points contains both of them, so its width is right - left + 1: from
    // 0 to 239 is 240 pixels.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// How many pixels beside the square image the description needs to be placed there.
constexpr int descriptionBesideImage = 48;
constexpr int priceBandHeight = 35;
constexpr int priceBandInset = 4;

} // namespace

bool MarketDesign::computeZones(int layoutType, const TlvxDataMarketPlace &,
                                MarketItemLayout &layout, const QRect &box, bool hasImage) const
{
    const int l = box.left();
    const int t = box.top();
    const int r = box.right();
    const int b = box.bottom();
    // s is the line where the title bar starts and p the line where the price band starts. A
    // default box at the origin has b = 134, so s = 109 and p = 74.
    const int s = b - prod_title_height;
    const int p = s - priceBandHeight;
    const QRect underPrice = inset(corners(l, p, r, s), priceBandInset);
    const QRect title = corners(l, s, r, b);
    layout.boxZone = box;
    // Every zone is cleared first, so a layout used before keeps nothing from its last box; a
    // branch sets only the zones it shows.
    layout.imageZone = QRect();
    layout.descriptionZone = QRect();
    layout.priceZone = QRect();
    layout.titleZone = QRect();
    // The picture area is as wide as the space above the title is high, which makes it square. For
    // the default box this is 109, and 239 - 109 = 130 leaves room for the description beside it.
    const int imageRight = l + s - t;
    if (layoutType == 0 && hasImage && r - imageRight > descriptionBesideImage) {
        layout.imageZone = inset(corners(l, t, imageRight, s), prod_img_margin);
        layout.descriptionZone = inset(corners(imageRight, t, r, p), prod_desc_margin);
        layout.priceZone = inset(corners(imageRight, p, r, s), priceBandInset);
        layout.titleZone = title;
    } else if (layoutType == 0 && hasImage) {
        // Too narrow for text beside the picture: a box 150 wide leaves 149 - 109 = 40 pixels. The
        // picture takes the full width above the price and the description is dropped.
        layout.imageZone = inset(corners(l, t, r, p), prod_img_margin);
        layout.priceZone = underPrice;
        layout.titleZone = title;
    } else if (layoutType == 1 || ((layoutType == 0 || layoutType == 2) && !hasImage)) {
        // Text without a picture: type 1 ignores a picture even when there is one, and types 0 and
        // 2 come here when there is none.
        layout.descriptionZone = inset(corners(l, t, r, p), prod_desc_margin);
        layout.priceZone = underPrice;
        layout.titleZone = title;
    } else if (layoutType == 2) {
        // The picture alone fills the box; price and title keep their null zones.
        layout.imageZone = inset(box, prod_img_margin);
    } else if (layoutType == 3) {
        // The picture covers the whole box, so the price and title zones lie over its lower part.
        layout.imageZone = inset(box, prod_img_margin);
        layout.priceZone = underPrice;
        layout.titleZone = title;
    } else {
        // For any other type all the zones cover the same full box, apart from their margins.
        layout.imageZone = inset(box, prod_img_margin);
        layout.descriptionZone = inset(box, prod_desc_margin);
        layout.priceZone = inset(box, priceBandInset);
        layout.titleZone = box;
    }
    layout.descriptionTextZone = layout.descriptionZone;
    return true;
}
