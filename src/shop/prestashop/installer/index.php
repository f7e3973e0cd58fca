<?php
// Entry of the installer scripts. Every request names its service and carries the job's token in
// the POST body; the token must equal the one the program uploaded into vq-token.php for this
// job, less than an hour ago. Anything else is refused with HTTP 403 before a service runs.
ini_set('display_errors', '0');
ini_set('log_errors', '0');

require_once __DIR__ . '/phpversion.inc.php';

function vq_refuse($status, $text)
{
    http_response_code($status);
    header('Content-Type: text/plain; charset=utf-8');
    header('Cache-Control: no-store');
    echo $text;
    exit;
}

if (!vq_php_version_ok()) {
    vq_refuse(500, 'PHP ' . VQ_REQUIRED_PHP_VERSION . ' or later is required.');
}

define('VQ_TOKEN_LIFETIME', 3600);
define('VQ_TOKEN_PATTERN', '/^\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\}$/');

function vq_authorised()
{
    $tokenFile = __DIR__ . '/vq-token.php';
    clearstatcache(true, $tokenFile);
    if (!is_file($tokenFile) || is_link($tokenFile) || filesize($tokenFile) === 0) {
        return false;
    }
    $modified = filemtime($tokenFile);
    if ($modified === false || time() - $modified > VQ_TOKEN_LIFETIME) {
        return false;
    }
    $vqToken = null;
    include $tokenFile;
    if (!is_string($vqToken) || !preg_match(VQ_TOKEN_PATTERN, $vqToken)) {
        return false;
    }
    $token = isset($_POST['token']) && is_string($_POST['token']) ? $_POST['token'] : '';
    return preg_match(VQ_TOKEN_PATTERN, $token) === 1 && hash_equals($vqToken, $token);
}

if ($_SERVER['REQUEST_METHOD'] !== 'POST' || !vq_authorised()) {
    vq_refuse(403, 'Access denied.');
}

require_once __DIR__ . '/vq-tools.php';
require_once __DIR__ . '/vq-manager.php';
require_once __DIR__ . '/vq-autotests.php';
require_once __DIR__ . '/vq-steps.php';
require_once __DIR__ . '/vq-database.php';
require_once __DIR__ . '/vq-discoverer.php';
require_once __DIR__ . '/vq-dispatcher.php';

vq_dispatch(vq_request('service', ''));
