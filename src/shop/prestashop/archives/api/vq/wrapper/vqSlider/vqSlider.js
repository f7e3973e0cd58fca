/* Scrolls a product list sideways, one product at a time, with two arrows. */
var vqSlider = {
    init: function (container) {
        var $ = vqJSQuery;
        var list = $(container).find("[id^=vqProductLayout] ul").first();
        var items = list.children("li");
        if (items.length < 2) {
            return;
        }
        var wrapper = $(container).find(".vq_wrapper").first();
        var step = items.first().outerWidth(true);
        var first = 0;
        var visible = Math.max(1, Math.floor(wrapper.width() / step));
        function move(by) {
            first = Math.min(Math.max(first + by, 0), Math.max(items.length - visible, 0));
            list.css("margin-left", -first * step + "px");
        }
        $("<span class=\"vq_arrow vq_arrow_left\"></span>").on("click", function () { move(-1); })
            .prependTo(wrapper);
        $("<span class=\"vq_arrow vq_arrow_right\"></span>").on("click", function () { move(1); })
            .appendTo(wrapper);
    }
};
