/* Site search: the search boxes of a page look their words up in the site's search index
 * (CONST_VQ_SEARCH_INDEX2, loaded from the address the page declares) and list the pages found
 * under the box. */

var VQ_searchIndexUrl = "";
var VQ_searchIndexState = 0; /* 0 not asked, 1 loading, 2 loaded, 3 failed */
var VQ_searchIndexWaiting = [];

function VQ_declareSearchIndex(url) {
    VQ_searchIndexUrl = url;
}

function VQ_searchText(key) {
    return typeof Translator !== "undefined" && Translator.tr ? Translator.tr(key) : key;
}

/* Calls done once the index is there (or could not be loaded). */
function VQ_withSearchIndex(done) {
    if (VQ_searchIndexState >= 2) {
        done();
        return;
    }
    VQ_searchIndexWaiting.push(done);
    if (VQ_searchIndexState === 1)
        return;
    VQ_searchIndexState = 1;
    var finish = function (state) {
        VQ_searchIndexState = state;
        var waiting = VQ_searchIndexWaiting;
        VQ_searchIndexWaiting = [];
        for (var i = 0; i < waiting.length; ++i)
            waiting[i]();
    };
    if (window.CONST_VQ_SEARCH_INDEX2 || !VQ_searchIndexUrl) {
        finish(window.CONST_VQ_SEARCH_INDEX2 ? 2 : 3);
        return;
    }
    var script = document.createElement("script");
    script.type = "text/javascript";
    script.src = VQ_searchIndexUrl;
    script.onload = function () { finish(window.CONST_VQ_SEARCH_INDEX2 ? 2 : 3); };
    script.onerror = function () { finish(3); };
    document.getElementsByTagName("head")[0].appendChild(script);
}

/* The words of a text as the index holds them: lower case, without accents. */
function VQ_searchWords(text) {
    var plain = String(text).toLowerCase();
    if (plain.normalize)
        plain = plain.normalize("NFD").replace(/[\u0300-\u036f]/g, "");
    var parts = plain.split(/[\s.,;:!?'"()\[\]{}<>\/\\+*=&|#@%$^~`_-]+/);
    var index = window.CONST_VQ_SEARCH_INDEX2 || {};
    var minWord = index.min_lenght_word || 1;
    var minNumber = index.min_lenght_number || 1;
    var words = [];
    for (var i = 0; i < parts.length; ++i) {
        var word = parts[i];
        var least = /^[0-9]+$/.test(word) ? minNumber : minWord;
        if (word.length >= least && words.indexOf(word) < 0)
            words.push(word);
    }
    return words;
}

/* The pages holding every word (or a word beginning with it), best first: [{url,title,desc}]. */
function VQ_searchPages(text) {
    var index = window.CONST_VQ_SEARCH_INDEX2;
    var words = VQ_searchWords(text);
    if (!index || !index.index || !words.length)
        return [];
    var scores = null;
    for (var w = 0; w < words.length; ++w) {
        var found = {};
        for (var key in index.index) {
            if (!index.index.hasOwnProperty(key) || key.indexOf(words[w]) !== 0)
                continue;
            var places = index.index[key];
            for (var p = 0; p < places.length; ++p) {
                var item = index.result_items[places[p][0]];
                if (!item || item.p === undefined || !index.page_info[item.p])
                    continue;
                found[item.p] = (found[item.p] || 0) + (places[p][1] || 1);
            }
        }
        if (scores === null) {
            scores = found;
        } else {
            for (var page in scores) {
                if (scores.hasOwnProperty(page)) {
                    if (found.hasOwnProperty(page))
                        scores[page] += found[page];
                    else
                        delete scores[page];
                }
            }
        }
    }
    var pages = [];
    for (var number in scores) {
        if (scores.hasOwnProperty(number))
            pages.push({page: index.page_info[number], score: scores[number]});
    }
    pages.sort(function (a, b) { return b.score - a.score; });
    var result = [];
    for (var r = 0; r < pages.length; ++r)
        result.push(pages[r].page);
    return result;
}

/* Lists the pages under the box, replacing an earlier list. Texts are set as text, never as
 * markup. */
function VQ_showSearchResults(box, pages) {
    var list = box.querySelector(".vq-search-results");
    if (!list) {
        list = document.createElement("div");
        list.className = "vq-search-results";
        list.style.position = "absolute";
        list.style.left = "0px";
        list.style.top = box.offsetHeight + "px";
        list.style.width = box.offsetWidth + "px";
        list.style.background = "#ffffff";
        list.style.border = "1px solid #a1a1a1";
        list.style.padding = "4px";
        list.style.zIndex = "10000";
        box.appendChild(list);
    }
    while (list.firstChild)
        list.removeChild(list.firstChild);
    if (!pages.length) {
        var none = document.createElement("div");
        none.className = "vq-search-none";
        none.appendChild(document.createTextNode(VQ_searchText("No results")));
        list.appendChild(none);
        return;
    }
    for (var i = 0; i < pages.length; ++i) {
        var entry = document.createElement("div");
        entry.className = "vq-search-result";
        var link = document.createElement("a");
        link.href = pages[i].url || "#";
        link.appendChild(document.createTextNode(pages[i].title || pages[i].url || ""));
        entry.appendChild(link);
        if (pages[i].desc) {
            var desc = document.createElement("div");
            desc.className = "vq-search-desc";
            desc.appendChild(document.createTextNode(pages[i].desc));
            entry.appendChild(desc);
        }
        list.appendChild(entry);
    }
}

function VQ_runSearch(box) {
    var input = box.querySelector("input");
    var text = input ? input.value : "";
    VQ_withSearchIndex(function () {
        VQ_showSearchResults(box, VQ_searchPages(text));
    });
}

function VQ_initSearchEngines() {
    var boxes = document.querySelectorAll(".vq-search-engine");
    for (var i = 0; i < boxes.length; ++i) {
        (function (box) {
            var button = box.querySelector(".vq-js-action");
            if (button) {
                button.style.cursor = "pointer";
                button.addEventListener("click", function (event) {
                    event.preventDefault();
                    VQ_runSearch(box);
                });
            }
            var input = box.querySelector("input");
            if (input) {
                input.addEventListener("keydown", function (event) {
                    if (event.key === "Enter" || event.keyCode === 13) {
                        event.preventDefault();
                        VQ_runSearch(box);
                    }
                });
            }
        })(boxes[i]);
    }
}

if (document.readyState === "loading")
    document.addEventListener("DOMContentLoaded", VQ_initSearchEngines);
else
    VQ_initSearchEngines();
