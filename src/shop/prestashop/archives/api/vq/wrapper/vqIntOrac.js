/* Applies the site's style choices to the account, cart and currency blocks. */
var vqOracHandler = {
    custom: function () {
        var t = vqIntTools;
        if (typeof customCart !== "undefined") {
            t.css("#vqCart", "background-color", customCart.general_backgroundColor);
            t.image("#vqCart .vqCartLink", customCart.general_cartImage);
            t.css("#vqCart, #vqCart a", "color", customCart.general_fontColor);
            t.css("#vqCart .vqCartLink", "border-color", customCart.general_separatorColor);
            t.css("#vqCart .vqBuyButton", "background-color", customCart.buyButton_backgroundColor);
            t.image("#vqCart .vqBuyButton", customCart.buyButton_image);
            t.css("#vqCart .vqBuyButton", "color", customCart.buyButton_fontColor);
        }
        if (typeof customAccount !== "undefined") {
            t.css("#vqAccount, #vqAccount a", "color", customAccount.general_fontColor);
            t.image("#vqAccount .vqLogin", customAccount.general_loginImage);
            t.image("#vqAccount .vqLogout", customAccount.general_logoutImage);
        }
        if (typeof customCurrency !== "undefined") {
            t.css("#vqCurrency", "background-color", customCurrency.general_backgroundColor);
            t.css("#vqCurrency, #vqCurrency a", "color", customCurrency.general_fontColor);
            t.image("#vqCurrency ul", customCurrency.general_arrowImage);
        }
        if (typeof customFancyBox !== "undefined") {
            t.css("#vqFancyBoxOverlay", "background-color", customFancyBox.overlay);
        }
    }
};
