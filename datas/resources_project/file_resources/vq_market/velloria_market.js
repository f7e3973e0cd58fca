/*
 * Velloria e-shop: the cart of the site's catalogues. Each catalogue names its folder and the
 * version of its definition file in its class attribute; the definition (plain JSON) lists its
 * products. The cart keeps its lines in the browser's local storage, one entry per catalogue,
 * computes in whole minor units of the shop's currency (cents, or yen, or thousandths of a
 * dinar) and sends the order to the print form or to PayPal.
 * Needs velloria_core.js (Translator, vqSite); never uses jQuery nor evaluates any text.
 */
var vqMarket = (function () {
    "use strict";

    var maxLines = 100;
    var maxQuantity = 9999;
    /* The group separator of the prices that the program writes into the pages. */
    var groupSeparator = "\u202f";
    var storagePrefix = "vq_market_cart_";

    /* Where the PayPal button posts; a page may point it elsewhere. */
    if (!window.vqMarketPaypalUrl)
        window.vqMarketPaypalUrl = "https://www.paypal.com/cgi-bin/webscr";
    if (!window.vqMarketPrintFormUrl)
        window.vqMarketPrintFormUrl = "vq_market_print_form.php";

    /* The object that the page script declares: the catalogues' definitions by folder
     * (markets) and the shop's stock file once read (stock). */
    function shared() {
        if (!window.vq_global_market)
            window.vq_global_market = {};
        return window.vq_global_market;
    }

    function registry() {
        if (!shared().markets)
            shared().markets = {};
        return shared().markets;
    }

    function tr(key) {
        return window.Translator && typeof Translator.tr === "function" ? Translator.tr(key) : key;
    }

    function settings() {
        return window.CONST_VQ_GLOBAL_SETTINGS || {};
    }

    /* ---- Whole-unit arithmetic and the price text ------------------------------------------ */

    /* The digits of the currency's minor unit, which the settings publish; 2 in older ones. */
    function decimalsOf(shop) {
        var decimals = (shop || settings()).currency_decimals;
        return decimals === 0 || decimals === 1 || decimals === 3 ? decimals : 2;
    }

    /* An amount in whole minor units of the shop's currency ("cents" below). */
    function toCents(value, shop) {
        var number = Number(value);
        return isFinite(number) ? Math.round(number * Math.pow(10, decimalsOf(shop))) : 0;
    }

    /* A weight in whole thousandths, the precision the catalogue keeps. */
    function toGrams(value) {
        var number = Number(value);
        return isFinite(number) ? Math.round(number * 1000) : 0;
    }

    /* A rate written in percent ("19.6") as basis points, read digit by digit. */
    function basisPoints(rate) {
        var text = String(rate === undefined || rate === null ? "" : rate).trim();
        var parts = /^(\d+)(?:\.(\d*))?$/.exec(text);
        if (!parts)
            return 0;
        var fraction = ((parts[2] || "") + "00").substring(0, 2);
        return parseInt(parts[1], 10) * 100 + parseInt(fraction, 10);
    }

    /* The share of an amount at a rate in basis points, rounded half up. */
    function share(cents, points) {
        return Math.floor((cents * points + 5000) / 10000);
    }

    /* The digits after the point of an amount of minor units, padded to the currency's. */
    function fractionText(cents, decimals) {
        var text = String(cents % Math.pow(10, decimals));
        while (text.length < decimals)
            text = "0" + text;
        return text;
    }

    /* An amount as payment providers and the print form read it: "149.90", "1499", "12.345". */
    function centsText(cents, shop) {
        var decimals = decimalsOf(shop);
        var whole = String(Math.floor(cents / Math.pow(10, decimals)));
        return decimals > 0 ? whole + "." + fractionText(cents, decimals) : whole;
    }

    /* The price as the program shows it: digits grouped by threes, the shop's decimal symbol and
     * the digits of the currency's minor unit, the sign placed by currency code. */
    function formatCents(cents, shop) {
        shop = shop || settings();
        var code = shop.currency_code || "";
        var negative = cents < 0;
        var amount = Math.abs(cents);
        var decimals = decimalsOf(shop);
        var digits = String(Math.floor(amount / Math.pow(10, decimals)));
        var grouped = "";
        while (digits.length > 3) {
            grouped = groupSeparator + digits.substring(digits.length - 3) + grouped;
            digits = digits.substring(0, digits.length - 3);
        }
        var number = (negative ? "-" : "") + digits + grouped;
        if (decimals > 0) {
            number += (shop.currency_decimal_symbol === undefined ? "."
                                                                  : shop.currency_decimal_symbol)
                      + fractionText(amount, decimals);
        }
        var sign = shop.currency_mnemonic || "";
        if (code === "GBP" || code === "USD")
            return sign + number;
        if (code === "BRL")
            return sign + " " + number;
        return number + " " + sign;
    }

    function formatPrice(amount, shop) {
        return formatCents(toCents(amount, shop), shop);
    }

    /* ---- Products ------------------------------------------------------------------------ */

    /* The option groups that take part in a product: null for a group written as false. */
    function groups(product) {
        var list = product && product.options ? product.options : [];
        var result = [];
        for (var k = 0; k < 3; ++k)
            result.push(list[k] && typeof list[k] === "object" ? list[k] : null);
        return result;
    }

    function unitCents(product, choice, shop) {
        var prices = product.custom_prices || [];
        for (var i = 0; i < prices.length; ++i) {
            var tab = prices[i].tab || [];
            if (tab.length === 3 && tab[0] === choice[0] && tab[1] === choice[1]
                && tab[2] === choice[2])
                return toCents(prices[i].pr, shop);
        }
        return toCents(product.price, shop);
    }

    /* Option values are HTML that the program escaped; as text they lose their markup. */
    function htmlToText(html) {
        if (typeof document === "undefined")
            return String(html);
        var box = document.createElement("div");
        box.innerHTML = String(html);
        return box.textContent || "";
    }

    function lineLabel(product, choice) {
        var label = String(product.title || "");
        var names = [];
        var list = groups(product);
        for (var k = 0; k < 3; ++k) {
            if (list[k] && choice[k] >= 0 && list[k].vals && choice[k] < list[k].vals.length)
                names.push(htmlToText(list[k].vals[choice[k]]));
        }
        return names.length ? label + " (" + names.join(", ") + ")" : label;
    }

    /* ---- Stock (optional file) ------------------------------------------------------------- */

    function stockText(id, index) {
        var stock = shared().stock;
        if (!stock || !stock.items)
            return null;
        for (var i = 0; i < stock.items.length; ++i) {
            var entry = stock.items[i];
            if (entry && entry.id === id && entry.q && index < entry.q.length)
                return String(entry.q[index]);
        }
        return null;
    }

    /* What the stock allows for a product and a choice: {state, max}. State is "free",
     * "limited", "unavailable" or "restocking". */
    function stockState(id, index, product, choice) {
        if (!product || !product.stockable)
            return {state: "free"};
        var text = stockText(id, index);
        if (text === null)
            return {state: "free"};
        if (text.indexOf("=") >= 0) {
            var list = groups(product);
            var key = [];
            for (var k = 0; k < 3; ++k)
                key.push(list[k] && list[k].opt_stockable ? choice[k] : -1);
            var wanted = key.join("/");
            var found = "";
            var entries = text.split("|");
            for (var e = 0; e < entries.length; ++e) {
                var parts = entries[e].split("=");
                if (parts.length === 2 && parts[0] === wanted)
                    found = parts[1];
            }
            text = found;
        }
        var quantity = /^-?\d+$/.test(text.trim()) ? parseInt(text, 10) : NaN;
        if (quantity === -2)
            return {state: "restocking"};
        if (!(quantity > 0))
            return {state: "unavailable"};
        return {state: "limited", max: quantity};
    }

    function stateText(state) {
        return state.state === "restocking" ? tr("Restocking in progress") : tr("Unavailable");
    }

    /* ---- Cart storage ---------------------------------------------------------------------- */

    function storage() {
        try {
            return window.localStorage || null;
        } catch (e) {
            return null;
        }
    }

    function storedCart(id) {
        var store = storage();
        if (!store)
            return null;
        try {
            var cart = JSON.parse(store.getItem(storagePrefix + id) || "null");
            return cart && cart.lines instanceof Array ? cart : null;
        } catch (e) {
            return null;
        }
    }

    function storedIds() {
        var store = storage();
        var ids = [];
        if (!store)
            return ids;
        for (var i = 0; i < store.length; ++i) {
            var key = store.key(i);
            if (key && key.indexOf(storagePrefix) === 0)
                ids.push(key.substring(storagePrefix.length));
        }
        ids.sort();
        return ids;
    }

    function saveCart(id, cart) {
        var store = storage();
        if (!store)
            return false;
        try {
            if (cart.lines.length === 0)
                store.removeItem(storagePrefix + id);
            else
                store.setItem(storagePrefix + id, JSON.stringify(cart));
            return true;
        } catch (e) {
            return false;
        }
    }

    /* The lines of a catalogue whose definition is known; dropped when its catalogue changed. */
    function cartOf(id) {
        var definition = registry()[id];
        var cart = storedCart(id);
        if (!definition)
            return cart || {crit: "", mod: "", lines: []};
        if (!cart || cart.crit !== definition.critical_id_modif) {
            if (cart)
                saveCart(id, {lines: []});
            cart = {crit: definition.critical_id_modif, mod: definition.vqMod || "", lines: []};
        }
        return cart;
    }

    function allLines() {
        var result = [];
        var ids = storedIds();
        for (var i = 0; i < ids.length; ++i) {
            var definition = registry()[ids[i]];
            if (!definition)
                continue;
            var lines = cartOf(ids[i]).lines;
            for (var j = 0; j < lines.length; ++j) {
                var product = definition.products ? definition.products[lines[j].index] : null;
                if (product)
                    result.push({id: ids[i], line: lines[j], product: product});
            }
        }
        return result;
    }

    function articleCount() {
        var count = 0;
        var ids = storedIds();
        for (var i = 0; i < ids.length; ++i) {
            var cart = storedCart(ids[i]);
            for (var j = 0; cart && j < cart.lines.length; ++j)
                count += cart.lines[j].qty;
        }
        return count;
    }

    function lineCount() {
        var count = 0;
        var ids = storedIds();
        for (var i = 0; i < ids.length; ++i) {
            var cart = storedCart(ids[i]);
            count += cart ? cart.lines.length : 0;
        }
        return count;
    }

    function showCount() {
        if (typeof document === "undefined")
            return;
        var fields = document.querySelectorAll(".vq-market-cart-quantity-field");
        var count = String(articleCount());
        for (var i = 0; i < fields.length; ++i) {
            var field = fields[i];
            if (field.getAttribute("data-vq-text") === null)
                field.setAttribute("data-vq-text", field.textContent);
            field.textContent = field.getAttribute("data-vq-text").split("%").join(count);
        }
    }

    /* Adds quantity of a product with a choice; answers a message when nothing or less was
     * added. */
    function addLine(id, index, choice, quantity) {
        var definition = registry()[id];
        var product = definition && definition.products ? definition.products[index] : null;
        if (!product)
            return tr("Unavailable");
        var state = stockState(id, index, product, choice);
        if (state.state === "unavailable" || state.state === "restocking")
            return stateText(state);
        var cart = cartOf(id);
        var line = null;
        for (var i = 0; i < cart.lines.length; ++i) {
            var l = cart.lines[i];
            if (l.index === index && l.opts.join("/") === choice.join("/"))
                line = l;
        }
        if (!line) {
            if (lineCount() >= maxLines)
                return tr("Your cookie session is full,you can't add more market items");
            line = {index: index, opts: choice.slice(0), qty: 0};
            cart.lines.push(line);
        }
        var message = "";
        line.qty = Math.min(maxQuantity, line.qty + quantity);
        if (state.state === "limited" && line.qty > state.max) {
            line.qty = state.max;
            message = tr("Stock is limited to") + " " + state.max;
        }
        if (!saveCart(id, cart))
            return tr("You can't use shopping card\nYour browser doesnt accept cookies !");
        showCount();
        return message;
    }

    function setQuantity(id, index, choice, quantity) {
        var cart = cartOf(id);
        var definition = registry()[id];
        var product = definition && definition.products ? definition.products[index] : null;
        var state = stockState(id, index, product, choice);
        for (var i = cart.lines.length - 1; i >= 0; --i) {
            var l = cart.lines[i];
            if (l.index !== index || l.opts.join("/") !== choice.join("/"))
                continue;
            quantity = Math.min(maxQuantity, Math.max(0, quantity));
            if (state.state === "limited")
                quantity = Math.min(quantity, state.max);
            if (quantity === 0)
                cart.lines.splice(i, 1);
            else
                l.qty = quantity;
        }
        saveCart(id, cart);
        showCount();
    }

    function clearCart() {
        var ids = storedIds();
        for (var i = 0; i < ids.length; ++i)
            saveCart(ids[i], {lines: []});
        showCount();
    }

    /* ---- Totals -------------------------------------------------------------------------- */

    function countryRate(list, country) {
        for (var i = 0; list && i < list.length; ++i) {
            var codes = list[i].c || [];
            for (var j = 0; j < codes.length; ++j) {
                if (codes[j] === country)
                    return list[i];
            }
        }
        return null;
    }

    /* The shipping of one list of points: each point reads "above threshold v (by scale, toCents
     * or toGrams), the shipping is p"; the point of the highest threshold that value is above
     * holds, and an order at or below every threshold has none. */
    function pointsPrice(points, value, scale, shop) {
        var amount = 0;
        var bound = -Infinity;
        for (var i = 0; points && i < points.length; ++i) {
            var threshold = scale(points[i].v);
            if (value > threshold && threshold >= bound) {
                bound = threshold;
                amount = toCents(points[i].p, shop);
            }
        }
        return amount;
    }

    /* A promotional code as the shop compares it. */
    function promoText(code) {
        return String(code || "").trim().toUpperCase();
    }

    /* The digests a code may be published under: that of its UTF-8 text, and for a code that
     * Latin-1 can write, that of its Latin-1 text, which older settings files hold. */
    function promoDigests(code) {
        var digests = [vqSite.md5Utf8(code)];
        if (/^[\u0000-\u00ff]*$/.test(code))
            digests.push(vqSite.md5Latin1(code));
        return digests;
    }

    function promoDiscount(code, subTotal, shop) {
        var codes = shop.list_promo_codes;
        code = promoText(code);
        if (!code || !(codes instanceof Array) || !window.vqSite || !vqSite.md5Utf8)
            return 0;
        var digests = promoDigests(code);
        for (var i = 0; i < codes.length; ++i) {
            if (digests.indexOf(codes[i].c) < 0)
                continue;
            var value = String(codes[i].v || "").trim();
            if (value.charAt(value.length - 1) === "%")
                return Math.min(subTotal, share(subTotal, basisPoints(value.slice(0, -1))));
            return Math.min(subTotal, Math.max(0, toCents(value, shop)));
        }
        return 0;
    }

    /* Whether the shop lets the buyer collect the order. */
    function canPickUp(shop) {
        return shop.order_can_be_pick_up_in_store === true;
    }

    /* The amounts of an order: lines, sub total, discount, shipping, taxes and total. An order
     * collected in the shop (pickUp, where the shop allows it) has no shipping. */
    function totals(entries, country, promo, shop, pickUp) {
        shop = shop || settings();
        var result = {lines: [], subTotal: 0, weight: 0, discount: 0, shipping: 0, taxAdded: 0,
                      taxIncluded: 0, total: 0};
        for (var i = 0; i < entries.length; ++i) {
            var unit = unitCents(entries[i].product, entries[i].line.opts, shop);
            var amount = unit * entries[i].line.qty;
            result.lines.push({entry: entries[i], unit: unit, amount: amount});
            result.subTotal += amount;
            result.weight += toGrams(entries[i].product.weight || 0) * entries[i].line.qty;
        }
        result.discount = promoDiscount(promo, result.subTotal, shop);
        var net = Math.max(0, result.subTotal - result.discount);
        /* The progressive points apply to every order, those of the delivery country on top. */
        var extra = countryRate(shop.list_extra_shipping_by_country_code, country);
        var lists = pickUp && canPickUp(shop) ? []
                                              : [shop.shipping_intervals, extra ? extra.p : null];
        for (var l = 0; l < lists.length; ++l) {
            if (shop.shipping_type === 1)
                result.shipping += pointsPrice(lists[l], net, function (bound) {
                    return toCents(bound, shop);
                }, shop);
            else if (shop.shipping_type === 2)
                result.shipping += pointsPrice(lists[l], result.weight, toGrams, shop);
        }
        var rate = countryRate(shop.list_tva_by_country_code, country);
        var points = rate ? basisPoints(rate.p) : 0;
        if (shop.tva_type === 2)
            result.taxAdded = share(net, points);
        else if (shop.tva_type === 1 && points > 0)
            result.taxIncluded = net - Math.floor((net * 10000 + (10000 + points) / 2)
                                                  / (10000 + points));
        result.total = net + result.shipping + result.taxAdded;
        return result;
    }

    /* ---- Definitions ------------------------------------------------------------------------ */

    function fetchJson(url) {
        return fetch(url, {credentials: "same-origin"}).then(function (reply) {
            if (!reply.ok)
                throw new Error(url + ": " + reply.status);
            return reply.text();
        }).then(function (text) {
            return JSON.parse(text);
        });
    }

    function definitionUrl(id, mod) {
        var lang = window.Translator && Translator.m_lang_for_filename
                       ? String(Translator.m_lang_for_filename) : "";
        return id + "/market-definition" + (lang === "" ? "" : "_" + lang) + ".js?v="
               + encodeURIComponent(mod || "");
    }

    function loadDefinition(id, mod) {
        if (registry()[id])
            return Promise.resolve(registry()[id]);
        return fetchJson(definitionUrl(id, mod)).then(function (definition) {
            definition.vqMod = mod || "";
            registry()[id] = definition;
            var cart = storedCart(id);
            if (cart && cart.crit !== definition.critical_id_modif)
                saveCart(id, {lines: []});
            return definition;
        });
    }

    function loadStock() {
        return fetchJson("vq_global_market_stock.js?t=" + new Date().getTime())
            .then(function (data) {
                shared().stock = data;
            }, function () {
                shared().stock = null;
            });
    }

    /* ---- Page elements --------------------------------------------------------------------- */

    function element(tag, className, text) {
        var node = document.createElement(tag);
        if (className)
            node.className = className;
        if (text !== undefined)
            node.textContent = text;
        return node;
    }

    function overlay(className) {
        var back = element("div", "vq-market-overlay");
        back.setAttribute("style", "position:fixed;left:0;top:0;right:0;bottom:0;z-index:100000;"
                                   + "background:rgba(0,0,0,0.4);overflow:auto;");
        var box = element("div", className);
        box.setAttribute("style", "position:relative;margin:40px auto;max-width:760px;"
                                  + "background:#fff;color:#222;padding:16px;font:13px sans-serif;"
                                  + "border-radius:6px;");
        back.appendChild(box);
        back.addEventListener("click", function (event) {
            if (event.target === back)
                close(back);
        });
        document.body.appendChild(back);
        return box;
    }

    function close(node) {
        var back = node;
        while (back && back.className !== "vq-market-overlay")
            back = back.parentNode;
        if (back && back.parentNode)
            back.parentNode.removeChild(back);
    }

    function button(text, className, action) {
        var node = element("button", className, text);
        node.type = "button";
        node.addEventListener("click", action);
        return node;
    }

    function message(box, text) {
        var node = box.querySelector(".vq-market-message");
        if (!node) {
            node = element("p", "vq-market-message");
            node.setAttribute("style", "color:#b00;");
            box.appendChild(node);
        }
        node.textContent = text;
    }

    /* The option chooser of a product; every group that takes part needs a value. */
    function chooseOptions(id, index, product) {
        var list = groups(product);
        var choice = [-1, -1, -1];
        var needed = list[0] || list[1] || list[2];
        if (!needed) {
            return showAddResult(null, id, index, choice);
        }
        var box = overlay("vq-market-options");
        box.appendChild(element("h3", "", String(product.title || "")));
        var selects = [];
        for (var k = 0; k < 3; ++k) {
            if (!list[k]) {
                selects.push(null);
                continue;
            }
            var row = element("p");
            row.appendChild(element("label", "", String(list[k].title || "")));
            var select = element("select", "vq-market-option-" + k);
            var none = element("option", "", "--");
            none.value = "-1";
            select.appendChild(none);
            var values = list[k].vals || [];
            for (var v = 0; v < values.length; ++v) {
                var option = element("option");
                option.innerHTML = String(values[v]);
                option.value = String(v);
                select.appendChild(option);
            }
            row.appendChild(select);
            box.appendChild(row);
            selects.push(select);
        }
        box.appendChild(button(tr("Add to cart"), "vq-market-options-ok", function () {
            for (var k = 0; k < 3; ++k) {
                choice[k] = selects[k] ? parseInt(selects[k].value, 10) : -1;
                if (selects[k] && choice[k] < 0) {
                    message(box, String(list[k].title || "") + " ?");
                    return;
                }
            }
            showAddResult(box, id, index, choice);
        }));
        box.appendChild(button(tr("Close"), "vq-market-options-close", function () {
            close(box);
        }));
    }

    function showAddResult(box, id, index, choice) {
        var text = addLine(id, index, choice, 1);
        if (text === "") {
            if (box)
                close(box);
            return;
        }
        if (!box) {
            box = overlay("vq-market-info");
            box.appendChild(button(tr("Close"), "vq-market-info-close", function () {
                close(box);
            }));
        }
        message(box, text);
    }

    /* The label of a field of the buyer's form. */
    function fieldLabel(key) {
        return tr(key === "address" ? "Address" : "form-label-" + key);
    }

    function paymentLabel(type, shop) {
        var match = /^custom_script_(\d)$/.exec(type);
        if (match) {
            var labels = shop.custom_script_labels || [];
            return tr("label_market_type_payment_" + (labels[parseInt(match[1], 10)] || ""));
        }
        return tr("label_market_type_payment_" + type);
    }

    function countryList(shop) {
        var codes = [];
        var favourites = shop.list_favorite_country || [];
        var others = shop.list_country || [];
        for (var i = 0; i < favourites.length; ++i)
            codes.push(favourites[i]);
        for (var j = 0; j < others.length; ++j) {
            if (codes.indexOf(others[j]) < 0)
                codes.push(others[j]);
        }
        return codes;
    }

    function newOrderId(shop) {
        var prefix = String(shop.prefix_order_number || "").replace(/[^A-Za-z0-9_-]/g, "");
        var now = new Date();
        var stamp = String(now.getFullYear()) + ("0" + (now.getMonth() + 1)).slice(-2)
                    + ("0" + now.getDate()).slice(-2);
        var random = "";
        var digits = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        var values = new Uint32Array(8);
        if (window.crypto && window.crypto.getRandomValues)
            window.crypto.getRandomValues(values);
        for (var i = 0; i < values.length; ++i)
            random += digits.charAt((values[i] || Math.floor(Math.random() * 4294967296))
                                    % digits.length);
        return (prefix + stamp + "-" + random).substring(0, 40);
    }

    function postForm(url, fields) {
        var form = element("form");
        form.method = "post";
        form.action = url;
        form.acceptCharset = "UTF-8";
        form.style.display = "none";
        for (var i = 0; i < fields.length; ++i) {
            var input = element("input");
            input.type = "hidden";
            input.name = fields[i][0];
            input.value = fields[i][1];
            form.appendChild(input);
        }
        document.body.appendChild(form);
        form.submit();
    }

    function checkout(box, state) {
        var shop = settings();
        var entries = allLines();
        if (!entries.length)
            return message(box, tr("No articles in Card !"));
        var type = state.payment;
        if (!type)
            return message(box, tr("Choose a type of payment"));
        if (!state.country)
            return message(box, tr("Please choose a country to deliver your order"));
        var mandatory = shop.list_mandatory_form_fields || [];
        var buyer = {};
        var inputs = box.querySelectorAll("[data-vq-field]");
        for (var i = 0; i < inputs.length; ++i) {
            var key = inputs[i].getAttribute("data-vq-field");
            buyer[key] = inputs[i].value.trim();
            if (mandatory.indexOf(key) >= 0 && buyer[key] === "") {
                inputs[i].focus();
                return message(box, fieldLabel(key) + " ?");
            }
        }
        buyer.country = state.country;
        if (type === "pagseguro")
            return message(box, tr("This kind of payment is unavailable\n(Php is not supported "
                                   + "by this host)"));
        var sum = totals(entries, state.country, state.promo, shop, state.pickUp);
        var orderId = newOrderId(shop);
        var fields = [];
        if (type === "paypal") {
            fields.push(["cmd", "_cart"], ["upload", "1"], ["charset", "utf-8"],
                        ["business", String(shop.email_paypal_account || "")],
                        ["currency_code", String(shop.currency_code || "")],
                        ["invoice", orderId]);
            for (var p = 0; p < sum.lines.length; ++p) {
                var n = String(p + 1);
                fields.push(["item_name_" + n,
                             lineLabel(sum.lines[p].entry.product, sum.lines[p].entry.line.opts)],
                            ["item_number_" + n,
                             String(sum.lines[p].entry.product.code_product || "")],
                            ["amount_" + n, centsText(sum.lines[p].unit, shop)],
                            ["quantity_" + n, String(sum.lines[p].entry.line.qty)]);
            }
            if (sum.shipping > 0)
                fields.push(["handling_cart", centsText(sum.shipping, shop)]);
            if (sum.taxAdded > 0)
                fields.push(["tax_cart", centsText(sum.taxAdded, shop)]);
            if (sum.discount > 0)
                fields.push(["discount_amount_cart", centsText(sum.discount, shop)]);
            return postForm(window.vqMarketPaypalUrl, fields);
        }
        fields.push(["order_id", orderId], ["type_payment", type],
                    ["lang", window.Translator && Translator.m_lang ? String(Translator.m_lang)
                                                                    : ""],
                    ["shipping", centsText(sum.shipping, shop)],
                    ["tax_added", centsText(sum.taxAdded, shop)],
                    ["tax_included", centsText(sum.taxIncluded, shop)],
                    ["discount", centsText(sum.discount, shop)],
                    ["promo_code", promoText(state.promo)]);
        if (state.pickUp && canPickUp(shop))
            fields.push(["pick_up", "1"]);
        for (var field in buyer) {
            if (Object.prototype.hasOwnProperty.call(buyer, field))
                fields.push(["buyer_" + field, buyer[field]]);
        }
        for (var l = 0; l < sum.lines.length; ++l) {
            var entry = sum.lines[l].entry;
            var prefix = "lines[" + l + "]";
            fields.push([prefix + "[cid]", entry.id], [prefix + "[index]", String(entry.line.index)],
                        [prefix + "[opts]", entry.line.opts.join("/")],
                        [prefix + "[qty]", String(entry.line.qty)],
                        [prefix + "[label]", lineLabel(entry.product, entry.line.opts)],
                        [prefix + "[price]", centsText(sum.lines[l].unit, shop)]);
        }
        return postForm(window.vqMarketPrintFormUrl, fields);
    }

    function fillCart(box, state) {
        var shop = settings();
        box.textContent = "";
        box.appendChild(element("h2", "", tr("My cart")));
        var entries = allLines();
        var sum = totals(entries, state.country, state.promo, shop, state.pickUp);
        var table = element("table", "vq-market-cart-lines");
        table.setAttribute("style", "width:100%;border-collapse:collapse;");
        var head = element("tr");
        var titles = ["", tr("Price"), tr("Quantity"), tr("Total"), ""];
        for (var t = 0; t < titles.length; ++t)
            head.appendChild(element("th", "", titles[t]));
        table.appendChild(head);
        if (!entries.length) {
            var empty = element("tr");
            var cell = element("td", "", tr("No articles in Card !"));
            cell.colSpan = 5;
            empty.appendChild(cell);
            table.appendChild(empty);
        }
        sum.lines.forEach(function (row) {
            var tr_ = element("tr", "vq-market-cart-line");
            tr_.appendChild(element("td", "vq-market-line-label",
                                    lineLabel(row.entry.product, row.entry.line.opts)));
            tr_.appendChild(element("td", "vq-market-line-price", formatCents(row.unit, shop)));
            var quantityCell = element("td");
            var quantity = element("input", "vq-market-line-quantity");
            quantity.type = "number";
            quantity.min = "0";
            quantity.max = String(maxQuantity);
            quantity.value = String(row.entry.line.qty);
            quantity.addEventListener("change", function () {
                var value = parseInt(quantity.value, 10);
                setQuantity(row.entry.id, row.entry.line.index, row.entry.line.opts,
                            isFinite(value) ? value : 0);
                fillCart(box, state);
            });
            quantityCell.appendChild(quantity);
            tr_.appendChild(quantityCell);
            tr_.appendChild(element("td", "vq-market-line-total", formatCents(row.amount, shop)));
            var removeCell = element("td");
            removeCell.appendChild(button("\u00d7", "vq-market-line-remove", function () {
                setQuantity(row.entry.id, row.entry.line.index, row.entry.line.opts, 0);
                fillCart(box, state);
            }));
            tr_.appendChild(removeCell);
            table.appendChild(tr_);
        });
        var summary = [["Sub total", sum.subTotal, "vq-market-sub-total"]];
        if (sum.discount > 0)
            summary.push(["Promotion", -sum.discount, "vq-market-discount"]);
        summary.push(["Shipping amount", sum.shipping, "vq-market-shipping"]);
        if (sum.taxAdded > 0)
            summary.push(["Extra Tax", sum.taxAdded, "vq-market-tax"]);
        if (sum.taxIncluded > 0)
            summary.push(["Tax included", sum.taxIncluded, "vq-market-tax"]);
        summary.push(["Total", sum.total, "vq-market-total"]);
        summary.forEach(function (row) {
            var line = element("tr");
            var label = element("td", "", tr(row[0]));
            label.colSpan = 3;
            line.appendChild(label);
            var value = element("td", row[2], formatCents(row[1], shop));
            value.setAttribute("data-cents", String(row[1]));
            line.appendChild(value);
            table.appendChild(line);
        });
        box.appendChild(table);

        var countryRow = element("p");
        countryRow.appendChild(element("label", "", tr("Delivering country") + " "));
        var countries = element("select", "vq-market-country");
        var none = element("option", "", "--");
        none.value = "";
        countries.appendChild(none);
        countryList(shop).forEach(function (code) {
            var option = element("option", "", window.Translator && Translator.countryName
                                                   ? Translator.countryName(code) : code);
            option.value = code;
            countries.appendChild(option);
        });
        countries.value = state.country;
        countries.addEventListener("change", function () {
            state.country = countries.value;
            fillCart(box, state);
        });
        countryRow.appendChild(countries);
        box.appendChild(countryRow);

        if (canPickUp(shop)) {
            var pickUpRow = element("p");
            var pickUpLabel = element("label");
            var pickUp = element("input", "vq-market-pick-up");
            pickUp.type = "checkbox";
            pickUp.checked = state.pickUp;
            pickUp.addEventListener("change", function () {
                state.pickUp = pickUp.checked;
                fillCart(box, state);
            });
            pickUpLabel.appendChild(pickUp);
            pickUpLabel.appendChild(document.createTextNode(" " + tr("Pick up up in store")));
            pickUpRow.appendChild(pickUpLabel);
            box.appendChild(pickUpRow);
        }

        if (shop.list_promo_codes instanceof Array) {
            var promoRow = element("p");
            promoRow.appendChild(element("label", "", tr("form-label-code_promo") + " "));
            var promo = element("input", "vq-market-promo");
            promo.value = state.promo;
            promo.maxLength = 40;
            promo.addEventListener("change", function () {
                state.promo = promo.value;
                fillCart(box, state);
            });
            promoRow.appendChild(promo);
            box.appendChild(promoRow);
        }

        var payments = element("p", "vq-market-payments");
        payments.appendChild(element("span", "", tr("Choose a type of payment") + " "));
        (shop.list_type_payment || []).forEach(function (type) {
            var label = element("label");
            var radio = element("input");
            radio.type = "radio";
            radio.name = "vq_market_payment";
            radio.value = type;
            radio.className = "vq-market-payment-" + type;
            radio.checked = state.payment === type;
            radio.addEventListener("change", function () {
                state.payment = type;
            });
            label.appendChild(radio);
            label.appendChild(document.createTextNode(" " + paymentLabel(type, shop) + " "));
            payments.appendChild(label);
        });
        box.appendChild(payments);

        var form = element("div", "vq-market-buyer");
        (shop.list_form_fields || []).forEach(function (key) {
            var row = element("p");
            var mandatory = (shop.list_mandatory_form_fields || []).indexOf(key) >= 0;
            row.appendChild(element("label", "", fieldLabel(key) + (mandatory ? " *" : "") + " "));
            var input = element(key === "address" || key === "comment" ? "textarea" : "input");
            input.setAttribute("data-vq-field", key);
            input.className = "vq-market-field-" + key;
            input.value = state.buyer[key] || "";
            input.addEventListener("input", function () {
                state.buyer[key] = input.value;
            });
            row.appendChild(input);
            form.appendChild(row);
        });
        box.appendChild(form);

        var actions = element("p");
        actions.appendChild(button(tr("Checkout order"), "vq-market-checkout", function () {
            checkout(box, state);
        }));
        actions.appendChild(button(tr("Clear cart"), "vq-market-clear", function () {
            clearCart();
            fillCart(box, state);
        }));
        actions.appendChild(button(tr("Continue Shopping"), "vq-market-continue", function () {
            close(box);
        }));
        box.appendChild(actions);
    }

    var cartState = null;

    function openCart() {
        var ids = storedIds();
        var pending = [];
        for (var i = 0; i < ids.length; ++i) {
            var cart = storedCart(ids[i]);
            if (cart && !registry()[ids[i]])
                pending.push(loadDefinition(ids[i], cart.mod).catch(function () {}));
        }
        return Promise.all(pending).then(function () {
            if (!cartState)
                cartState = {country: String(settings().default_selected_country || ""),
                             promo: "", pickUp: false, payment: "", buyer: {}};
            var old = document.querySelector(".vq-market-cart");
            if (old)
                close(old);
            fillCart(overlay("vq-market-cart"), cartState);
        });
    }

    /* The stock state of the products that take no option, written into their boxes. */
    function markBoxes(node, id, definition) {
        var boxes = node.querySelectorAll(".vq-market-prod");
        for (var k = 0; k < boxes.length; ++k) {
            var product = definition.products ? definition.products[k] : null;
            var list = groups(product);
            if (!product || list[0] || list[1] || list[2])
                continue;
            var state = stockState(id, k, product, [-1, -1, -1]);
            if (state.state !== "unavailable" && state.state !== "restocking")
                continue;
            var label = element("div", "vq-market-prod-state", stateText(state));
            label.setAttribute("style", "position:absolute;right:4px;bottom:4px;"
                                        + "font-weight:bold;color:#b00;");
            boxes[k].appendChild(label);
        }
    }

    function onClick(event) {
        var target = event.target;
        if (!target || !target.closest)
            return;
        var add = target.closest(".vq-market-prod-add");
        if (add) {
            event.preventDefault();
            var box = add.closest(".vq-market-prod");
            var node = add.closest("div.vq-market");
            var id = node ? vqSite.params(node).id : "";
            var boxes = node ? node.querySelectorAll(".vq-market-prod") : [];
            var index = Array.prototype.indexOf.call(boxes, box);
            var definition = registry()[id];
            var product = definition && definition.products ? definition.products[index] : null;
            if (product)
                chooseOptions(id, index, product);
            return;
        }
        if (target.closest(".vq-market-link")) {
            event.preventDefault();
            openCart();
        }
    }

    function start() {
        showCount();
        document.addEventListener("click", onClick, true);
        var nodes = document.querySelectorAll("div.vq-market");
        var stockLoaded = loadStock();
        Array.prototype.forEach.call(nodes, function (node) {
            var params = vqSite.params(node);
            if (!params.id)
                return;
            Promise.all([loadDefinition(params.id, params.id_modif), stockLoaded])
                .then(function (results) {
                    markBoxes(node, params.id, results[0]);
                    showCount();
                    node.setAttribute("data-vq-ready", "1");
                }, function (error) {
                    if (window.console)
                        console.error(error);
                });
        });
    }

    if (typeof document !== "undefined") {
        if (window.vqSite && vqSite.onInit)
            vqSite.onInit(start);
        else
            document.addEventListener("DOMContentLoaded", start);
    }

    return {
        formatCents: formatCents,
        formatPrice: formatPrice,
        totals: totals,
        stockState: stockState,
        openCart: openCart,
        articleCount: articleCount
    };
})();
