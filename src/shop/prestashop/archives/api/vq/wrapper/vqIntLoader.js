/* Fills the site's hidden shop containers ("vq-presta-...") with the blocks the store renders. */
(function ($) {
    function fill(container) {
        var url = vqIntTools.blockUrl(container);
        if (!url) {
            return;
        }
        $.ajax({url: url, dataType: "text", xhrFields: {withCredentials: true}})
            .done(function (body, status, request) {
                var type = request.getResponseHeader("Content-Type") || "";
                if (type.indexOf("application/json") === 0) {
                    return;
                }
                var block = $("<div>").append($.parseHTML(body)).children("[id^=vq]").first();
                if (!block.length) {
                    return;
                }
                var slider = $(container).find(".vq_slider");
                (slider.length ? slider : $(container)).empty().append(block);
                $(container).find(".vqPorductLink").remove();
                $(container).show();
                if (slider.length && typeof vqSlider !== "undefined") {
                    vqSlider.init(container);
                }
                if (typeof vqProductHandler !== "undefined") {
                    vqProductHandler.custom();
                }
                if (typeof vqOracHandler !== "undefined") {
                    vqOracHandler.custom();
                }
            });
    }
    $(function () {
        $("[id^=vq-presta-]").not("[id^=vq-presta-err-]").each(function () {
            fill(this);
        });
    });
})(vqJSQuery);
