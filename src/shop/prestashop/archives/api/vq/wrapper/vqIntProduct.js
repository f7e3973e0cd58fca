/* Applies the site's style choices to the product blocks. */
var vqProductHandler = {
    custom: function () {
        var t = vqIntTools;
        if (typeof customProducts !== "undefined") {
            var p = customProducts;
            t.css("[id^=vqProductLayout] li", "background-color", p.general_backgroundColor);
            t.css("[id^=vqProductLayout] li", "border-color", p.general_borderColor);
            t.css("[id^=vqProductLayout] .vqProductTitle", "color", p.general_titleFontColor);
            t.css("[id^=vqProductLayout] .vqProductDescription", "color", p.general_descriptionFontColor);
            t.css("[id^=vqProductLayout] .vqProductPrice", "color", p.general_priceFontColor);
            t.css("[id^=vqProductLayout] .vqSeeLink", "color", p.seeLink_fontColor);
            t.image("[id^=vqProductLayout] .vqSeeLink", p.seeLink_arrowImage);
            t.image("[id^=vqProductLayout] .vqBuyButton", p.buyButton_image);
            t.css("[id^=vqProductLayout] .vqBuyButton", "background-color", p.buyButton_color);
            t.css("[id^=vqProductLayout] .vqBuyButton", "color", p.buyButton_fontColor);
        }
        if (typeof customFancyBox !== "undefined") {
            t.css("#vqFancyBoxOverlay", "background-color", customFancyBox.overlay);
        }
    }
};
