<?php
// The printable order of the shop. The seller's data are baked in at generation; everything the
// visitor posts is checked, and shown only through htmlspecialchars.
$vq_paypal_email = '$$VQ_PAYPAL_EMAIL';
$vq_market_email_notification = '$$TLVX_MARKET_EMAIL';
$vq_pagseguro_email = '$$VQ_PAGSEGURO_EMAIL_ACCOUNT';
$vq_pagseguro_token = '$$VQ_PAGSEGURO_TOKEN_ACCOUNT';
$vq_seller_address_text = '$$VQ_SELLER_ADDRESS';
$vq_bank_account_text = '$$VQ_BANK_ACCOUNT_INFORMATIONS';
$vq_send_copy_to_buyer = ('$$VQ_SEND_COPY_TO_BUYER' === '1');
$vq_market_currency = '$$VQ_CURRENCY_CODE';
$vq_site_language = '$$VQ_SITE_LANGUAGE';

function vq_h($value)
{
    return htmlspecialchars((string)$value, ENT_QUOTES, 'UTF-8');
}

// Ends the request with a page telling the visitor, in the site's language, that the order was
// not sent, why (message, and the details, each on its line) and what to do.
function vq_refuse($status, $message, $details = array())
{
    global $vq_market_lang;
    http_response_code($status);
    header('Content-Type: text/html; charset=utf-8');
    $items = '';
    foreach ($details as $detail)
        $items .= '<li>' . vq_h($detail) . '</li>';
    echo '<!DOCTYPE html>' . "\n" . '<html lang="' . vq_h($vq_market_lang) . '"><head><meta charset="utf-8">'
         . '<title>' . vq_h(vq_tr('Your order was not sent')) . '</title></head><body class="vq-print-refused">'
         . '<h1>' . vq_h(vq_tr('Your order was not sent')) . '</h1><p class="vq-print-reason">'
         . vq_h(vq_tr($message)) . '</p>' . ($items === '' ? '' : '<ul>' . $items . '</ul>')
         . '<p><a href="./">' . vq_h(vq_tr('Go back to index')) . '</a></p></body></html>' . "\n";
    exit;
}

// What the visitor is told of each refusal; the texts are the site's message keys.
const VQ_REFUSED_FORM = 'The order form sent data this shop cannot read. Go back to the shop, check your cart and your details, and order again.';
const VQ_REFUSED_LINES = 'Your cart holds more than 100 lines. Order in several times, with at most 100 lines each.';
const VQ_REFUSED_ARTICLES = 'These articles are no longer in the shop\'s catalogue. Remove them from your cart, or add them again from the shop\'s pages, and order again:';
const VQ_REFUSED_ORIGIN = 'This page only receives orders sent from the cart of this shop\'s pages. Open the shop, and order again from your cart.';
const VQ_REFUSED_EMAIL = 'The e-mail address you wrote cannot be used. Write one address of the form name@example.com, and order again.';
const VQ_REFUSED_LIMIT = 'Too many orders were sent from your connection in the last hour. Please wait before ordering again.';
const VQ_REFUSED_OTHER_ORDER = 'This order number was already received with another order. Go back to the shop, and order again from your cart.';
const VQ_REFUSED_UNAVAILABLE = 'The shop cannot receive orders at the moment. Please try again later, or contact the seller.';

// A string member of the site's settings script; null when it is missing.
function vq_setting_string($text, $name)
{
    if (!preg_match('/"' . $name . '":"((?:[^"\\\\]|\\\\.)*)"/', $text, $found))
        return null;
    return json_decode('"' . $found[1] . '"');
}

// A list of strings of the site's settings script; empty when it is missing.
function vq_setting_list($text, $name)
{
    $list = array();
    if (!preg_match('/"' . $name . '":\[([^\]]*)\]/', $text, $found))
        return $list;
    preg_match_all("/'((?:[^'\\\\]|\\\\.)*)'/", $found[1], $items);
    foreach ($items[1] as $item) {
        $value = json_decode('"' . $item . '"');
        if (is_string($value))
            $list[] = $value;
    }
    return $list;
}

function vq_tr($key)
{
    global $vq_messages;
    return function_exists('vq_message') ? vq_message($vq_messages, $key) : $key;
}

// The site's language until the buyer's is known, so that every refusal is in a language of
// the site.
$vq_market_lang = $vq_site_language;
$vq_messages = array();
@include_once(__DIR__ . '/vqStaticFunction.php');
if (!function_exists('vq_claim_post'))
    vq_refuse(503, VQ_REFUSED_UNAVAILABLE);
$vq_messages = vq_language_messages($vq_market_lang);
if ($vq_messages === false)
    $vq_messages = array();

if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
    header('Allow: POST');
    vq_refuse(405, VQ_REFUSED_ORIGIN);
}

function vq_posted($name, $max)
{
    if (!isset($_POST[$name]))
        return '';
    $value = $_POST[$name];
    if (!is_string($value) || strlen($value) > $max || !preg_match('//u', $value))
        vq_refuse(400, VQ_REFUSED_FORM);
    return $value;
}

$vq_posted_lang = vq_posted('lang', 40);
$vq_posted_messages = vq_language_messages($vq_posted_lang);
if ($vq_posted_messages !== false) {
    $vq_market_lang = $vq_posted_lang;
    $vq_messages = $vq_posted_messages;
}

$vq_settings_text = (string)@file_get_contents(__DIR__ . '/vq_site_global_settings.js');
$vq_accepted_payments = vq_setting_list($vq_settings_text, 'list_type_payment');
$vq_currency_sign = vq_setting_string($vq_settings_text, 'currency_mnemonic');
if (!is_string($vq_currency_sign))
    $vq_currency_sign = $vq_market_currency;
$vq_decimal_symbol = vq_setting_string($vq_settings_text, 'currency_decimal_symbol');
if (!is_string($vq_decimal_symbol))
    $vq_decimal_symbol = '.';

// Amounts are whole minor units of the currency ("cents": hundredths, or whole yen, or
// thousandths of a dinar), shown as the site's scripts show them. The settings publish the
// digits of the minor unit; older ones have none and mean 2.
$vq_shop = vq_settings_object($vq_settings_text);
$vq_decimals = 2;
if (isset($vq_shop['currency_decimals']) && in_array($vq_shop['currency_decimals'], array(0, 1, 2, 3), true))
    $vq_decimals = $vq_shop['currency_decimals'];
$vq_scale = 10 ** $vq_decimals;

function vq_cents($text)
{
    global $vq_decimals, $vq_scale;
    if ($text === '')
        return 0;
    // Digits beyond the minor unit may only be zeros ("1499.00" of yen).
    if (!preg_match('/^(\d{1,10})(?:\.(\d{1,3}))?$/D', $text, $parts)
        || (isset($parts[2]) && trim((string)substr($parts[2], $vq_decimals), '0') !== ''))
        vq_refuse(400, VQ_REFUSED_FORM);
    $fraction = isset($parts[2]) ? str_pad(substr($parts[2], 0, $vq_decimals), $vq_decimals, '0') : '0';
    return intval($parts[1]) * $vq_scale + intval($fraction);
}

// An amount as payment scripts read it: "149.90", "1499", "12.345".
function vq_amount_text($cents)
{
    global $vq_decimals, $vq_scale;
    $whole = (string)intdiv(abs($cents), $vq_scale);
    $fraction = str_pad((string)(abs($cents) % $vq_scale), $vq_decimals, '0', STR_PAD_LEFT);
    return ($cents < 0 ? '-' : '') . $whole . ($vq_decimals > 0 ? '.' . $fraction : '');
}

function vq_format_price($cents)
{
    global $vq_market_currency, $vq_currency_sign, $vq_decimal_symbol, $vq_decimals, $vq_scale;
    $negative = $cents < 0;
    $cents = abs($cents);
    $whole = (string)intdiv($cents, $vq_scale);
    $digits = strrev(implode(strrev("\u{202F}"), str_split(strrev($whole), 3)));
    $number = ($negative ? '-' : '') . $digits;
    if ($vq_decimals > 0)
        $number .= $vq_decimal_symbol . str_pad((string)($cents % $vq_scale), $vq_decimals, '0', STR_PAD_LEFT);
    if ($vq_market_currency === 'GBP' || $vq_market_currency === 'USD')
        return $vq_currency_sign . $number;
    if ($vq_market_currency === 'BRL')
        return $vq_currency_sign . ' ' . $number;
    return $number . ' ' . $vq_currency_sign;
}

// The catalogue a line names, as the site publishes it in the catalogue's folder: in the buyer's
// language when the site has that file, else in the site's first language. Null when the folder
// or its definition is missing.
function vq_catalogue($cid)
{
    global $vq_market_lang;
    static $catalogues = array();
    if (array_key_exists($cid, $catalogues))
        return $catalogues[$cid];
    $catalogues[$cid] = null;
    if (preg_match('#(^|/)\.#', $cid))
        return null;
    $folder = __DIR__ . '/' . $cid . '/';
    foreach (array('market-definition_' . $vq_market_lang . '.js', 'market-definition.js') as $name) {
        $definition = json_decode((string)@file_get_contents($folder . $name), true);
        if (is_array($definition) && isset($definition['products']) && is_array($definition['products'])) {
            $catalogues[$cid] = $definition;
            break;
        }
    }
    return $catalogues[$cid];
}

function vq_catalogue_product($cid, $index)
{
    $catalogue = vq_catalogue($cid);
    if ($catalogue === null || !isset($catalogue['products'][$index])
        || !is_array($catalogue['products'][$index]))
        return null;
    return $catalogue['products'][$index];
}

// Whether each chosen option is a value the article offers: -1 chooses none, any other number
// must be a value of the article's group.
function vq_catalogue_choice_exists($product, $opts)
{
    $choice = array_map('intval', explode('/', $opts));
    for ($k = 0; $k < 3; ++$k) {
        if ($choice[$k] === -1)
            continue;
        $group = isset($product['options'][$k]) ? $product['options'][$k] : null;
        if ($choice[$k] < 0 || !is_array($group) || !isset($group['vals']) || !is_array($group['vals'])
            || !isset($group['vals'][$choice[$k]]))
            return false;
    }
    return true;
}

// The name of an article as the cart shows it: its title, then the chosen option values, which
// the catalogue holds as HTML.
function vq_catalogue_label($product, $opts)
{
    $label = isset($product['title']) && is_string($product['title']) ? $product['title'] : '';
    $choice = array_map('intval', explode('/', $opts));
    $names = array();
    for ($k = 0; $k < 3; ++$k) {
        $group = isset($product['options'][$k]) ? $product['options'][$k] : null;
        if (!is_array($group) || !isset($group['vals']) || !is_array($group['vals'])
            || $choice[$k] < 0 || !isset($group['vals'][$choice[$k]]))
            continue;
        $names[] = html_entity_decode(strip_tags((string)$group['vals'][$choice[$k]]),
                                      ENT_QUOTES | ENT_HTML5, 'UTF-8');
    }
    return count($names) ? $label . ' (' . implode(', ', $names) . ')' : $label;
}

// The shop settings script read as data: its object, whose single-quoted strings and bare member
// names are made JSON. Null when it cannot be read.
function vq_settings_object($text)
{
    $start = strpos($text, '{');
    if ($start === false)
        return null;
    $end = strpos($text, "\n", $start);
    $line = $end === false ? substr($text, $start) : substr($text, $start, $end - $start);
    $json = preg_replace_callback('/"(?:[^"\\\\]|\\\\.)*"|\'((?:[^\'\\\\]|\\\\.)*)\'|[A-Za-z_]\w*(?=\s*:)/',
        function ($found) {
            if ($found[0][0] === '"')
                return $found[0];
            if ($found[0][0] === "'")
                return '"' . $found[1] . '"';
            return '"' . $found[0] . '"';
        }, $line);
    $shop = json_decode((string)$json, true);
    return is_array($shop) ? $shop : null;
}

// An amount of the settings or of a catalogue in minor units, as the cart rounds it.
function vq_to_cents($value)
{
    global $vq_scale;
    return is_numeric($value) ? (int)floor((float)$value * $vq_scale + 0.5) : 0;
}

// A weight in kilograms as whole grams, the precision the catalogue keeps.
function vq_grams($value)
{
    return is_numeric($value) ? (int)floor((float)$value * 1000 + 0.5) : 0;
}

// A rate written in percent ("19.6") as basis points, read digit by digit.
function vq_basis_points($rate)
{
    if (!preg_match('/^(\d+)(?:\.(\d*))?$/D', trim((string)$rate), $parts))
        return 0;
    $fraction = substr((isset($parts[2]) ? $parts[2] : '') . '00', 0, 2);
    return intval($parts[1]) * 100 + intval($fraction);
}

// The share of an amount at a rate in basis points, rounded half up.
function vq_share($cents, $points)
{
    return (int)floor(($cents * $points + 5000) / 10000);
}

function vq_unit_cents($product, $opts)
{
    $choice = array_map('intval', explode('/', $opts));
    foreach (isset($product['custom_prices']) && is_array($product['custom_prices']) ? $product['custom_prices'] : array() as $price) {
        if (is_array($price) && isset($price['tab']) && $price['tab'] === $choice)
            return vq_to_cents(isset($price['pr']) ? $price['pr'] : 0);
    }
    return vq_to_cents(isset($product['price']) ? $product['price'] : 0);
}

function vq_country_rate($list, $country)
{
    foreach (is_array($list) ? $list : array() as $entry) {
        if (is_array($entry) && isset($entry['c']) && is_array($entry['c'])
            && in_array($country, $entry['c'], true))
            return $entry;
    }
    return null;
}

// The shipping of one list of points: each point reads "above threshold v (in the unit scale
// gives), the shipping is p"; the point of the highest threshold that value is above holds, and
// an order at or below every threshold has none.
function vq_points_price($points, $value, $scale)
{
    $amount = 0;
    $bound = null;
    foreach (is_array($points) ? $points : array() as $point) {
        if (!is_array($point) || !isset($point['v'], $point['p']) || !is_numeric($point['v']))
            continue;
        $threshold = (int)floor((float)$point['v'] * $scale + 0.5);
        if ($value > $threshold && ($bound === null || $threshold >= $bound)) {
            $bound = $threshold;
            $amount = vq_to_cents($point['p']);
        }
    }
    return $amount;
}

// The digests a promotional code may be published under: that of its UTF-8 text, and for a code
// that Latin-1 can write, that of its Latin-1 text, which older settings files hold. The cart
// posts the code upper-cased.
function vq_promo_digests($code)
{
    $code = strtoupper(trim($code));
    $digests = array(md5($code));
    $latin1 = @iconv('UTF-8', 'ISO-8859-1', $code);
    if (is_string($latin1))
        $digests[] = md5($latin1);
    return $digests;
}

// Discount, shipping and taxes of an order, as the cart computes them. An order collected in the
// shop ($pick_up, where the shop allows it) has no shipping.
function vq_order_amounts($shop, $sub_total, $grams, $promo, $country, $pick_up)
{
    global $vq_scale;
    $amounts = array('discount' => 0, 'shipping' => 0, 'tax_added' => 0, 'tax_included' => 0);
    $codes = isset($shop['list_promo_codes']) ? $shop['list_promo_codes'] : false;
    if ($promo !== '' && is_array($codes)) {
        $digests = vq_promo_digests($promo);
        foreach ($codes as $entry) {
            if (!is_array($entry) || !isset($entry['c']) || !in_array($entry['c'], $digests, true))
                continue;
            $value = trim(isset($entry['v']) ? (string)$entry['v'] : '');
            if (substr($value, -1) === '%')
                $amounts['discount'] = min($sub_total, vq_share($sub_total, vq_basis_points(substr($value, 0, -1))));
            else
                $amounts['discount'] = min($sub_total, max(0, vq_to_cents($value)));
            break;
        }
    }
    $net = max(0, $sub_total - $amounts['discount']);
    // The progressive points apply to every order, those of the delivery country on top.
    $extra = vq_country_rate(isset($shop['list_extra_shipping_by_country_code']) ? $shop['list_extra_shipping_by_country_code'] : null, $country);
    $lists = array(isset($shop['shipping_intervals']) ? $shop['shipping_intervals'] : array(),
                   $extra !== null && isset($extra['p']) ? $extra['p'] : array());
    if ($pick_up)
        $lists = array();
    $type = isset($shop['shipping_type']) ? $shop['shipping_type'] : 0;
    foreach ($lists as $points) {
        if ($type === 1)
            $amounts['shipping'] += vq_points_price($points, $net, $vq_scale);
        elseif ($type === 2)
            $amounts['shipping'] += vq_points_price($points, $grams, 1000);
    }
    $rate = vq_country_rate(isset($shop['list_tva_by_country_code']) ? $shop['list_tva_by_country_code'] : null, $country);
    $points = $rate !== null && isset($rate['p']) ? vq_basis_points(is_float($rate['p']) ? json_encode($rate['p']) : $rate['p']) : 0;
    $tax_type = isset($shop['tva_type']) ? $shop['tva_type'] : 0;
    if ($tax_type === 2)
        $amounts['tax_added'] = vq_share($net, $points);
    elseif ($tax_type === 1 && $points > 0)
        $amounts['tax_included'] = $net - (int)floor(($net * 10000 + (10000 + $points) / 2) / (10000 + $points));
    return $amounts;
}

// The id the cart makes for an order: the shop's prefix, the day (the visitor's clock may be a
// day off the server's) and eight random letters, as the cart writes them. Nothing else a
// visitor chooses reaches the mails' subject.
function vq_order_id_is_valid($id, $prefix)
{
    $prefix = preg_replace('/[^A-Za-z0-9_-]/', '', (string)$prefix);
    foreach (array(-86400, 0, 86400) as $shift) {
        $head = $prefix . gmdate('Ymd', time() + $shift);
        // The cart cuts the whole id at 40 characters.
        $random = (string)substr($id, strlen($head) + 1);
        if (preg_match('/^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{0,8}$/D', $random)
            && strlen($id) === min(strlen($head) + 9, 40)
            && $id === substr($head . '-' . $random, 0, 40))
            return true;
    }
    return false;
}
$vq_market_id_order = vq_posted('order_id', 40);
if (!vq_order_id_is_valid($vq_market_id_order, vq_setting_string($vq_settings_text, 'prefix_order_number')))
    vq_refuse(400, VQ_REFUSED_FORM);
$vq_market_type_payment = vq_posted('type_payment', 20);
$vq_known_payments = array('check', 'wire', 'paypal', 'pagseguro',
                           'custom_script_0', 'custom_script_1', 'custom_script_2');
if (!in_array($vq_market_type_payment, $vq_known_payments, true)
    || !in_array($vq_market_type_payment, $vq_accepted_payments, true))
    vq_refuse(400, VQ_REFUSED_FORM);

// The buyer's form: the order form's fields, the delivery address, and a billing address when it
// differs.
$vq_buyer_keys = array('firstname', 'lastname', 'company', 'tva', 'fiscal_code', 'address',
                       'address2', 'zip', 'city', 'state', 'country', 'phone', 'mobile_phone',
                       'fax', 'email', 'comment');
$vq_buyer = array();
$vq_billing = array();
foreach ($vq_buyer_keys as $key) {
    $max = ($key === 'comment' || $key === 'address') ? 2000 : 200;
    $vq_buyer[$key] = vq_posted('buyer_' . $key, $max);
    $vq_billing[$key] = vq_posted('billing_' . $key, $max);
}
if (implode('', $vq_billing) === '')
    $vq_billing = $vq_buyer;
// The copy of the order goes to the buyer's address: one plain address, nothing a mailer could
// read as several.
if ($vq_buyer['email'] !== ''
    && !preg_match('/^[A-Za-z0-9_%+-]+(\.[A-Za-z0-9_%+-]+)*@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+$/D', $vq_buyer['email']))
    vq_refuse(400, VQ_REFUSED_EMAIL);

$vq_lines = array();
if (isset($_POST['lines'])) {
    if (!is_array($_POST['lines']))
        vq_refuse(400, VQ_REFUSED_FORM);
    if (count($_POST['lines']) > 100)
        vq_refuse(400, VQ_REFUSED_LINES);
    foreach ($_POST['lines'] as $line) {
        if (!is_array($line))
            vq_refuse(400, VQ_REFUSED_FORM);
        $fields = array();
        foreach (array('cid' => 200, 'index' => 5, 'opts' => 20, 'qty' => 4, 'label' => 1000,
                       'price' => 13) as $name => $max) {
            $value = isset($line[$name]) ? $line[$name] : '';
            if (!is_string($value) || strlen($value) > $max || !preg_match('//u', $value))
                vq_refuse(400, VQ_REFUSED_FORM);
            $fields[$name] = $value;
        }
        if (!preg_match('/^[A-Za-z0-9_.\/-]{1,200}$/D', $fields['cid'])
            || !preg_match('/^\d{1,5}$/D', $fields['index'])
            || !preg_match('/^-?\d{1,3}\/-?\d{1,3}\/-?\d{1,3}$/D', $fields['opts'])
            || !preg_match('/^[1-9]\d{0,3}$/D', $fields['qty'])
            || !preg_match('/^\d{1,10}(\.\d{1,3})?$/D', $fields['price']))
            vq_refuse(400, VQ_REFUSED_FORM);
        $fields['cents'] = vq_cents($fields['price']);
        $fields['total'] = $fields['cents'] * intval($fields['qty']);
        $fields['product'] = vq_catalogue_product($fields['cid'], intval($fields['index']));
        // An option the article does not offer has no price of its own: the line names no
        // article of the catalogue.
        if ($fields['product'] !== null && !vq_catalogue_choice_exists($fields['product'], $fields['opts']))
            $fields['product'] = null;
        if ($fields['product'] !== null)
            $fields['label'] = vq_catalogue_label($fields['product'], $fields['opts']);
        $vq_lines[] = $fields;
    }
}
if (count($vq_lines) === 0)
    vq_refuse(400, VQ_REFUSED_FORM);
// An article the catalogues do not hold has no price but the visitor's: the order is not taken.
$vq_unknown = array();
foreach ($vq_lines as $line) {
    if ($line['product'] === null)
        $vq_unknown[] = $line['label'] !== '' ? $line['label'] : $line['cid'] . ' #' . $line['index'];
}
if (count($vq_unknown))
    vq_refuse(409, VQ_REFUSED_ARTICLES, $vq_unknown);
// Without the shop settings the discount, shipping and taxes would be the visitor's.
if ($vq_shop === null)
    vq_refuse(503, VQ_REFUSED_UNAVAILABLE);
$vq_posted_amounts = array('discount' => vq_cents(vq_posted('discount', 13)),
                           'shipping' => vq_cents(vq_posted('shipping', 13)),
                           'tax_added' => vq_cents(vq_posted('tax_added', 13)),
                           'tax_included' => vq_cents(vq_posted('tax_included', 13)));
$vq_promo_code = vq_posted('promo_code', 40);
$vq_pick_up = vq_posted('pick_up', 1) === '1' && isset($vq_shop['order_can_be_pick_up_in_store'])
              && $vq_shop['order_can_be_pick_up_in_store'] === true;

// The order is priced again here from what the site publishes: the catalogues' definitions and
// the shop settings. The cart's own figures only show where they differ.
$vq_differences = array();
$vq_sub_total = 0;
$vq_weight = 0;
foreach ($vq_lines as $i => $line) {
    $cents = vq_unit_cents($line['product'], $line['opts']);
    if ($cents !== $line['cents'])
        $vq_differences[] = $line['label'] . ': ' . vq_format_price($line['cents']) . ' / '
                            . vq_format_price($cents);
    $vq_lines[$i]['cents'] = $cents;
    $vq_lines[$i]['total'] = $cents * intval($line['qty']);
    $vq_weight += vq_grams(isset($line['product']['weight']) ? $line['product']['weight'] : 0)
                  * intval($line['qty']);
    $vq_sub_total += $vq_lines[$i]['total'];
}
$vq_amounts = vq_order_amounts($vq_shop, $vq_sub_total, $vq_weight, $vq_promo_code,
                               vq_posted('buyer_country', 200), $vq_pick_up);
$vq_amount_labels = array('discount' => 'Promotion', 'shipping' => 'Shipping amount',
                          'tax_added' => 'Extra Tax', 'tax_included' => 'Tax included');
foreach ($vq_amount_labels as $name => $label) {
    if ($vq_amounts[$name] !== $vq_posted_amounts[$name])
        $vq_differences[] = vq_tr($label) . ': ' . vq_format_price($vq_posted_amounts[$name])
                            . ' / ' . vq_format_price($vq_amounts[$name]);
}
$vq_discount = $vq_amounts['discount'];
$vq_shipping = $vq_amounts['shipping'];
$vq_tax_added = $vq_amounts['tax_added'];
$vq_tax_included = $vq_amounts['tax_included'];
$vq_total = max(0, $vq_sub_total - $vq_discount) + $vq_shipping + $vq_tax_added;

// The values a custom payment script prints, escaped; $vq_market_raw keeps them as posted.
$vq_market_raw = array(
    'total_price' => vq_amount_text($vq_total),
    'currency' => $vq_market_currency,
    'id_order' => $vq_market_id_order,
    'lang' => $vq_market_lang,
    'email_notification' => $vq_market_email_notification,
    'email_buyer' => $vq_buyer['email'],
    'first_name' => $vq_buyer['firstname'],
    'last_name' => $vq_buyer['lastname'],
    'company' => $vq_buyer['company'],
    'address1' => $vq_buyer['address'],
    'address2' => $vq_buyer['address2'],
    'city' => $vq_buyer['city'],
    'zip' => $vq_buyer['zip'],
    'state' => $vq_buyer['state'],
    'country' => $vq_buyer['country'],
    'fiscal_code' => $vq_buyer['fiscal_code'],
    'tva' => $vq_buyer['tva'],
    'phone' => $vq_buyer['phone'],
    'fax' => $vq_buyer['fax'],
);
foreach ($vq_market_raw as $name => $value)
    ${'vq_market_' . $name} = vq_h($value);

// Texts of the page, in the buyer's language.
$MAIN_TITLE = vq_h(vq_tr('PRINT_FORM_MAIN_TITLE'));
$PREFIXE_ORDER = vq_h(vq_tr('PRINT_FORM_PREFIXE_ORDER'));
$ID_ORDER = vq_h($vq_market_id_order);
$CARD_TITLE = vq_h(vq_tr('PRINT_FORM_CARD_TITLE'));
$LABEL_TYPE_PAYMENT = vq_h(vq_tr('PRINT_FORM_LABEL_TYPE_PAYMENT'));
$vq_payment_labels = array('check' => 'PRINT_FORM_TYPE_CHECK', 'wire' => 'PRINT_FORM_TYPE_WIRE',
                           'paypal' => 'label_market_type_payment_paypal',
                           'pagseguro' => 'label_market_type_payment_pagseguro');
$TYPE_PAYMENT = vq_h(vq_tr(isset($vq_payment_labels[$vq_market_type_payment])
                           ? $vq_payment_labels[$vq_market_type_payment]
                           : 'PRINT_FORM_TYPE_CUSTOM'));
$MESSAGE_CHECK = vq_h(vq_tr('PRINT_FORM_MESSAGE_CHECK'));
$MESSAGE_WIRE = vq_h(vq_tr('PRINT_FORM_MESSAGE_WIRE'));
$LABEL_PRINT = vq_h(vq_tr('PRINT_FORM_LABEL_PRINT'));
$LABEL_SELLER_INFO = vq_h(vq_tr('Seller information'));
$LABEL_BANK_INFO = vq_h(vq_tr('Bank account information'));
$LABEL_SHIPPING_INFO = vq_h(vq_tr('Shipping information'));
$LABEL_BILLING_INFO = vq_h(vq_tr('Billing information'));
$MESSAGE_UNAVAILABLE = nl2br(vq_h(vq_tr("This kind of payment is unavailable\n(Php is not supported by this host)")));
$seller_address = nl2br(vq_h($vq_seller_address_text));
$bank_account_informations = nl2br(vq_h($vq_bank_account_text));

// The label of a field of the buyer's form.
function vq_field_label($key)
{
    return vq_tr($key === 'address' ? 'Address' : 'form-label-' . $key);
}

function vq_address_html($fields)
{
    $html = '<dl class="vq-print-buyer">';
    foreach ($fields as $key => $value) {
        if ($value === '')
            continue;
        $html .= '<dt>' . vq_h(vq_field_label($key)) . '</dt><dd>' . nl2br(vq_h($value)) . '</dd>';
    }
    return $html . '</dl>';
}
$MARKET_BUYER_INFO_SHIPPING = vq_address_html($vq_buyer);
$MARKET_BUYER_INFO_BILLING = vq_address_html($vq_billing);

// The buyer sees that the order was priced again, and that the cart showed other amounts.
$card_html = '';
if (count($vq_differences))
    $card_html .= '<p class="vq-print-differences"><strong>'
                  . vq_h(vq_tr('The amounts of your cart differ from the shop\'s prices; this order holds the shop\'s prices.'))
                  . '</strong></p>';
$card_html .= '<table class="vq-print-card"><tr><th></th><th>' . vq_h(vq_tr('Price')) . '</th><th>'
             . vq_h(vq_tr('Quantity')) . '</th><th>' . vq_h(vq_tr('Total')) . '</th></tr>';
foreach ($vq_lines as $line) {
    $card_html .= '<tr class="vq-print-line"><td>' . vq_h($line['label']) . '</td><td>'
                  . vq_h(vq_format_price($line['cents'])) . '</td><td>' . vq_h($line['qty'])
                  . '</td><td>' . vq_h(vq_format_price($line['total'])) . '</td></tr>';
}
$vq_summary = array(array('Sub total', $vq_sub_total));
if ($vq_discount > 0)
    $vq_summary[] = array('Promotion', -$vq_discount);
$vq_summary[] = array($vq_pick_up ? 'Pick up up in store' : 'Shipping amount', $vq_shipping);
if ($vq_tax_added > 0)
    $vq_summary[] = array('Extra Tax', $vq_tax_added);
if ($vq_tax_included > 0)
    $vq_summary[] = array('Tax included', $vq_tax_included);
$vq_summary[] = array('Total', $vq_total);
foreach ($vq_summary as $row) {
    $card_html .= '<tr class="vq-print-sum"><td colspan="3">' . vq_h(vq_tr($row[0])) . '</td><td>'
                  . vq_h(vq_format_price($row[1])) . '</td></tr>';
}
$card_html .= '</table>';

// The lines and amounts of the order, as the mails give them: the seller's names where each
// line comes from, the buyer's only the catalogue's name of the article.
function vq_order_lines_text($for_buyer)
{
    global $vq_lines, $vq_market_id_order, $TYPE_PAYMENT, $vq_summary;
    $text = vq_tr('PRINT_FORM_PREFIXE_ORDER') . ' ' . $vq_market_id_order . "\n";
    $text .= vq_tr('PRINT_FORM_LABEL_TYPE_PAYMENT') . ' ' . htmlspecialchars_decode($TYPE_PAYMENT, ENT_QUOTES) . "\n\n";
    foreach ($vq_lines as $line) {
        $name = $line['label'];
        if (!$for_buyer)
            $name .= ' (' . $line['cid'] . ' #' . $line['index'] . ' ' . $line['opts'] . ')';
        $text .= $line['qty'] . ' x ' . $name . ' ' . vq_format_price($line['cents']) . ' = '
                 . vq_format_price($line['total']) . "\n";
    }
    $text .= "\n";
    foreach ($vq_summary as $row)
        $text .= vq_tr($row[0]) . ': ' . vq_format_price($row[1]) . "\n";
    return $text;
}

// The seller's mail: the order and everything the buyer filled in.
function vq_seller_text()
{
    global $vq_buyer, $vq_billing, $vq_promo_code, $vq_differences;
    $text = '';
    if (count($vq_differences)) {
        $text .= "WARNING: the amounts that the buyer's browser sent differ from the shop's prices "
                 . "(sent / shop). The order below holds the shop's prices.\n";
        foreach ($vq_differences as $difference)
            $text .= '- ' . $difference . "\n";
        $text .= "\n";
    }
    $text .= vq_order_lines_text(false);
    if ($vq_promo_code !== '')
        $text .= vq_tr('form-label-code_promo') . ': ' . vq_mail_text($vq_promo_code) . "\n";
    $text .= "\n";
    foreach (array('Shipping information' => $vq_buyer, 'Billing information' => $vq_billing) as $title => $fields) {
        $text .= vq_tr($title) . "\n";
        foreach ($fields as $key => $value) {
            if ($value === '')
                continue;
            // Only the address and the comment keep their line breaks.
            $multiline = ($key === 'address' || $key === 'comment');
            $text .= vq_field_label($key) . ': ' . vq_mail_text($value, $multiline) . "\n";
        }
        $text .= "\n";
    }
    return $text;
}

// The buyer's copy: the order as the catalogue names it and the shop's own texts, never what the
// visitor wrote, so that the copy cannot carry a stranger's message to whatever address was typed.
function vq_buyer_text()
{
    global $vq_market_type_payment, $vq_seller_address_text, $vq_bank_account_text;
    $text = vq_order_lines_text(true) . "\n";
    if ($vq_market_type_payment === 'check')
        $text .= vq_tr('PRINT_FORM_MESSAGE_CHECK') . "\n\n" . vq_tr('Seller information') . "\n" . $vq_seller_address_text . "\n";
    elseif ($vq_market_type_payment === 'wire')
        $text .= vq_tr('PRINT_FORM_MESSAGE_WIRE') . "\n\n" . vq_tr('Bank account information') . "\n" . $vq_bank_account_text . "\n";
    return $text;
}

// The orders this site has mailed, in the store of its private folder beside the clients that
// sent them (the shared rule: a client has at most VQ_CLIENT_POSTS_PER_HOUR orders mailed an
// hour): the latest VQ_MAILED_ORDERS order ids, each with the digest of what the seller was
// mailed.
const VQ_MAILED_ORDERS = 2000;
const VQ_ORDERS_STORE = 'vq_market_orders.php';

// Whether the order may be mailed now: "mail" (it is recorded as mailed), "repeat" (it was
// mailed already as it stands), "other" (its id was mailed with another order), "limit" (the
// client ordered too often this hour) or "unavailable" (the store cannot be used).
function vq_claim_order($order_id, $digest)
{
    return vq_update_store(VQ_ORDERS_STORE, function (&$store, &$answer) use ($order_id, $digest) {
        $orders = isset($store['orders']) && is_array($store['orders']) ? $store['orders'] : array();
        $clients = isset($store['clients']) && is_array($store['clients']) ? $store['clients'] : array();
        if (isset($orders[$order_id])) {
            $mailed = $orders[$order_id];
            $answer = (is_array($mailed) && isset($mailed['digest']) && $mailed['digest'] === $digest)
                      ? 'repeat' : 'other';
            return false;
        }
        if (!vq_client_takes_post($clients)) {
            $answer = 'limit';
            return false;
        }
        $orders[$order_id] = array('time' => time(), 'digest' => $digest);
        $store['orders'] = array_slice($orders, -VQ_MAILED_ORDERS, null, true);
        $store['clients'] = $clients;
        $answer = 'mail';
        return true;
    });
}

// Forgets an order whose mail could not be sent, so that the buyer may send it again.
function vq_release_order($order_id)
{
    vq_update_store(VQ_ORDERS_STORE, function (&$store, &$answer) use ($order_id) {
        if (isset($store['orders']) && is_array($store['orders']))
            unset($store['orders'][$order_id]);
        if (isset($store['clients']) && is_array($store['clients']))
            vq_client_gives_back_post($store['clients']);
        return true;
    });
}

// The seller hears of every order this page shows as received: an order that is not mailed is
// refused, and one mailed already is shown as such.
$vq_already_received = false;
if (!vq_same_site())
    vq_refuse(403, VQ_REFUSED_ORIGIN);
if (strlen($vq_market_email_notification) === 0)
    vq_refuse(503, VQ_REFUSED_UNAVAILABLE);
@include_once(__DIR__ . '/vqCommonFunction.php');
if (!function_exists('vqSendMail'))
    vq_refuse(503, VQ_REFUSED_UNAVAILABLE);
$vq_seller_mail = vq_seller_text();
$vq_claim = vq_claim_order($vq_market_id_order, hash('sha256', $vq_seller_mail));
if ($vq_claim === 'limit')
    vq_refuse(429, VQ_REFUSED_LIMIT);
if ($vq_claim === 'other')
    vq_refuse(409, VQ_REFUSED_OTHER_ORDER);
if ($vq_claim === 'unavailable') {
    error_log('vq_market_print_form.php: the private folder cannot hold the mailed orders; no mail sent');
    vq_refuse(503, VQ_REFUSED_UNAVAILABLE);
}
if ($vq_claim === 'repeat') {
    $vq_already_received = true;
} else {
    // Every mail is sent from the shop's own address; the buyer's address only answers the
    // seller's mail.
    $vq_title = vq_tr('title email Order notification') . ' ' . $vq_market_id_order;
    if (!vqSendMail($vq_market_email_notification, $vq_title, $vq_seller_mail, $vq_buyer['email'],
                    $vq_market_email_notification)) {
        vq_release_order($vq_market_id_order);
        vq_refuse(503, VQ_REFUSED_UNAVAILABLE);
    }
    if ($vq_send_copy_to_buyer && $vq_buyer['email'] !== '')
        vqSendMail($vq_buyer['email'], $vq_title, vq_buyer_text(), $vq_market_email_notification,
                   $vq_market_email_notification);
}
header('Content-Type: text/html; charset=utf-8');
?>
<!DOCTYPE html>
<html lang="<?php echo vq_h($vq_market_lang); ?>">
<head>
<meta charset="utf-8">
<title><?php echo $MAIN_TITLE; ?></title>
<style type="text/css">
body { font-family: sans-serif; font-size: 13px; color: #222; margin: 20px; }
table { border-collapse: collapse; }
.vq-print-card td, .vq-print-card th { border: 1px solid #bbb; padding: 4px 8px; }
.vq-print-card td + td { text-align: right; }
.vq-print-addresses td { vertical-align: top; padding-right: 40px; }
@media print { .vq-print-button { display: none; } }
</style>
</head>
<body>
<?php if ($vq_already_received) { ?>
<p class="vq-print-repeat"><strong><?php echo vq_h(vq_tr('This order was already received: it was not sent again.')); ?></strong></p>
<?php } ?>
$$TLVX_MARKET_INCLUDE_FORM_GLOBAL
</body>
</html>
