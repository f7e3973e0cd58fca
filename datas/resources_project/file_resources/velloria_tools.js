/*
 * Velloria site runtime: what the page's components ask for in their class attributes. Picture
 * roll-overs and reflections, button hover looks, scrolling texts and the lightbox glue.
 * Loaded after velloria_core.js (and after FancyBox when the page has a lightbox).
 */
(function ($) {
    if (!$ || typeof vqSite !== "object")
        return;

    function escapeHtml(text) {
        return String(text)
            .replace(/&/g, "&amp;")
            .replace(/</g, "&lt;")
            .replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;")
            .replace(/'/g, "&#39;");
    }

    function isTransparent(color) {
        return /^rgba\([^)]*,\s*0(\.0*)?\)$/.test(color);
    }

    /* Picture roll-over: the over picture while the mouse is on the picture. */
    function initRollOvers() {
        $("img.vq-img").each(function () {
            var over = vqSite.params(this).over;
            if (!over)
                return;
            new Image().src = over;
            var original = this.getAttribute("src");
            $(this).on("mouseenter", function () {
                this.setAttribute("src", over);
            });
            $(this).on("mouseleave", function () {
                this.setAttribute("src", original);
            });
        });
    }

    /* Reflection: a third of the picture, mirrored under it, fading out. */
    function drawReflection(img) {
        var width = img.offsetWidth;
        var height = img.offsetHeight;
        if (!width || !height)
            return;
        var canvas = document.createElement("canvas");
        var reflected = Math.round(height / 3);
        canvas.width = width;
        canvas.height = reflected;
        canvas.className = "vq-reflection";
        var style = window.getComputedStyle(img);
        canvas.style.position = "absolute";
        canvas.style.left = img.offsetLeft + "px";
        canvas.style.top = img.offsetTop + height + "px";
        canvas.style.width = width + "px";
        canvas.style.height = reflected + "px";
        canvas.style.zIndex = style.zIndex;
        canvas.style.pointerEvents = "none";
        if (style.transform && style.transform !== "none") {
            /* Turned about the picture's centre, like the picture. */
            canvas.style.transformOrigin = width / 2 + "px " + -height / 2 + "px";
            canvas.style.transform = style.transform;
        }
        var context = canvas.getContext("2d");
        if (!context)
            return;
        context.save();
        context.translate(0, height);
        context.scale(1, -1);
        context.drawImage(img, 0, 0, width, height);
        context.restore();
        context.globalCompositeOperation = "destination-in";
        var fade = context.createLinearGradient(0, 0, 0, reflected);
        fade.addColorStop(0, "rgba(255,255,255,0.5)");
        fade.addColorStop(1, "rgba(255,255,255,0)");
        context.fillStyle = fade;
        context.fillRect(0, 0, width, reflected);
        img.parentNode.insertBefore(canvas, img.nextSibling);
    }

    function initReflections() {
        $("img.reflect").each(function () {
            var img = this;
            if (img.complete && img.naturalWidth)
                drawReflection(img);
            else
                $(img).one("load", function () {
                    drawReflection(img);
                });
        });
    }

    /* Button hover: the outer element's parameters repaint the face, its border layer, its
     * label and its picture; leaving restores every attribute that was changed. */
    function faceBackground(face, colors) {
        var parts = colors.split(/\s+/).filter(Boolean);
        if (!parts.length)
            return null;
        var from = parts[0];
        var to = parts.length > 1 ? parts[1] : parts[0];
        if (from === to)
            return from;
        var grad = (vqSite.params(face).grad || "").split(/\s+/).filter(Boolean);
        var points = grad.length >= 6 ? grad[0] + " " + grad[1] + ", " + grad[2] + " " + grad[3]
                                      : "0 0, 0 " + face.offsetHeight;
        return "-webkit-gradient(linear, " + points + ", from(" + from + "), to(" + to + "))";
    }

    function initButtons() {
        $(".vq-button-link").each(function () {
            var hover = vqSite.params(this);
            var face = $(this).find("button.vq-button").get(0);
            if (!face)
                return;
            var inner = $(this).find(".vqButInner");
            var labels = $(this).find(".vq-but-txt");
            var picture = $(face).find("img").first();
            var changed = $([face]).add(inner).add(labels).add(picture).get();
            var saved = null;
            if (hover.img)
                new Image().src = hover.img.split(/\s+/)[0];
            $(this).on("mouseenter", function () {
                if (!saved) {
                    saved = changed.map(function (element) {
                        return {style: element.getAttribute("style"),
                                src: element.getAttribute("src")};
                    });
                }
                if (hover.bord !== undefined && hover.bord !== "")
                    face.style.border = isTransparent(hover.bord) ? "0px" : "1px solid " + hover.bord;
                if (hover.bg_img) {
                    face.style.backgroundImage = "url('" + hover.bg_img.replace(/'/g, "%27") + "')";
                } else if (hover.bg !== undefined) {
                    var background = faceBackground(face, hover.bg);
                    if (background)
                        face.style.background = background;
                }
                if (hover.inner_bord)
                    inner.css("border-color", hover.inner_bord);
                if (hover.txt)
                    labels.css("color", hover.txt);
                if (hover.u !== undefined)
                    labels.css("text-decoration", hover.u === "1" ? "underline" : "none");
                if (hover.img !== undefined && picture.length) {
                    var img = hover.img.split(/\s+/).filter(Boolean);
                    if (img.length >= 3) {
                        picture.attr("src", img[0]);
                        picture.css({width: img[1] + "px", height: img[2] + "px",
                                     visibility: "visible"});
                    } else if (!img.length) {
                        picture.css("visibility", "hidden");
                    }
                }
            });
            $(this).on("mouseleave", function () {
                if (!saved)
                    return;
                changed.forEach(function (element, index) {
                    var state = saved[index];
                    if (state.style === null)
                        element.removeAttribute("style");
                    else
                        element.setAttribute("style", state.style);
                    if (state.src !== null)
                        element.setAttribute("src", state.src);
                });
                saved = null;
            });
        });
    }

    /* Scrolling texts: the text crosses its box at its speed in pixels per second, upwards for
     * orientation 0, else leftwards, and enters again on the other side. */
    function initMarquees() {
        var marquees = [];
        $(".vq-textmarquee").each(function () {
            var settings = vqSite.params(this, "param_marquee");
            var speed = parseFloat(settings.speed);
            var text = $(this).children("div").get(0);
            if (!text || !(speed > 0))
                return;
            var vertical = settings.orientation === "0";
            if (settings.orientation === "1")
                text.style.whiteSpace = "nowrap";
            marquees.push({box: this, text: text, speed: speed, vertical: vertical,
                           start: parseFloat(vertical ? $(text).css("top") : $(text).css("left")) || 0});
        });
        if (!marquees.length)
            return;
        var begin = new Date().getTime();
        function step() {
            var elapsed = (new Date().getTime() - begin) / 1000;
            marquees.forEach(function (m) {
                var boxSize = m.vertical ? m.box.clientHeight : m.box.clientWidth;
                var textSize = m.vertical ? m.text.offsetHeight : m.text.offsetWidth;
                var cycle = boxSize + textSize;
                if (cycle <= 0)
                    return;
                var position = m.start - (m.speed * elapsed) % cycle;
                if (position <= -textSize)
                    position += cycle;
                m.text.style[m.vertical ? "top" : "left"] = Math.round(position) + "px";
            });
        }
        step();
        window.setInterval(step, 40);
    }

    /* The lightbox: FancyBox opens the pictures of the clicked one's group in the author's order
     * (index, then document order), with its title as text and, for a picture with a link, a
     * link that follows it. */
    var lightboxItems = [];

    function lightboxTitle(title, array, index, options) {
        var item = lightboxItems[index];
        var html = title ? escapeHtml(title) : "";
        if (item && item.vqUrl) {
            html += (html ? "<br/>" : "") +
                    "<a href=\"javascript:void(0)\" class=\"vq-fancybox-link\" data-vq-index=\"" +
                    index + "\">" + escapeHtml(Translator.tr("Open image link")) + "</a>";
        }
        if (!html)
            return false;
        var position = escapeHtml(options.titlePosition || "inside");
        if (position === "float")
            return "<table id=\"fancybox-title-float-wrap\" cellpadding=\"0\" cellspacing=\"0\">" +
                   "<tr><td id=\"fancybox-title-float-left\"></td><td id=\"fancybox-title-float-main\">" +
                   html + "</td><td id=\"fancybox-title-float-right\"></td></tr></table>";
        return "<div id=\"fancybox-title-" + position + "\">" + html + "</div>";
    }

    function openLightbox(clicked, options) {
        var group = clicked.getAttribute("rel") || "";
        var members = group === "" ? [clicked]
                                   : $(".fancybox").filter(function () {
                                         return (this.getAttribute("rel") || "") === group;
                                     }).get();
        var ordered = members.map(function (element, position) {
            var index = parseInt(vqSite.params(element).index, 10);
            return {element: element, index: isNaN(index) ? Infinity : index, position: position};
        });
        ordered.sort(function (a, b) {
            if (a.index !== b.index)
                return a.index < b.index ? -1 : 1;
            return a.position - b.position;
        });
        var start = 0;
        lightboxItems = ordered.map(function (entry, i) {
            var element = entry.element;
            var settings = vqSite.params(element);
            if (element === clicked)
                start = i;
            return {href: element.getAttribute("href") || "", title: element.getAttribute("title") || "",
                    orig: $(element).children("img").first(), vqUrl: settings.url || "",
                    vqTarget: settings.url_target || ""};
        });
        var settings = $.extend({}, options, {index: start, titleFormat: lightboxTitle});
        $.fancybox(lightboxItems.map(function (item) {
            return {href: item.href, title: item.title, orig: item.orig};
        }), settings);
    }

    var fancybox = $.fn.fancybox;
    $.fn.fancybox = function (options) {
        var settings = $.extend({}, options);
        this.off("click.vqfancybox").on("click.vqfancybox", function (event) {
            if (typeof $.fancybox !== "function")
                return;
            event.preventDefault();
            openLightbox(this, settings);
        });
        return this;
    };
    /* FancyBox reads its defaults from the plugin function. */
    if (fancybox && fancybox.defaults)
        $.fn.fancybox.defaults = fancybox.defaults;

    $(document).on("click", "#fancybox-title .vq-fancybox-link", function (event) {
        event.preventDefault();
        var item = lightboxItems[parseInt(this.getAttribute("data-vq-index"), 10)];
        if (!item)
            return;
        if (typeof $.fancybox === "function" && $.fancybox.close)
            $.fancybox.close();
        vqOnClick(item.vqUrl, {targ: item.vqTarget});
    });

    vqSite.onInit(initRollOvers);
    vqSite.onInit(initButtons);
    vqSite.onLoad(initReflections);
    vqSite.onLoad(initMarquees);
})(window.jQuery);
