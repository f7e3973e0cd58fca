<?php
// Web space check-up with the database: answers with the PHP version and the outcome of the
// connection to the database server and of the selection of the database, as an XML document
// whose root is "infos". The credentials lie beside this script, in a file of this run.
header('Content-Type: text/xml; charset=utf-8');

function checkup_value($value)
{
    return htmlspecialchars((string) $value, ENT_XML1 | ENT_QUOTES, 'UTF-8');
}

$sql_version = '';
$sql_check1 = false;
$sql_check2 = false;
$sql_error = '';

$credentials = __DIR__ . '/.velloria.id.checkup-<RANDID>-.php';
if (!is_file($credentials)) {
    $sql_error = 'The database settings file of the check-up is missing';
} else {
    include $credentials;
    if (!function_exists('mysqli_connect')) {
        $sql_error = 'The MySQL extension (mysqli) of PHP is not available';
    } else {
        // Since PHP 8.1 failures throw by default, which would lose the reply.
        mysqli_report(MYSQLI_REPORT_OFF);
        $host = $sql_host;
        $port = 3306;
        $colon = strrpos($sql_host, ':');
        if ($colon !== false) {
            $host = substr($sql_host, 0, $colon);
            $port = (int) substr($sql_host, $colon + 1);
        }
        $link = @mysqli_connect($host, $sql_user, $sql_pwd, '', $port);
        if (!$link) {
            $sql_error = mysqli_connect_error();
        } else {
            $sql_check1 = true;
            $sql_version = mysqli_get_server_info($link);
            if (@mysqli_select_db($link, $sql_base)) {
                $sql_check2 = true;
            } else {
                $sql_error = mysqli_error($link);
            }
            mysqli_close($link);
        }
    }
}

echo '<' . '?xml version="1.0" encoding="UTF-8"?' . '>' . "\n";
echo '<' . 'infos marker="velloria.checkup.php_<RANDID>">' . "\n";
echo '  <php_version val="' . checkup_value(PHP_VERSION) . '"/>' . "\n";
echo '  <sql_version val="' . checkup_value($sql_version) . '"/>' . "\n";
echo '  <sql_check1 val="' . ($sql_check1 ? 'true' : 'false') . '"/>' . "\n";
echo '  <sql_check2 val="' . ($sql_check2 ? 'true' : 'false') . '"/>' . "\n";
echo '  <sql_error val="' . checkup_value($sql_error) . '"/>' . "\n";
echo '</' . 'infos>' . "\n";
