/* A simple overlay that shows a store page above the site: links of the shop blocks marked
   "vqFancyBox" open in it instead of leaving the site. */
var vqFancyBox = (function () {
    function parts() {
        var $ = vqJSQuery;
        if (!$("#vqFancyBoxOverlay").length) {
            $("body").append("<div id=\"vqFancyBoxOverlay\"></div><iframe id=\"vqFancyBoxFrame\"></iframe>"
                             + "<span id=\"vqFancyBoxClose\">&times;</span>");
            $("#vqFancyBoxOverlay, #vqFancyBoxClose").on("click", close);
        }
        return $("#vqFancyBoxOverlay, #vqFancyBoxFrame, #vqFancyBoxClose");
    }
    function open(url) {
        parts().show();
        vqJSQuery("#vqFancyBoxFrame").attr("src", url);
    }
    function close() {
        parts().hide();
        vqJSQuery("#vqFancyBoxFrame").attr("src", "about:blank");
    }
    if (typeof vqJSQuery !== "undefined") {
        vqJSQuery(document).on("click", "a.vqFancyBox", function (event) {
            event.preventDefault();
            open(this.href);
        });
    }
    return {open: open, close: close};
})();
