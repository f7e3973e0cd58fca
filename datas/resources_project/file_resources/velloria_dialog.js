/*
 * Velloria site runtime: the page's dialog box, one at a time, in #vq-dialog-container.
 * VQ_openDialog({title: text, text: text | html: markup of the site's own scripts,
 *                buttons: [{label: text, click: function answering false to keep it open}]})
 * VQ_closeDialog()
 * Colours come from the site's settings script (CONST_VQ_GLOBAL_SETTINGS); the box's own look
 * from vq_global_style.css and velloria.css.
 */
var VQ_closeDialog;
var VQ_openDialog;

(function () {
    var current = null;

    function settings() {
        return window.CONST_VQ_GLOBAL_SETTINGS || {};
    }

    function buttonColors() {
        var theme = settings().theme || {};
        return theme.buttons || {};
    }

    function tr(key) {
        return window.Translator && Translator.tr ? Translator.tr(key) : key;
    }

    function setColors(button, background, border, text) {
        button.style.backgroundColor = background || "";
        button.style.borderColor = border || "";
        button.style.color = text || "";
    }

    /* The site's button colours, and their hover colours under the mouse. */
    function paintButton(button) {
        var colors = buttonColors();
        setColors(button, colors.bg, colors.border, colors.text);
        button.addEventListener("mouseenter", function () {
            setColors(button, colors.bg_over || colors.bg, colors.border_over || colors.border,
                      colors.text_over || colors.text);
        });
        button.addEventListener("mouseleave", function () {
            setColors(button, colors.bg, colors.border, colors.text);
        });
    }

    function onKey(event) {
        if (event.key === "Escape" || event.keyCode === 27)
            VQ_closeDialog();
    }

    VQ_closeDialog = function () {
        if (!current)
            return;
        document.removeEventListener("keydown", onKey, true);
        var parts = current;
        current = null;
        for (var i = 0; i < parts.length; ++i) {
            if (parts[i].parentNode)
                parts[i].parentNode.removeChild(parts[i]);
        }
    };

    VQ_openDialog = function (options) {
        options = options || {};
        VQ_closeDialog();
        var container = document.getElementById("vq-dialog-container");
        if (!container) {
            container = document.createElement("div");
            container.id = "vq-dialog-container";
            document.body.appendChild(container);
        }

        var overlay = document.createElement("div");
        overlay.className = "vq-dialog-overlay";
        overlay.style.backgroundColor = settings().overlayColor || "rgba(0,0,0,0.5)";

        var main = document.createElement("div");
        main.id = "vq-dialog-main";
        main.setAttribute("role", "dialog");

        var title = document.createElement("div");
        title.id = "vq-dialog-title";
        var titleInner = document.createElement("div");
        titleInner.id = "vq-dialog-title-inner";
        titleInner.textContent = options.title === undefined ? "" : String(options.title);
        title.appendChild(titleInner);

        var close = document.createElement("button");
        close.id = "vq-dialog-bt-close";
        close.type = "button";
        close.textContent = tr("Close");
        paintButton(close);
        close.addEventListener("click", function () {
            VQ_closeDialog();
        });

        var body = document.createElement("div");
        body.className = "vq-dialog-body";
        if (options.html !== undefined)
            body.innerHTML = String(options.html);
        else
            body.textContent = options.text === undefined ? "" : String(options.text);

        main.appendChild(close);
        main.appendChild(title);
        main.appendChild(body);

        var buttons = options.buttons || [];
        if (buttons.length) {
            var bar = document.createElement("div");
            bar.className = "vq-dialog-buttons";
            buttons.forEach(function (definition) {
                var button = document.createElement("button");
                button.type = "button";
                button.className = "vq-dialog-button";
                button.textContent = definition.label === undefined ? "" : String(definition.label);
                paintButton(button);
                button.addEventListener("click", function () {
                    var keep = typeof definition.click === "function" && definition.click() === false;
                    if (!keep)
                        VQ_closeDialog();
                });
                bar.appendChild(button);
            });
            main.appendChild(bar);
        }

        container.appendChild(overlay);
        container.appendChild(main);
        current = [overlay, main];
        document.addEventListener("keydown", onKey, true);
        close.focus();
    };
})();
