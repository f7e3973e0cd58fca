/* Site menus: each element of class vq-dynmenu carries its settings in its class attribute, a
   JSON object glued to "json['config']" (every double quote written as two apostrophes), and
   each top-level element of class vqDynmenu-root with sub-items carries them as item arrays in
   "param[...]": [['label','address','target',width(,'function(){script}')],[sub-items]].
   Hovering such an element opens its sub-menu; the element after the visible entries opens the
   entries that did not fit. The class text is only read, never evaluated. */
(function () {
    "use strict";

    var CLOSE_DELAY = 400;

    /* The configuration object of a menu's class text, or null. */
    function readConfig(classText) {
        var start = classText.indexOf("json['config']");
        if (start < 0)
            return null;
        var text = classText.substring(start + "json['config']".length).replace(/''/g, "\"");
        var depth = 0, inString = false, i;
        for (i = 0; i < text.length; ++i) {
            var c = text.charAt(i);
            if (inString) {
                if (c === "\\")
                    ++i;
                else if (c === "\"")
                    inString = false;
            } else if (c === "\"") {
                inString = true;
            } else if (c === "{") {
                ++depth;
            } else if (c === "}") {
                --depth;
                if (depth === 0)
                    break;
            }
        }
        try {
            return JSON.parse(text.substring(0, i + 1));
        } catch (e) {
            return null;
        }
    }

    /* Reads the arrays of "param[...]": apostrophe-quoted strings with backslash escapes,
       integers, brackets and commas. Null when the text is not of that form. */
    function readParam(classText) {
        var start = classText.indexOf("param[");
        if (start < 0)
            return null;
        var text = classText, pos = start + "param".length;

        function fail() {
            throw new Error("menu parameter");
        }
        function readString() {
            var out = "";
            ++pos;
            while (pos < text.length) {
                var c = text.charAt(pos++);
                if (c === "'")
                    return out;
                if (c !== "\\") {
                    out += c;
                    continue;
                }
                var e = text.charAt(pos++);
                if (e === "u") {
                    var hex = text.substr(pos, 4);
                    if (!/^[0-9a-fA-F]{4}$/.test(hex))
                        fail();
                    out += String.fromCharCode(parseInt(hex, 16));
                    pos += 4;
                } else if (e === "n") {
                    out += "\n";
                } else {
                    out += e;
                }
            }
            fail();
        }
        function readValue() {
            var c = text.charAt(pos);
            if (c === "[") {
                var list = [];
                ++pos;
                if (text.charAt(pos) === "]") {
                    ++pos;
                    return list;
                }
                for (;;) {
                    list.push(readValue());
                    c = text.charAt(pos++);
                    if (c === "]")
                        return list;
                    if (c !== ",")
                        fail();
                }
            }
            if (c === "'")
                return readString();
            var number = /^-?\d+/.exec(text.substring(pos, pos + 12));
            if (!number)
                fail();
            pos += number[0].length;
            return parseInt(number[0], 10);
        }
        try {
            return readValue();
        } catch (e) {
            return null;
        }
    }

    /* One entry of the arrays: its label, address, target, author's script and sub-items. */
    function toEntry(item) {
        if (!(item instanceof Array) || !(item[0] instanceof Array))
            return null;
        var own = item[0];
        var entry = {
            label: String(own[0] || ""),
            url: String(own[1] || ""),
            target: String(own[2] || ""),
            script: null,
            childs: []
        };
        var fn = typeof own[4] === "string" ? /^function\(\)\{([\s\S]*)\}$/.exec(own[4]) : null;
        if (fn)
            entry.script = fn[1];
        if (item[1] instanceof Array) {
            for (var i = 0; i < item[1].length; ++i) {
                var child = toEntry(item[1][i]);
                if (child)
                    entry.childs.push(child);
            }
        }
        return entry;
    }

    function entriesOf(element) {
        var list = readParam(element.getAttribute("class") || "");
        var entries = [];
        if (!(list instanceof Array))
            return entries;
        for (var i = 0; i < list.length; ++i) {
            var entry = toEntry(list[i]);
            if (entry)
                entries.push(entry);
        }
        return entries;
    }

    function Menu(container, config) {
        this.container = container;
        this.config = config;
        this.panels = [];
        this.timer = null;
    }

    Menu.prototype.cancelClose = function () {
        if (this.timer !== null) {
            window.clearTimeout(this.timer);
            this.timer = null;
        }
    };

    Menu.prototype.scheduleClose = function () {
        var menu = this;
        menu.cancelClose();
        menu.timer = window.setTimeout(function () {
            menu.timer = null;
            menu.closeFrom(0);
        }, CLOSE_DELAY);
    };

    Menu.prototype.closeFrom = function (level) {
        while (this.panels.length > level) {
            var panel = this.panels.pop();
            if (panel.parentNode)
                panel.parentNode.removeChild(panel);
        }
    };

    Menu.prototype.styleEntry = function (row, over) {
        var c = this.config;
        row.style.color = over ? c.sub_col_text_over : c.sub_col_text;
        row.style.backgroundColor = over ? c.sub_col_bg_over : "transparent";
        row.style.textDecoration = (over ? c.sub_text_u_over : c.sub_text_u) ? "underline" : "none";
    };

    Menu.prototype.activate = function (entry) {
        if (entry.script) {
            try {
                (new Function(entry.script))();
            } catch (e) {
                if (window.console)
                    window.console.log(e);
            }
        }
    };

    Menu.prototype.entryRow = function (entry, level) {
        var menu = this;
        var row = document.createElement(entry.url ? "a" : "div");
        row.className = "vqDynmenu-sub-item";
        row.setAttribute("style", this.config.sub_style_text || "");
        row.style.display = "block";
        row.style.whiteSpace = "nowrap";
        row.style.padding = "3px 16px 3px 6px";
        row.style.textAlign = this.config.sub_align_text || "left";
        row.style.cursor = "pointer";
        row.textContent = entry.label;
        if (entry.url) {
            row.setAttribute("href", entry.url);
            if (entry.target)
                row.setAttribute("target", entry.target);
        }
        if (entry.childs.length) {
            var arrow = document.createElement("span");
            arrow.textContent = "\u25b8";
            arrow.style.cssFloat = "right";
            arrow.style.marginRight = "-12px";
            row.appendChild(arrow);
        }
        menu.styleEntry(row, false);
        row.addEventListener("mouseover", function () {
            menu.cancelClose();
            menu.closeFrom(level + 1);
            var rows = row.parentNode.childNodes;
            for (var i = 0; i < rows.length; ++i)
                menu.styleEntry(rows[i], rows[i] === row);
            if (entry.childs.length)
                menu.open(entry.childs, row, level + 1, true);
        });
        row.addEventListener("click", function (event) {
            menu.activate(entry);
            if (!entry.url)
                event.preventDefault();
        });
        return row;
    };

    /* Opens a panel of entries beside the anchor element (below it for the top level of a
       horizontal menu). */
    Menu.prototype.open = function (entries, anchor, level, beside) {
        var menu = this, c = this.config;
        menu.closeFrom(level);
        if (!entries.length)
            return;
        var panel = document.createElement("div");
        panel.className = "vqDynmenu-sub";
        panel.style.position = "absolute";
        panel.style.zIndex = "100000";
        panel.style.minWidth = "80px";
        panel.style.backgroundColor = c.sub_col_bg;
        panel.style.border = "1px solid " + c.sub_col_border;
        panel.style.borderRadius = (c.sub_menu_corner || 0) + "px";
        panel.style.overflow = "hidden";
        if (c.sub_menu_shadow)
            panel.style.boxShadow = "2px 2px 5px rgba(0,0,0,0.5)";
        for (var i = 0; i < entries.length; ++i)
            panel.appendChild(menu.entryRow(entries[i], level));
        panel.addEventListener("mouseover", function () {
            menu.cancelClose();
        });
        panel.addEventListener("mouseout", function () {
            menu.scheduleClose();
        });
        document.body.appendChild(panel);
        var box = anchor.getBoundingClientRect();
        var left = beside ? box.right : box.left;
        var top = beside ? box.top : box.bottom;
        panel.style.left = Math.round(left + window.pageXOffset) + "px";
        panel.style.top = Math.round(top + window.pageYOffset) + "px";
        menu.panels[level] = panel;
    };

    Menu.prototype.styleRoot = function (element, over) {
        var c = this.config;
        var targets = [element].concat(Array.prototype.slice.call(element.getElementsByTagName("a")));
        for (var i = 0; i < targets.length; ++i) {
            var target = targets[i];
            if (target.getAttribute("data-vq-color") === null) {
                target.setAttribute("data-vq-color", target.style.color || "");
                target.setAttribute("data-vq-bg", target.style.backgroundColor || "");
                target.setAttribute("data-vq-decoration", target.style.textDecoration || "");
            }
            if (over) {
                target.style.color = c.root_col_text_over;
                if (target === element)
                    target.style.backgroundColor = c.root_col_bg_over;
                if (c.root_text_u_over)
                    target.style.textDecoration = "underline";
            } else {
                target.style.color = target.getAttribute("data-vq-color");
                target.style.backgroundColor = target.getAttribute("data-vq-bg");
                target.style.textDecoration = target.getAttribute("data-vq-decoration");
            }
        }
    };

    Menu.prototype.attachItem = function (element) {
        var menu = this;
        var entries = entriesOf(element);
        element.addEventListener("mouseover", function () {
            menu.cancelClose();
            menu.styleRoot(element, true);
            if (entries.length)
                menu.open(entries, element, 0, !!menu.config.vertical);
            else
                menu.closeFrom(0);
        });
        element.addEventListener("mouseout", function () {
            menu.styleRoot(element, false);
            menu.scheduleClose();
        });
    };

    function setUp(container) {
        var config = readConfig(container.getAttribute("class") || "");
        if (!config)
            return;
        var menu = new Menu(container, config);
        var items = container.querySelectorAll(".vqDynmenu-item");
        for (var i = 0; i < items.length; ++i)
            menu.attachItem(items[i]);
        container.vqDynmenu = menu;
    }

    function setUpAll() {
        var containers = document.querySelectorAll(".vq-dynmenu");
        for (var i = 0; i < containers.length; ++i)
            setUp(containers[i]);
    }

    window.vqDynmenu = {readConfig: readConfig, readParam: readParam};
    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", setUpAll);
    else
        setUpAll();
})();
