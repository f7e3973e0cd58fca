<?php
// The server checks run before any installation: the required ones must all answer "ok"; the
// optional ones tell the program whether the server can unpack and download archives itself.

function vq_test_phpversion()
{
    return vq_php_version_ok() ? 'ok' : PHP_VERSION;
}

// A folder and a file can be created, written and removed beside the scripts.
function vq_test_system()
{
    $folder = __DIR__ . '/vq-system-test-' . bin2hex(random_bytes(6));
    if (!@mkdir($folder, 0755)) {
        return 'mkdir';
    }
    $file = $folder . '/test.txt';
    $written = @file_put_contents($file, 'test') === 4;
    @unlink($file);
    $removed = @rmdir($folder);
    if (!$written) {
        return 'write';
    }
    return $removed ? 'ok' : 'rmdir';
}

function vq_test_extension($name)
{
    return extension_loaded($name) ? 'ok' : 'missing';
}

function vq_test_safe_mode()
{
    $value = strtolower((string) ini_get('safe_mode'));
    return ($value === '' || $value === '0' || $value === 'off') ? 'ok' : 'on';
}

// Unpacks the test archive into a fresh folder beside the scripts, checks its four pages and
// removes the folder again.
function vq_test_zip()
{
    $target = __DIR__ . '/vq-zip-test-' . bin2hex(random_bytes(6));
    $error = '';
    $done = vq_unzip(VqManager::zipTestArchive(), $target, $error);
    $pages = $done ? glob($target . '/zip-test/*.html') : array();
    $complete = is_array($pages) && count($pages) === 4;
    if (is_dir($target)) {
        vq_remove($target, VQ_IOMODE_RECURSIVE | VQ_IOMODE_FILES | VQ_IOMODE_FOLDERS);
    }
    if (!$done) {
        return $error;
    }
    return $complete ? 'ok' : 'incomplete';
}

// Downloads need curl speaking https; nothing is fetched here.
function vq_test_curl()
{
    if (!function_exists('curl_version')) {
        return 'missing';
    }
    $version = curl_version();
    $protocols = isset($version['protocols']) ? $version['protocols'] : array();
    return in_array('https', $protocols, true) ? 'ok' : 'no https';
}

function vq_test_gz()
{
    return function_exists('gzencode') && function_exists('gzdecode') ? 'ok' : 'missing';
}

function vq_execute_autotests()
{
    $required = array(
        'phpversion' => vq_test_phpversion(),
        'system' => vq_test_system(),
        'gd' => vq_test_extension('gd'),
        'mysql_support' => vq_test_extension('mysqli'),
        'safe_mode' => vq_test_safe_mode(),
    );
    $optional = array(
        'zip_test' => vq_test_zip(),
        'curl_test' => vq_test_curl(),
        'gz' => vq_test_gz(),
    );
    $failRequired = false;
    foreach ($required as $value) {
        $failRequired = $failRequired || $value !== 'ok';
    }
    return array(
        'success' => true,
        'message' => null,
        'failRequired' => $failRequired,
        'testsRequired' => $required,
        'testsOptional' => $optional,
    );
}
