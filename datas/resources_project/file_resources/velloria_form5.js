/* Designed forms: the link of the submit block posts the form as multipart data to the post
   script named in the form's class ("param[url(...)]") and shows the script's reply below it. */
(function () {
    "use strict";

    function postUrl(form) {
        var match = /(?:^|\s)param\[url\(([^()\s]*)\)\]/.exec(form.className);
        return match ? match[1] : null;
    }

    function messageBox(form) {
        var box = form.querySelector(".vq-form5-message");
        if (!box) {
            box = document.createElement("div");
            box.className = "vq-form5-message";
            form.appendChild(box);
        }
        return box;
    }

    function submit(form) {
        var url = postUrl(form);
        if (!url || form.getAttribute("data-vq-sending") === "1")
            return;
        form.setAttribute("data-vq-sending", "1");
        var box = messageBox(form);
        box.textContent = "...";
        var request = new XMLHttpRequest();
        request.open("POST", url, true);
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
                box.textContent = "Message sent";
                form.reset();
            } else {
                box.textContent = reply && typeof reply.error === "string" && reply.error
                    ? reply.error : "Message not sent";
            }
        };
        /* The page's language, in which the post script words a refusal. */
        var data = new FormData(form);
        data.append("vq_lang", document.documentElement.lang || "");
        request.send(data);
    }

    function attach() {
        var forms = document.querySelectorAll("form[class*='vq_form5-']");
        Array.prototype.forEach.call(forms, function (form) {
            var link = form.querySelector(".vq-form5-button-submit a");
            if (!link)
                return;
            link.addEventListener("click", function (event) {
                event.preventDefault();
                submit(form);
            });
        });
    }

    if (document.readyState === "loading")
        document.addEventListener("DOMContentLoaded", attach);
    else
        attach();
})();
