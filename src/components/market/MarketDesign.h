#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

#include <QRect>
#include <QSize>
#include <QString>

class MarketItemLayout;
class TlvxDataMarketPlace;

// The look of the product boxes of a catalogue: their size, layout type, margins, fonts and
// colours, and whether the link bar above them shows the cart link. Values read from a page file
// are brought into the ranges the design sheet offers, so that no writer divides by a box
// without width.
class MarketDesign : public XmlMapping
{
public:
    static constexpr int minimumBoxSide = 50;
    static constexpr int maximumBoxSide = 1500;

    MarketDesign();

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool cropThumb() const { return crop_thumb; }
    // 25 with the cart link, else 5.
    int linkBarHeight() const { return display_link_card ? 25 : 5; }
    QSize boxSize() const { return QSize(prod_width, prod_height); }
    // The box with its outer margin on every side.
    QSize outerBoxSize() const;
    // Sets the six zones of layout for one product box; always true.
    bool computeZones(int layoutType, const TlvxDataMarketPlace &data, MarketItemLayout &layout,
                      const QRect &box, bool hasImage) const;

    int prod_height = 135;
    int prod_width = 240;
    int layout_product_type = 0;
    int prod_global_outer_margin = 6;
    QString desc_font_family = QStringLiteral("Arial");
    TlvxColor prod_global_bg_gradient;
    TlvxColor prod_global_col_border;
    bool prod_has_addtocrt_button = true;
    bool crop_thumb = true;
    int prod_img_margin = 0;
    bool prod_has_shadow = false;
    int prod_desc_margin = 6;
    int prod_desc_csize_subtitle = 15;
    TlvxColor prod_desc_col_text_1;
    TlvxColor prod_desc_col_subtitle;
    int prod_desc_size_text = 11;
    TlvxColor prod_price_col_bg;
    TlvxColor prod_price_col_text_1;
    int prod_price_size_text = 12;
    TlvxColor prod_title_col_bg;
    TlvxColor prod_title_col_text;
    int prod_title_size_text = 15;
    int prod_title_height = 25;
    TlvxColor col_link_add_to_card;
    int size_link_add_to_card = 12;
    TlvxColor col_link_goto_card;
    int size_link_goto_card = 11;
    bool display_link_card = true;
    bool display_detailed_description = false;

private:
    void keepInRanges();
};
