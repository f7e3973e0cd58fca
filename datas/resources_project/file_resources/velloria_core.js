/*
 * Velloria site runtime: the functions that generated pages call from their markup and their
 * page script. Loading this file only defines things and registers handlers that look for the
 * page's own elements, so the editor's previews load it as well.
 * Needs jQuery 3 (jquery.js) loaded before it.
 */

/* The language texts of the site's messages file, and the page's language settings, which the
 * page script assigns after this file (m_lang, m_languages, m_lang_for_filename). */
var Translator = window.Translator || {};
Translator.m_lang_for_filename = Translator.m_lang_for_filename || "";
Translator.m_texts = Translator.m_texts || {};
Translator.m_countries = Translator.m_countries || {};
Translator.tr = function (key) {
    return Object.prototype.hasOwnProperty.call(this.m_texts, key) ? this.m_texts[key] : key;
};
Translator.countryName = function (code) {
    return Object.prototype.hasOwnProperty.call(this.m_countries, code) ? this.m_countries[code]
                                                                          : code;
};

/* A version suffix that keeps the browser from caching a file: the editor's preview (0) always
 * fetches it again. */
function urlSuffixe(kind) {
    return kind === 0 || kind === "0" ? "&t=" + new Date().getTime() : "";
}

/* Reads the messages file of the page's language (CONST_VQ_TR, CONST_VQ_COUNTRIES). */
function VQ_loadMessages() {
    var rows = window.CONST_VQ_TR;
    var texts = {};
    if (rows && rows.length) {
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i];
            if (row && row.length >= 2)
                texts[String(row[0])] = String(row[1]);
        }
    }
    Translator.m_texts = texts;
    var countries = {};
    var list = window.CONST_VQ_COUNTRIES;
    if (list && list.codes && list.labels) {
        for (var j = 0; j < list.codes.length && j < list.labels.length; ++j)
            countries[String(list.codes[j])] = String(list.labels[j]);
    }
    Translator.m_countries = countries;
}

function isMSIE() {
    return /MSIE |Trident\//.test(navigator.userAgent);
}

/* Shared helpers of the site scripts. */
var vqSite = (function () {
    var initializers = [];
    var loadHandlers = [];
    var initialized = false;
    var loaded = false;

    function runAll(list) {
        for (var i = 0; i < list.length; ++i) {
            try {
                list[i]();
            } catch (e) {
                if (window.console)
                    console.error(e);
            }
        }
    }

    /* The parameters written into an element's class attribute, "param[name(value) ...]" or
     * "param_marquee[...]", as texts by name. Values may hold balanced parentheses (rgba
     * colours); nothing is ever evaluated. */
    function params(element, kind) {
        var result = {};
        var text = element && element.getAttribute ? element.getAttribute("class") || "" : "";
        var opening = (kind || "param") + "[";
        var start = -1;
        for (var from = 0;;) {
            var at = text.indexOf(opening, from);
            if (at < 0)
                return result;
            if (at === 0 || /\s/.test(text.charAt(at - 1))) {
                start = at + opening.length;
                break;
            }
            from = at + 1;
        }
        var i = start;
        while (i < text.length) {
            while (i < text.length && /\s/.test(text.charAt(i)))
                ++i;
            if (i >= text.length || text.charAt(i) === "]")
                break;
            var open = text.indexOf("(", i);
            if (open < 0)
                break;
            var name = text.substring(i, open);
            var depth = 1;
            var j = open + 1;
            for (; j < text.length && depth > 0; ++j) {
                var c = text.charAt(j);
                if (c === "(")
                    ++depth;
                else if (c === ")")
                    --depth;
            }
            if (depth > 0)
                break;
            result[name] = text.substring(open + 1, j - 1);
            i = j;
        }
        return result;
    }

    /* MD5 of a text taken as Latin-1: each character above U+00FF counts as "?". */
    function md5Latin1(text) {
        var bytes = [];
        for (var k = 0; k < text.length; ++k) {
            var code = text.charCodeAt(k);
            bytes.push(code > 0xff ? 0x3f : code);
        }
        return md5(bytes);
    }

    /* MD5 of a text's UTF-8 bytes. */
    function md5Utf8(text) {
        var bytes = [];
        text = String(text);
        for (var k = 0; k < text.length; ++k) {
            var code = text.codePointAt(k);
            if (code > 0xffff)
                ++k;
            if (code < 0x80)
                bytes.push(code);
            else if (code < 0x800)
                bytes.push(0xc0 | code >> 6, 0x80 | code & 63);
            else if (code < 0x10000)
                bytes.push(0xe0 | code >> 12, 0x80 | code >> 6 & 63, 0x80 | code & 63);
            else
                bytes.push(0xf0 | code >> 18, 0x80 | code >> 12 & 63, 0x80 | code >> 6 & 63,
                           0x80 | code & 63);
        }
        return md5(bytes);
    }

    function md5(bytes) {
        var shifts = [7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9, 14, 20, 5,
                      9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11,
                      16, 23, 4, 11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10,
                      15, 21];
        var constants = [];
        for (var n = 0; n < 64; ++n)
            constants.push(Math.floor(Math.abs(Math.sin(n + 1)) * 4294967296) | 0);
        var length = bytes.length;
        var message = bytes.slice(0);
        message.push(0x80);
        while (message.length % 64 !== 56)
            message.push(0);
        var bits = length * 8;
        for (var b = 0; b < 8; ++b) {
            message.push(b < 4 ? (bits >>> (8 * b)) & 0xff : b === 4 ? Math.floor(length / 536870912) & 0xff : 0);
        }
        var a0 = 0x67452301, b0 = 0xefcdab89 | 0, c0 = 0x98badcfe | 0, d0 = 0x10325476;
        for (var chunk = 0; chunk < message.length; chunk += 64) {
            var words = [];
            for (var w = 0; w < 16; ++w) {
                var p = chunk + 4 * w;
                words.push(message[p] | (message[p + 1] << 8) | (message[p + 2] << 16) |
                           (message[p + 3] << 24));
            }
            var a = a0, bb = b0, c = c0, d = d0;
            for (var s = 0; s < 64; ++s) {
                var f, g;
                if (s < 16) {
                    f = (bb & c) | (~bb & d);
                    g = s;
                } else if (s < 32) {
                    f = (d & bb) | (~d & c);
                    g = (5 * s + 1) % 16;
                } else if (s < 48) {
                    f = bb ^ c ^ d;
                    g = (3 * s + 5) % 16;
                } else {
                    f = c ^ (bb | ~d);
                    g = (7 * s) % 16;
                }
                var sum = (a + f + constants[s] + words[g]) | 0;
                a = d;
                d = c;
                c = bb;
                bb = (bb + ((sum << shifts[s]) | (sum >>> (32 - shifts[s])))) | 0;
            }
            a0 = (a0 + a) | 0;
            b0 = (b0 + bb) | 0;
            c0 = (c0 + c) | 0;
            d0 = (d0 + d) | 0;
        }
        var hex = "";
        var digest = [a0, b0, c0, d0];
        for (var v = 0; v < 4; ++v) {
            for (var byteIndex = 0; byteIndex < 4; ++byteIndex) {
                var value = (digest[v] >>> (8 * byteIndex)) & 0xff;
                hex += (value < 16 ? "0" : "") + value.toString(16);
            }
        }
        return hex;
    }

    function storage() {
        try {
            return window.sessionStorage;
        } catch (e) {
            return null;
        }
    }

    return {
        params: params,
        md5Latin1: md5Latin1,
        md5Utf8: md5Utf8,
        storage: storage,
        /* Runs fn in the page's initialisation (at once when it already ran). */
        onInit: function (fn) {
            initializers.push(fn);
            if (initialized)
                runAll([fn]);
        },
        /* Runs fn once the page has loaded and been initialised, whichever comes last. */
        onLoad: function (fn) {
            loadHandlers.push(fn);
            if (initialized && loaded)
                runAll([fn]);
        },
        initialize: function () {
            if (initialized)
                return;
            initialized = true;
            runAll(initializers);
            if (loaded)
                runAll(loadHandlers);
        },
        pageLoaded: function () {
            if (loaded)
                return;
            loaded = true;
            if (initialized)
                runAll(loadHandlers);
        }
    };
})();

/* Starts the page's scripts once the document is ready (not on protected pages, which start them
 * when the password is right). */
function initializeVQ_JQuery() {
    vqSite.initialize();
}

/* The page's load work; called from the page script's QV_onload. */
function QV_onload_VQ() {
    vqSite.pageLoaded();
}

/* Runs a link's script, then follows its URL in the target it names. Answers false so that the
 * browser does not follow the link's href itself, except for the clicks with which a visitor
 * asks the browser to open the link elsewhere. */
function vqOnClick(url, options) {
    options = options || {};
    if (typeof options.js === "function" && options.js() === false)
        return false;
    url = url === undefined || url === null ? "" : String(url);
    if (url === "")
        return false;
    var lang = Translator.m_lang_for_filename || "";
    url = url.split("@lng@").join(lang === "" ? "" : "_" + lang);
    var event = window.event;
    if (event && (event.ctrlKey || event.shiftKey || event.metaKey || event.button === 1))
        return true;
    var target = options.targ ? String(options.targ) : "";
    if (target === "" || target === "_self") {
        window.location.href = url;
    } else if (target === "_blank") {
        window.open(url, "_blank", "noopener");
    } else if (target === "_top" || target === "_parent") {
        (target === "_top" ? window.top : window.parent).location.href = url;
    } else {
        var frames = document.getElementsByTagName("iframe");
        for (var i = 0; i < frames.length; ++i) {
            if (frames[i].name === target) {
                frames[i].src = url;
                return false;
            }
        }
        var named = window.open(url, target);
        if (named && named !== window) {
            try {
                named.opener = null;
            } catch (e) {
            }
        }
    }
    return false;
}

/* Runs the script of a lightbox picture's link; the lightbox then opens as usual. */
function vqLaunchFunction(fn) {
    try {
        if (typeof fn === "function")
            fn();
    } catch (e) {
        if (window.console)
            console.error(e);
    }
}

(function ($) {
    if (!$)
        return;
    /* FancyBox 1.3 reads IE's filter API unless the browser says it has CSS opacity. */
    if (document.documentElement && "opacity" in document.documentElement.style)
        $.support.opacity = true;
    /* The settings script applies the lightbox on every page; pages without it need the call to
     * do nothing. */
    if (!$.fn.fancybox)
        $.fn.fancybox = function () {
            return this;
        };

    vqSite.onInit(function () {
        var layer = $("#qv-global-layer");
        if (typeof document.velloria_height_page === "number")
            layer.css("min-height", document.velloria_height_page + "px");
        alignBackground();
        $(window).on("resize", alignBackground);
        if (document.vq_page_under_construction && typeof VQ_openDialog === "function")
            VQ_openDialog({title: Translator.tr("Information"),
                           text: Translator.tr("Page Under construction")});
    });

    /* The page background follows the page: at its left edge (0, 1) or centred on it (3);
     * 2 keeps the position of the style sheet. */
    function alignBackground() {
        var mode = document.velloria_page_option_background;
        if (mode !== 0 && mode !== 1 && mode !== 3)
            return;
        var layer = $("#qv-global-layer");
        if (!layer.length)
            return;
        var x = Math.round(layer.offset().left);
        if (mode === 3) {
            var size = document.velloria_page_background_img_size;
            if (!size || size[0] < 0)
                return;
            var width = document.velloria_width_page || layer.outerWidth();
            x += Math.round((width - size[0]) / 2);
        }
        document.body.style.backgroundPositionX = x + "px";
    }

    /* Protected pages: the password form, checked against the hash written in its class. */
    function unlock(form) {
        form.hide();
        $("#qv-global-layer").css("display", "block");
        initializeVQ_JQuery();
    }

    $(function () {
        var input = $("input.vqInputPassword").first();
        if (!input.length)
            return;
        var expected = vqSite.params(input[0]).crc || "";
        var form = $("#qv-password-form-layer");
        var store = vqSite.storage();
        if (expected !== "" && store && store.getItem("vq-access") === expected) {
            unlock(form);
            return;
        }
        form.show();
        input.closest("form").on("submit", function (event) {
            event.preventDefault();
            var hash = vqSite.md5Latin1("|" + input.val() + "|");
            input.val("");
            if (expected !== "" && hash === expected) {
                input.removeClass("vq-password-wrong");
                if (store) {
                    try {
                        store.setItem("vq-access", hash);
                    } catch (e) {
                    }
                }
                unlock(form);
            } else {
                input.addClass("vq-password-wrong");
                input.trigger("focus");
            }
        });
        input.trigger("focus");
    });

    $(window).on("load", function () {
        if (typeof QV_onload === "function")
            QV_onload();
        else
            QV_onload_VQ();
    });
})(window.jQuery);
