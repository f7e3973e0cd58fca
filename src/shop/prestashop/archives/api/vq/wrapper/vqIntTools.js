/* Helpers shared by the shop block scripts of the site. */
var vqIntTools = {
    // Sets a CSS property on the matched elements when the value is defined and not empty.
    css: function (selector, property, value) {
        if (value !== undefined && value !== null && value !== "") {
            vqJSQuery(selector).css(property, value);
        }
    },
    // The same for a picture, as a background image.
    image: function (selector, value) {
        if (value !== undefined && value !== null && value !== "") {
            vqJSQuery(selector).css("background-image", "url(\"" + String(value).replace(/["\\]/g, "") + "\")");
        }
    },
    // The block address stored on a container, its HTML-escaped ampersands turned back.
    blockUrl: function (element) {
        var url = vqJSQuery(element).data("vqurl");
        return url ? String(url).replace(/&amp;/g, "&") : "";
    }
};
