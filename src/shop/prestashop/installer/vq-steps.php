<?php
// The steps of an installation, an interface update and a removal. The store is unpacked into
// "prestashop/" of the web root and then moved to a folder of its own, whose name the job keeps
// beside the scripts until the clean-up answers it. Paths in the replies are relative to the web
// root; the program carries out the operations.

define('VQ_UNZIP_FOLDER', 'prestashop');
define('VQ_JOB_FILE', 'vq-job.php');
define('VQ_ARCHIVE_FILE', 'vq-archive.php');
define('VQ_FOLDER_NAME_PATTERN', '/^[A-Za-z0-9_.-]{1,64}$/');
define('VQ_PREFIX_PATTERN', '/^[A-Za-z0-9_]{1,32}$/');
// The shop archive failed its digest: no other unpacking will help.
define('VQ_MESSAGE_NOT_GENUINE', 4);

function vq_root_path($name)
{
    return vq_web_root() . '/' . $name;
}

function vq_flag($key)
{
    return vq_request($key, '0') === '1';
}

// One plain folder name of the web root, never the scripts' folder or the unpacking folder.
function vq_folder_name_ok($name)
{
    return is_string($name) && preg_match(VQ_FOLDER_NAME_PATTERN, $name) === 1
        && $name !== '.' && $name !== '..' && $name !== basename(__DIR__)
        && $name !== VQ_UNZIP_FOLDER;
}

// What this job decided so far, kept only for the token that made it.
function vq_job_read()
{
    $job = null;
    $file = __DIR__ . '/' . VQ_JOB_FILE;
    if (is_file($file) && !is_link($file)) {
        $job = include $file;
    }
    if (!is_array($job) || !isset($job['token']) || !hash_equals($job['token'], vq_request('token', ''))) {
        return array();
    }
    return $job;
}

function vq_job_write(array $job)
{
    $job['token'] = vq_request('token', '');
    $text = "<?php\nreturn " . var_export($job, true) . ";\n";
    return @file_put_contents(__DIR__ . '/' . VQ_JOB_FILE, $text, LOCK_EX) === strlen($text);
}

// The folder of the shop this job works on: the one it installs, or the current one it updates
// or removes. Ends the request when there is none.
function vq_shop_folder()
{
    if (vq_flag('is_installing')) {
        $job = vq_job_read();
        $name = isset($job['installName']) ? $job['installName'] : '';
    } else {
        $name = vq_request('current_install', '');
    }
    if (!vq_folder_name_ok($name) || !is_dir(vq_root_path($name)) || is_link(vq_root_path($name))) {
        vq_fail('The shop folder was not found.', VQ_MESSAGE_FAILED);
    }
    return $name;
}

// A free folder name for a new shop, ending with its version as the program reads it back.
function vq_new_install_name()
{
    $version = vq_request('presta_version', '');
    if (!preg_match('/^[0-9]\.[0-9]\.[0-9]\.[0-9]$/', $version)) {
        vq_fail('Invalid parameter: presta_version', VQ_MESSAGE_BAD_PARAMETER);
    }
    $suffix = str_replace('.', '_', $version) . '_';
    for ($i = 1; $i < 1000; ++$i) {
        $name = ($i === 1 ? 'vq_ps_' : 'vq_ps' . $i . '_') . $suffix;
        if (!file_exists(vq_root_path($name)) && !is_link(vq_root_path($name))) {
            return $name;
        }
    }
    vq_fail('No free folder name for the shop.', VQ_MESSAGE_FAILED);
}

// Entries of a folder of the web root as reply paths, for a deletion map.
function vq_folder_entries($name, $text)
{
    $paths = array();
    $folder = vq_root_path($name);
    if (!is_dir($folder) || is_link($folder)) {
        return $paths;
    }
    foreach (scandir($folder) ?: array() as $entry) {
        if ($entry !== '.' && $entry !== '..') {
            $paths[$name . '/' . $entry] = $text;
        }
    }
    return $paths;
}

function vq_server_unzips()
{
    return vq_flag('is_installing') && !vq_flag('force_local_unzip') && vq_resumed_folder() === null;
}

// The folder a stopped installation already moved its shop into, when the job goes on with it;
// its unpacking is not done again.
function vq_resumed_folder()
{
    $name = vq_request('resume_install', '');
    if ($name === '' || !vq_flag('is_installing')) {
        return null;
    }
    if (!vq_folder_name_ok($name) || !is_dir(vq_root_path($name)) || is_link(vq_root_path($name))) {
        vq_fail('The shop folder was not found.', VQ_MESSAGE_FAILED);
    }
    return $name;
}

// Leftovers of an earlier unpacking go first.
function vq_step_uncompress1()
{
    $paths = vq_server_unzips() ? vq_folder_entries(VQ_UNZIP_FOLDER, '') : array();
    vq_reply(array('success' => true, 'deleteFilePaths' => (object) $paths));
}

// The archive the program uploaded, or the one the program named for the server to download.
// With a named one, the archive must have its digest before a byte of it is unpacked.
function vq_shop_archive(&$downloaded)
{
    $downloaded = false;
    $expected = null;
    $url = null;
    $named = __DIR__ . '/' . VQ_ARCHIVE_FILE;
    if (is_file($named) && !is_link($named)) {
        $vqArchiveUrl = null;
        $vqArchiveSha256 = null;
        include $named;
        // A digest that can't be one refuses any archive.
        $valid = is_string($vqArchiveSha256) && preg_match('/^[0-9a-fA-F]{64}$/', $vqArchiveSha256);
        $expected = $valid ? strtolower($vqArchiveSha256) : '';
        $url = is_string($vqArchiveUrl) ? $vqArchiveUrl : '';
    }
    $archives = VqManager::archives('prestashop_*.zip');
    $archive = empty($archives) ? null : end($archives);
    if ($archive === null && $expected === '') {
        vq_fail('The shop archive is damaged or not genuine.', VQ_MESSAGE_NOT_GENUINE);
    }
    if ($archive === null && $url !== null) {
        $archive = __DIR__ . '/prestashop_download.zip';
        $error = '';
        if (!vq_download($url, $archive, $error)) {
            vq_fail('The shop archive could not be downloaded: ' . $error, VQ_MESSAGE_FAILED);
        }
        $downloaded = true;
    }
    if ($archive === null) {
        vq_fail('The shop archive is missing.', VQ_MESSAGE_FAILED);
    }
    if ($expected !== null
        && ($expected === '' || !hash_equals($expected, (string) hash_file('sha256', $archive)))) {
        @unlink($archive);
        vq_fail('The shop archive is damaged or not genuine.', VQ_MESSAGE_NOT_GENUINE);
    }
    return $archive;
}

function vq_step_uncompress2()
{
    if (!vq_server_unzips()) {
        vq_reply(array('success' => true));
    }
    $downloaded = false;
    $archive = vq_shop_archive($downloaded);
    $error = '';
    $done = vq_unzip($archive, vq_root_path(VQ_UNZIP_FOLDER), $error);
    @unlink($archive);
    if (!$done) {
        vq_fail($error, VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true));
}

// The unpacked store, at the top of the unpacking folder or in its single "prestashop" folder,
// moves to a folder of its own.
function vq_step_uncompress3()
{
    if (!vq_flag('is_installing')) {
        vq_fail('Only an installation unpacks a shop.', VQ_MESSAGE_BAD_PARAMETER);
    }
    $resumed = vq_resumed_folder();
    if ($resumed !== null) {
        if (!vq_job_write(array('installName' => $resumed))) {
            vq_fail('Can not write beside the scripts.', VQ_MESSAGE_FAILED);
        }
        vq_reply(array('success' => true, 'moveFilePaths' => (object) array()));
    }
    $name = vq_new_install_name();
    $source = VQ_UNZIP_FOLDER;
    $entries = array_values(array_diff(scandir(vq_root_path($source)) ?: array(), array('.', '..')));
    if (count($entries) === 1 && $entries[0] === VQ_UNZIP_FOLDER
        && is_dir(vq_root_path($source . '/' . $entries[0]))) {
        $source .= '/' . $entries[0];
    }
    if (!is_file(vq_root_path($source . '/install/index.php'))) {
        vq_fail('The unpacked shop has no installer.', VQ_MESSAGE_FAILED);
    }
    if (!vq_job_write(array('installName' => $name))) {
        vq_fail('Can not write beside the scripts.', VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true, 'moveFilePaths' => (object) array(
        $source => array($name, 'Can not move the shop into its folder.'))));
}

// The address of a path of the web root, on the host the program asked.
function vq_web_address($path)
{
    $host = isset($_SERVER['HTTP_HOST']) ? $_SERVER['HTTP_HOST'] : '';
    if (!preg_match('/^[A-Za-z0-9.\-]+(:[0-9]{1,5})?$|^\[[0-9A-Fa-f:.]+\](:[0-9]{1,5})?$/', $host)) {
        vq_fail('Unknown host.', VQ_MESSAGE_FAILED);
    }
    $https = !empty($_SERVER['HTTPS']) && strtolower($_SERVER['HTTPS']) !== 'off';
    $base = dirname(dirname(isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : '/a/index.php'));
    $base = rtrim(str_replace('\\', '/', $base), '/');
    $segments = array_map('rawurlencode', explode('/', $path));
    return ($https ? 'https://' : 'http://') . $host . $base . '/' . implode('/', $segments);
}

// Opens the session the store's web installer runs in and answers its address.
function vq_step_execute_install()
{
    vq_db_request_prefix();
    $name = vq_shop_folder();
    if (!is_file(vq_root_path($name . '/install/index.php'))) {
        vq_fail('The shop has no installer.', VQ_MESSAGE_FAILED);
    }
    vq_db_prepare_install();
    session_start();
    vq_reply(array('success' => true, 'url' => vq_web_address($name . '/install/index.php')));
}

// The interface goes into the shop from the archive uploaded beside the scripts; an unpacking on
// the program's computer brought it with the store already.
function vq_step_extensions1()
{
    $name = vq_shop_folder();
    $updating = vq_flag('updating_api');
    $archives = VqManager::archives($updating ? 'vq-apiUpdate-*.zip' : 'vq-api-*.zip');
    if (!empty($archives)) {
        $error = '';
        if (!vq_unzip(end($archives), vq_root_path($name), $error)) {
            vq_fail($error, VQ_MESSAGE_FAILED);
        }
    }
    if (!is_file(vq_root_path($name . '/vq/template.php'))) {
        vq_fail('The shop interface is missing.', VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true));
}

// Templates the store compiled before the interface came in.
function vq_step_extensions2()
{
    $name = vq_shop_folder();
    $paths = array();
    foreach (array('cache/smarty/compile', 'cache/smarty/cache') as $folder) {
        foreach (vq_folder_entries($name . '/' . $folder, '') as $path => $text) {
            if (basename($path) !== 'index.php') {
                $paths[$path] = $text;
            }
        }
    }
    vq_reply(array('success' => true, 'deleteFilePaths' => (object) $paths));
}

// The store's pages reach the interface's template function through the store's own file of
// custom definitions, which loads it once.
function vq_step_extensions3()
{
    $name = vq_shop_folder();
    $file = vq_root_path($name . '/config/defines_custom.inc.php');
    $line = "require_once dirname(__DIR__) . '/vq/template.php';\n";
    $text = is_file($file) ? (string) file_get_contents($file) : "<?php\n";
    if (strpos($text, $line) === false) {
        $text = preg_replace('/\?>\s*$/', '', $text);
        if (is_link($file) || @file_put_contents($file, $text . $line, LOCK_EX) === false) {
            vq_fail('Can not hook the interface into the shop.', VQ_MESSAGE_FAILED);
        }
    }
    vq_reply(array('success' => true));
}

function vq_shop_permissions($which)
{
    $permissions = VqManager::permissions(vq_request('permissions_mode', '0'));
    return $permissions[$which];
}

function vq_step_clean1()
{
    $name = vq_shop_folder();
    $folders = vq_shop_permissions(0);
    $paths = array();
    if ($folders !== null) {
        $paths[$name] = array($folders, VQ_IOMODE_FOLDERS | VQ_IOMODE_RECURSIVE, '');
    }
    vq_reply(array('success' => true, 'chmodFilePaths' => (object) $paths));
}

// The web installer must not stay reachable once the store runs, nor the unpacking folder.
function vq_step_clean2()
{
    $name = vq_shop_folder();
    $paths = array();
    foreach (array($name . '/install', VQ_UNZIP_FOLDER) as $folder) {
        if (file_exists(vq_root_path($folder)) || is_link(vq_root_path($folder))) {
            $paths[$folder] = '';
        }
    }
    vq_reply(array('success' => true, 'moveFilePaths' => (object) array(),
        'deleteFilePaths' => (object) $paths));
}

// A fresh security token of the interface, answered with the shop's name for the program to keep.
function vq_step_clean3()
{
    $name = vq_shop_folder();
    $token = bin2hex(random_bytes(16));
    $file = vq_root_path($name . '/vq/vq-security-token.php');
    $text = "<?php\n\$vqSecurityToken = " . var_export($token, true) . ";\n";
    if (is_link($file) || @file_put_contents($file, $text, LOCK_EX) !== strlen($text)) {
        vq_fail('Can not write the security token of the shop.', VQ_MESSAGE_FAILED);
    }
    $files = vq_shop_permissions(1);
    $paths = array();
    if ($files !== null) {
        $paths[$name] = array($files, VQ_IOMODE_FILES | VQ_IOMODE_RECURSIVE, '');
    }
    @unlink(__DIR__ . '/' . VQ_JOB_FILE);
    vq_reply(array('success' => true, 'message' => null, 'chmodFilePaths' => (object) $paths,
        'installName' => $name, 'securityToken' => $token));
}

// Removes a shop the program installed: a folder of the web root holding the interface, and its
// tables. A rollback of a stopped installation, whose files the program removes itself, drops only
// the tables of the prefix it names.
function vq_step_uninstall()
{
    if (vq_flag('rollback')) {
        vq_db_rollback();
        vq_reply(array('success' => true, 'shopFolder' => '', 'deleteFilePaths' => (object) array()));
    }
    $name = vq_shop_folder();
    if (!is_file(vq_root_path($name . '/vq/template.php'))) {
        vq_fail('This folder holds no shop installed by the program.', VQ_MESSAGE_FAILED);
    }
    vq_db_remove_store($name);
    vq_reply(array('success' => true, 'shopFolder' => $name, 'deleteFilePaths' => (object) array(
        $name => 'Can not delete the shop folder.')));
}
