/* Contact forms: every form.vq-form checks its fields against the parameters of their classes
   ("param[mandatory(1) email(1) max(N)]"), posts each field once to the mail script named in
   its own class ("param[url(...)]") and shows the script's reply below its buttons. Plain DOM,
   so that a page can load this file alone. */
(function () {
    "use strict";

    /* The posted names of the fields: "field_N_..." of a contact form, "fieldN" of an older
       form. */
    var fieldName = /^field(?:_\d+_|\d+$)/;

    /* The name(value) tokens of an element's "param[...]" class as an object. */
    function parameters(element) {
        var result = {};
        var match = element ? /(?:^|\s)param\[([^\]]*)\]/.exec(element.className || "") : null;
        if (!match)
            return result;
        var token = /([A-Za-z_][\w-]*)\(([^()]*)\)/g;
        var found;
        while ((found = token.exec(match[1])) !== null)
            result[found[1]] = found[2];
        return result;
    }

    function closestWithClass(element, className, stop) {
        for (var node = element; node && node !== stop; node = node.parentNode) {
            if (node.classList && node.classList.contains(className))
                return node;
        }
        return null;
    }

    /* The fields of the form in page order, one per posted name: its controls, the element whose
       class carries its parameters, and its value (the ticked boxes joined by ", "). */
    function fields(form) {
        var byName = {};
        var list = [];
        var controls = form.querySelectorAll("input, select, textarea");
        Array.prototype.forEach.call(controls, function (control) {
            var name = control.getAttribute("name") || "";
            if (!fieldName.test(name))
                return;
            var field = byName[name];
            if (!field) {
                var box = control.type === "checkbox"
                    ? closestWithClass(control, "divCheckBox", form) : control;
                field = { name: name, controls: [], params: parameters(box), values: [] };
                byName[name] = field;
                list.push(field);
            }
            field.controls.push(control);
            if (control.type === "checkbox") {
                if (control.checked)
                    field.values.push(control.value);
            } else {
                field.values.push(control.value);
            }
        });
        list.forEach(function (field) {
            field.value = field.values.join(", ");
        });
        return list;
    }

    function isEmail(text) {
        return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text);
    }

    /* What is wrong with the field, or an empty text. */
    function fieldError(field) {
        var text = field.value.replace(/^\s+|\s+$/g, "");
        if (field.params.mandatory === "1" && text === "")
            return "Please fill in the required fields";
        if (field.params.email === "1" && text !== "" && !isEmail(text))
            return "Please enter a valid e-mail address";
        var max = parseInt(field.params.max, 10);
        if (max > 0 && field.value.length > max)
            return "A field holds more than " + max + " characters";
        return "";
    }

    function messageBox(form) {
        var box = form.querySelector(".vq-form-message");
        if (!box) {
            box = document.createElement("div");
            box.className = "vq-form-message";
            box.setAttribute("role", "status");
            box.style.margin = "3px 15px";
            /* Below the box of the fields, which clips what does not fit in it: a form that its
               fields and buttons fill shows the message too. */
            form.appendChild(box);
        }
        return box;
    }

    function showMessage(form, text, state) {
        var box = messageBox(form);
        box.textContent = text;
        box.setAttribute("data-vq-state", state);
    }

    function markFields(list, wrong) {
        list.forEach(function (field) {
            var bad = wrong.indexOf(field) >= 0;
            field.controls.forEach(function (control) {
                if (bad)
                    control.setAttribute("aria-invalid", "true");
                else
                    control.removeAttribute("aria-invalid");
                control.classList.toggle("vq-form-invalid", bad);
            });
        });
    }

    function submit(form) {
        if (form.getAttribute("data-vq-sending") === "1")
            return;
        var url = parameters(form).url;
        var list = fields(form);
        var wrong = [];
        var error = "";
        list.forEach(function (field) {
            var text = fieldError(field);
            if (text) {
                wrong.push(field);
                error = error || text;
            }
        });
        markFields(list, wrong);
        if (error) {
            showMessage(form, error, "invalid");
            return;
        }
        if (!url) {
            showMessage(form, "Message not sent", "error");
            return;
        }
        /* The page's language, in which the mail script words a refusal. */
        var body = list.map(function (field) {
            return encodeURIComponent(field.name) + "=" + encodeURIComponent(field.value);
        }).concat("vq_lang=" + encodeURIComponent(document.documentElement.lang || "")).join("&");
        form.setAttribute("data-vq-sending", "1");
        showMessage(form, "...", "sending");
        var request = new XMLHttpRequest();
        request.open("POST", url, true);
        request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded");
        request.onloadend = function () {
            form.removeAttribute("data-vq-sending");
            var reply = null;
            try {
                reply = JSON.parse(request.responseText);
            } catch (e) {
                reply = null;
            }
            /* A refusal answers a 4xx or 5xx status with its reason. */
            if (request.status >= 200 && request.status < 300 && reply && reply.success === true) {
                form.reset();
                showMessage(form, "Message sent", "success");
            } else {
                showMessage(form, reply && typeof reply.error === "string" && reply.error
                    ? reply.error : "Message not sent", "error");
            }
        };
        request.send(body);
    }

    function reset(form) {
        form.reset();
        markFields(fields(form), []);
        var box = form.querySelector(".vq-form-message");
        if (box)
            box.parentNode.removeChild(box);
    }

    function attach(form) {
        /* The buttons are button elements: the browser's own submission would leave the page. */
        form.addEventListener("submit", function (event) {
            event.preventDefault();
        });
        form.addEventListener("click", function (event) {
            if (closestWithClass(event.target, "vq-form-button-submit", form)) {
                event.preventDefault();
                submit(form);
            } else if (closestWithClass(event.target, "vq-form-button-reset", form)) {
                event.preventDefault();
                reset(form);
            }
        });
    }

    function attachAll() {
        Array.prototype.forEach.call(document.querySelectorAll("form.vq-form"), attach);
    }

    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", attachAll);
    else
        attachAll();
})();
