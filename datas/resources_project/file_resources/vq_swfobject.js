/* Places Flash movies into a page where the browser has a Flash player, and leaves the page as
   it is everywhere else. Only the calls the generated pages make are offered. */
var swfobject = (function () {
    "use strict";

    var FLASH_TYPE = "application/x-shockwave-flash";

    // The installed player's version as [major, minor, release], or null without a player.
    function playerVersion() {
        try {
            var types = navigator.mimeTypes;
            var type = types ? types[FLASH_TYPE] : null;
            var plugin = type ? type.enabledPlugin : null;
            var description = (plugin && plugin.description) || (type && type.description) || "";
            var match = /(\d+)(?:\.(\d+))?(?:\s*[rd,.]\s*(\d+))?/.exec(description);
            if (!match) {
                return null;
            }
            return [parseInt(match[1], 10), parseInt(match[2] || "0", 10),
                    parseInt(match[3] || "0", 10)];
        } catch (e) {
            return null;
        }
    }

    function hasFlashPlayerVersion(required) {
        var installed = playerVersion();
        if (!installed) {
            return false;
        }
        var wanted = String(required || "0").split(".");
        for (var i = 0; i < 3; i++) {
            var need = parseInt(wanted[i] || "0", 10) || 0;
            if (installed[i] !== need) {
                return installed[i] > need;
            }
        }
        return true;
    }

    function param(name, value) {
        var element = document.createElement("param");
        element.setAttribute("name", name);
        element.setAttribute("value", String(value));
        return element;
    }

    function encodedPairs(values) {
        var pairs = [];
        for (var key in values) {
            if (Object.prototype.hasOwnProperty.call(values, key)) {
                pairs.push(encodeURIComponent(key) + "=" + encodeURIComponent(values[key]));
            }
        }
        return pairs.join("&");
    }

    function embed(url, id, width, height, flashvars, params) {
        var target = document.getElementById(id);
        if (!target || !target.parentNode) {
            return;
        }
        var movie = document.createElement("object");
        movie.setAttribute("type", FLASH_TYPE);
        movie.setAttribute("data", url);
        movie.setAttribute("id", id);
        movie.setAttribute("width", String(width));
        movie.setAttribute("height", String(height));
        movie.appendChild(param("movie", url));
        for (var key in params || {}) {
            if (Object.prototype.hasOwnProperty.call(params, key)) {
                movie.appendChild(param(key, params[key]));
            }
        }
        var pairs = encodedPairs(flashvars || {});
        if (pairs) {
            movie.appendChild(param("flashvars", pairs));
        }
        target.parentNode.replaceChild(movie, target);
    }

    // Replaces the element by the movie when the player is recent enough; otherwise the
    // element, and whatever it holds, stays. The express-install movie is never offered.
    function embedSWF(url, id, width, height, version, expressInstall, flashvars, params) {
        try {
            if (!hasFlashPlayerVersion(version)) {
                return;
            }
            var place = function () { embed(url, id, width, height, flashvars, params); };
            if (document.getElementById(id)) {
                place();
            } else if (document.readyState === "loading") {
                document.addEventListener("DOMContentLoaded", place);
            } else {
                place();
            }
        } catch (e) {
            // A page never breaks over a movie.
        }
    }

    return {
        hasFlashPlayerVersion: hasFlashPlayerVersion,
        embedSWF: embedSWF
    };
}());

if (typeof isMSIE !== "function") {
    var isMSIE = function () {
        var agent = (typeof navigator !== "undefined" && navigator.userAgent) || "";
        return /MSIE |Trident\//.test(agent);
    };
}
