<?php
// Utilities of the installer scripts: request values, replies, paths confined to the web root,
// removal and permission changes, download, unzipping and its test.

define('VQ_MESSAGE_UNKNOWN_SERVICE', 1);
define('VQ_MESSAGE_BAD_PARAMETER', 2);
define('VQ_MESSAGE_FAILED', 3);

define('VQ_IOMODE_FILES', 0x1);
define('VQ_IOMODE_FOLDERS', 0x2);
define('VQ_IOMODE_RECURSIVE', 0x1000);

define('VQ_JSON_FLAGS', JSON_HEX_TAG | JSON_HEX_AMP | JSON_HEX_APOS | JSON_HEX_QUOT);

// A request value: POST only, text only.
function vq_request($key, $default = null)
{
    return isset($_POST[$key]) && is_string($_POST[$key]) ? $_POST[$key] : $default;
}

function vq_reply(array $reply)
{
    $reply += array('success' => false, 'message' => null);
    if (session_status() === PHP_SESSION_ACTIVE) {
        $reply['_PHP_SESSION'] = array('name' => session_name(), 'id' => session_id());
    }
    header('Content-Type: application/json; charset=utf-8');
    header('Cache-Control: no-store');
    echo json_encode($reply, VQ_JSON_FLAGS);
    exit;
}

function vq_fail($message, $messageId)
{
    vq_reply(array('success' => false, 'message' => $message, 'messageId' => $messageId));
}

// The web root: the folder that holds the scripts' folder.
function vq_web_root()
{
    return dirname(__DIR__);
}

// Cleans "a/./b/../c" without touching the file system; null when ".." climbs above the start.
function vq_clean_path($path)
{
    $parts = array();
    foreach (explode('/', $path) as $part) {
        if ($part === '' || $part === '.') {
            continue;
        }
        if ($part === '..') {
            if (empty($parts)) {
                return null;
            }
            array_pop($parts);
            continue;
        }
        $parts[] = $part;
    }
    return '/' . implode('/', $parts);
}

// A path the program gives relative to the scripts' folder ("../img/old"), resolved strictly
// inside the web root and never the root or the scripts' folder themselves. The folders on the
// way must really lie inside the root (no link leads out); the last part may be a link, which is
// then acted on as itself. Null, with the reason in $error, for anything else.
function vq_resolve_path($relative, $mustExist, &$error)
{
    $error = 'Invalid path.';
    if (!is_string($relative) || $relative === '' || strpos($relative, "\0") !== false) {
        return null;
    }
    $relative = str_replace('\\', '/', $relative);
    if ($relative[0] === '/' || preg_match('/^[A-Za-z]:/', $relative)) {
        return null;
    }
    $root = realpath(vq_web_root());
    $scripts = realpath(__DIR__);
    $cleaned = vq_clean_path($scripts . '/' . $relative);
    if ($root === false || $scripts === false || $cleaned === null) {
        return null;
    }
    if (strpos($cleaned, $root . '/') !== 0 || $cleaned === $scripts) {
        return null;
    }
    // The deepest folder on the way that exists must really lie inside the root; the missing
    // ones below it (a folder to create) hold no link yet.
    $existing = dirname($cleaned);
    $missing = '';
    while (!file_exists($existing) && !is_link($existing)) {
        $missing = '/' . basename($existing) . $missing;
        $existing = dirname($existing);
    }
    $parent = realpath($existing);
    if ($parent === false || !is_dir($parent)
        || ($parent !== $root && strpos($parent, $root . '/') !== 0)) {
        return null;
    }
    $path = $parent . $missing . '/' . basename($cleaned);
    if ($path === $scripts) {
        return null;
    }
    if ($mustExist && !file_exists($path) && !is_link($path)) {
        $error = 'No such file.';
        return null;
    }
    $error = '';
    return $path;
}

function vq_mask_permissions($permissions)
{
    return $permissions & 02777;
}

// Removes a file, a link (never followed) or a folder; a folder's content only with the
// recursive flag.
function vq_remove($path, $ioMode)
{
    if (is_link($path) || is_file($path)) {
        return @unlink($path);
    }
    if (!is_dir($path)) {
        return false;
    }
    if ($ioMode & VQ_IOMODE_RECURSIVE) {
        $entries = @scandir($path);
        if ($entries === false) {
            return false;
        }
        foreach ($entries as $entry) {
            if ($entry !== '.' && $entry !== '..' && !vq_remove($path . '/' . $entry, $ioMode)) {
                return false;
            }
        }
    }
    return @rmdir($path);
}

// Changes permissions (masked to 02777) of files and folders as the i/o mode says; links are
// left alone, never followed. -1 and an empty mode change nothing.
function vq_change_mode($path, $permissions, $ioMode)
{
    if ($permissions < 0 || $ioMode <= 0 || is_link($path)) {
        return true;
    }
    $permissions = vq_mask_permissions($permissions);
    $isFolder = is_dir($path);
    if ((!$isFolder && ($ioMode & VQ_IOMODE_FILES)) || ($isFolder && ($ioMode & VQ_IOMODE_FOLDERS))) {
        if (!@chmod($path, $permissions)) {
            return false;
        }
    }
    if ($isFolder && ($ioMode & VQ_IOMODE_RECURSIVE)) {
        $entries = @scandir($path);
        if ($entries === false) {
            return false;
        }
        foreach ($entries as $entry) {
            if ($entry !== '.' && $entry !== '..'
                && !vq_change_mode($path . '/' . $entry, $permissions, $ioMode)) {
                return false;
            }
        }
    }
    return true;
}

function vq_make_folder($path, $permissions)
{
    if (is_dir($path) && !is_link($path)) {
        return true;
    }
    $mode = $permissions < 0 ? 0755 : vq_mask_permissions($permissions);
    if (!@mkdir($path, $mode, true)) {
        return false;
    }
    return $permissions < 0 || @chmod($path, $mode);
}

// Downloads an https address into a file: certificates verified, bounded in time.
function vq_download($url, $file, &$error)
{
    if (!preg_match('#^https://#i', $url)) {
        $error = 'Only https downloads are allowed.';
        return false;
    }
    if (!function_exists('curl_init')) {
        $error = 'The curl extension is missing.';
        return false;
    }
    $out = @fopen($file, 'wb');
    if ($out === false) {
        $error = 'Can not write the downloaded file.';
        return false;
    }
    $curl = curl_init($url);
    curl_setopt_array($curl, array(
        CURLOPT_FILE => $out,
        CURLOPT_PROTOCOLS => CURLPROTO_HTTPS,
        CURLOPT_REDIR_PROTOCOLS => CURLPROTO_HTTPS,
        CURLOPT_FOLLOWLOCATION => true,
        CURLOPT_MAXREDIRS => 5,
        CURLOPT_SSL_VERIFYPEER => true,
        CURLOPT_SSL_VERIFYHOST => 2,
        CURLOPT_CONNECTTIMEOUT => 20,
        CURLOPT_TIMEOUT => 600,
        CURLOPT_FAILONERROR => true,
    ));
    $done = curl_exec($curl);
    $error = $done ? '' : curl_error($curl);
    curl_close($curl);
    fclose($out);
    if (!$done) {
        @unlink($file);
    }
    return (bool) $done;
}

// True when an archive entry name stays below the folder it is unpacked into.
function vq_entry_name_safe($name)
{
    if (!is_string($name) || $name === '' || strpos($name, "\0") !== false) {
        return false;
    }
    if ($name[0] === '/' || $name[0] === '\\' || preg_match('/^[A-Za-z]:/', $name)) {
        return false;
    }
    return !in_array('..', preg_split('#[/\\\\]#', $name), true);
}

// True when no part of the entry's path below the target is a link already there.
function vq_entry_avoids_links($target, $name)
{
    $path = $target;
    foreach (explode('/', str_replace('\\', '/', $name)) as $part) {
        if ($part === '' || $part === '.') {
            continue;
        }
        $path .= '/' . $part;
        if (is_link($path)) {
            return false;
        }
        if (!file_exists($path)) {
            return true;
        }
    }
    return true;
}

// Unpacks an archive into a folder; every entry name is checked first and one bad name refuses
// the whole archive.
function vq_unzip($archive, $target, &$error)
{
    if (!class_exists('ZipArchive')) {
        $error = 'The zip extension is missing.';
        return false;
    }
    $zip = new ZipArchive();
    if ($zip->open($archive) !== true) {
        $error = 'Can not open the archive.';
        return false;
    }
    if (!is_dir($target) && !@mkdir($target, 0755, true)) {
        $zip->close();
        $error = 'Can not create the target folder.';
        return false;
    }
    for ($i = 0; $i < $zip->numFiles; ++$i) {
        $name = $zip->getNameIndex($i);
        if (!vq_entry_name_safe($name) || !vq_entry_avoids_links($target, $name)) {
            $zip->close();
            $error = 'Entry outside target.';
            return false;
        }
    }
    $done = $zip->extractTo($target);
    $zip->close();
    $error = $done ? '' : 'Can not unpack the archive.';
    return $done;
}
