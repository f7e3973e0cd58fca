<?php
// Functions that the generated PHP scripts of the site call.

// The text of the posted field name, or an empty text when it was not posted as one text.
function vqRetrievePostParameter($name)
{
    if (!isset($_POST[$name]) || !is_string($_POST[$name])) {
        return '';
    }
    return $_POST[$name];
}

// One header line "name:value" and its CR LF for PHP's mail(), or an empty text when the name
// or the value is empty. Line breaks are taken out of both, so no text can add a header of its
// own; the visitor's address goes only into Reply-To, and only when it is one valid address.
function vqAddToMailHeader($name, $value, $reply_to = '')
{
    $name = str_replace(array("\r", "\n"), '', (string)$name);
    $value = str_replace(array("\r", "\n"), '', (string)$value);
    if (strcasecmp($name, 'Reply-To') == 0 && is_string($reply_to)
        && strpbrk($reply_to, "\r\n") === false
        && filter_var($reply_to, FILTER_VALIDATE_EMAIL) !== false) {
        $value = $reply_to;
    }
    if (strlen($name) == 0 || strlen($value) == 0) {
        return '';
    }
    return $name . ':' . $value . "\r\n";
}
?>
