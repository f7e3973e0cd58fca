<?php
// Web space check-up: answers with the PHP version as an XML document whose root is "infos".
// The document is built at run time, so that this source, served as text by a server without
// PHP, never reads as a reply.
header('Content-Type: text/xml; charset=utf-8');

function checkup_value($value)
{
    return htmlspecialchars((string) $value, ENT_XML1 | ENT_QUOTES, 'UTF-8');
}

echo '<' . '?xml version="1.0" encoding="UTF-8"?' . '>' . "\n";
echo '<' . 'infos marker="velloria.checkup.php_<RANDID>">' . "\n";
echo '  <php_version val="' . checkup_value(PHP_VERSION) . '"/>' . "\n";
echo '</' . 'infos>' . "\n";
