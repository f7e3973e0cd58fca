<?php
// Finding the stores installed in the web root without the program, and taking one over: its
// folder gets the name the program gives its shops and its address follows. A store's settings
// file is read as text, never run, and its database passwords never leave the server.

define('VQ_SETTINGS_FILE', 'config/settings.inc.php');
define('VQ_STORE_NAME_PATTERN', '/^[A-Za-z0-9_.-]{1,64}$/');

// The constants a settings file defines with literal values: define('NAME', 'value').
function vq_read_defines($file)
{
    $text = @file_get_contents($file);
    if (!is_string($text)) {
        return array();
    }
    $tokens = array();
    foreach (token_get_all($text) as $token) {
        if (is_array($token) && in_array($token[0], array(T_WHITESPACE, T_COMMENT, T_DOC_COMMENT), true)) {
            continue;
        }
        $tokens[] = $token;
    }
    $literal = function ($token) {
        if (!is_array($token)) {
            return null;
        }
        if ($token[0] === T_CONSTANT_ENCAPSED_STRING) {
            $quote = $token[1][0];
            $body = substr($token[1], 1, -1);
            return $quote === "'" ? str_replace(array("\\'", '\\\\'), array("'", '\\'), $body)
                                  : stripcslashes($body);
        }
        return $token[0] === T_LNUMBER || $token[0] === T_DNUMBER ? $token[1] : null;
    };
    $defines = array();
    $count = count($tokens);
    for ($i = 0; $i + 5 < $count; ++$i) {
        if (!is_array($tokens[$i]) || $tokens[$i][0] !== T_STRING || strtolower($tokens[$i][1]) !== 'define'
            || $tokens[$i + 1] !== '(' || $tokens[$i + 3] !== ',' || $tokens[$i + 5] !== ')') {
            continue;
        }
        $name = $literal($tokens[$i + 2]);
        $value = $literal($tokens[$i + 4]);
        if ($name !== null && $value !== null && !isset($defines[$name])) {
            $defines[$name] = $value;
        }
    }
    return $defines;
}

// The folder name the program gives a store: its table prefix with its version, as the program
// reads the version back from the name.
function vq_future_folder_name($prefix, $version)
{
    $name = $prefix;
    if (!preg_match('/[0-9][._][0-9][._][0-9][._][0-9]_?$/', $prefix)) {
        $name .= '_' . $version;
    }
    $name = str_replace('.', '_', $name);
    $name = preg_replace('/_{2,}/', '_', $name);
    return trim($name, '_');
}

// The store's database, or null when it can't be reached.
function vq_store_database(array $defines)
{
    $error = '';
    $value = function ($name) use ($defines) {
        return isset($defines[$name]) ? (string) $defines[$name] : '';
    };
    return vq_db_connect($value('_DB_SERVER_'), $value('_DB_NAME_'), $value('_DB_USER_'),
        $value('_DB_PASSWD_'), $error);
}

// The first column of the first row of a prepared statement, null when there is none or on
// failure.
function vq_store_value($db, $sql, $types, array $values)
{
    $statement = $db->prepare($sql);
    if ($statement === false) {
        return null;
    }
    if ($types !== '') {
        $statement->bind_param($types, ...$values);
    }
    $value = null;
    if ($statement->execute()) {
        $statement->bind_result($value);
        if (!$statement->fetch()) {
            $value = null;
        }
    }
    $statement->close();
    return $value;
}

// The stores directly inside the web root that the program can take over, by folder name; each
// with what the import needs on the server ('defines', 'future'). Skipped: stores with the
// program's interface, versions the program does not carry, names it can't give, and stores
// with several shops or whose database can't be reached.
function vq_importable_stores(array $versions)
{
    $root = vq_web_root();
    $stores = array();
    $entries = @scandir($root);
    foreach ($entries === false ? array() : $entries as $name) {
        $folder = $root . '/' . $name;
        if ($name === '.' || $name === '..' || $name === basename(__DIR__)
            || !preg_match(VQ_STORE_NAME_PATTERN, $name) || is_link($folder) || !is_dir($folder)
            || file_exists($folder . '/vq') || !is_file($folder . '/' . VQ_SETTINGS_FILE)) {
            continue;
        }
        $defines = vq_read_defines($folder . '/' . VQ_SETTINGS_FILE);
        foreach (array('_DB_SERVER_', '_DB_NAME_', '_DB_USER_', '_DB_PASSWD_', '_DB_PREFIX_', '_PS_VERSION_') as $key) {
            if (!isset($defines[$key])) {
                continue 2;
            }
        }
        $prefix = $defines['_DB_PREFIX_'];
        if (!in_array($defines['_PS_VERSION_'], $versions, true)
            || !preg_match('/^[A-Za-z0-9_]{1,32}$/', $prefix)) {
            continue;
        }
        $future = vq_future_folder_name($prefix, $defines['_PS_VERSION_']);
        if (!preg_match('/^[A-Za-z0-9_]{1,64}$/', $future)
            || ($future !== $name && (file_exists($root . '/' . $future) || is_link($root . '/' . $future)))) {
            continue;
        }
        $db = vq_store_database($defines);
        if ($db === null) {
            continue;
        }
        $multistore = vq_store_value($db, 'SELECT value FROM `' . $prefix . 'configuration` WHERE name = ? LIMIT 1',
                                     's', array('PS_MULTISHOP_FEATURE_ACTIVE'));
        $db->close();
        if ((string) $multistore === '1') {
            continue;
        }
        $stores[$name] = array('defines' => $defines, 'future' => $future);
    }
    ksort($stores, SORT_STRING);
    return $stores;
}

function vq_requested_versions()
{
    $versions = array();
    foreach (explode(',', vq_request('presta_versions', '')) as $version) {
        $version = trim($version);
        if (preg_match('/^[0-9]+(\.[0-9]+){1,3}$/', $version)) {
            $versions[] = $version;
        }
    }
    return $versions;
}

function vq_step_discover_install()
{
    $shops = array();
    foreach (vq_importable_stores(vq_requested_versions()) as $name => $store) {
        $shops[$name] = array('_PS_VERSION_' => $store['defines']['_PS_VERSION_'], '_FILE_PATH_' => $name);
    }
    // An empty list must stay a JSON object.
    vq_reply(array('success' => true, 'shops' => (object) $shops));
}

// Points the store's addresses at its new folder: the last folder of each address that names
// the old one is replaced.
function vq_move_store_address(array $defines, $old, $new)
{
    $db = vq_store_database($defines);
    if ($db === null) {
        return false;
    }
    $table = '`' . $defines['_DB_PREFIX_'] . 'shop_url`';
    $done = false;
    $select = $db->prepare('SELECT id_shop_url, physical_uri FROM ' . $table . ' WHERE active = 1');
    if ($select !== false && $select->execute()) {
        $select->bind_result($id, $uri);
        $rows = array();
        while ($select->fetch()) {
            $rows[] = array($id, $uri);
        }
        $select->close();
        $done = true;
        foreach ($rows as $row) {
            $uri = preg_replace('#(^|/)' . preg_quote($old, '#') . '/?$#', '${1}' . $new . '/', $row[1], 1, $count);
            if ($count === 0) {
                continue;
            }
            $update = $db->prepare('UPDATE ' . $table . ' SET physical_uri = ? WHERE id_shop_url = ?');
            $done = $update !== false && $update->bind_param('si', $uri, $row[0]) && $update->execute() && $done;
            if ($update !== false) {
                $update->close();
            }
        }
    }
    $db->close();
    return $done;
}

function vq_step_import_shop()
{
    $name = vq_request('shop_name', '');
    $stores = vq_importable_stores(vq_requested_versions());
    if (!is_string($name) || !isset($stores[$name])) {
        vq_fail('The shop to import was not found.', VQ_MESSAGE_FAILED);
    }
    $store = $stores[$name];
    $future = $store['future'];
    if (!vq_move_store_address($store['defines'], $name, $future)) {
        vq_fail('The address of the shop can not be changed.', VQ_MESSAGE_FAILED);
    }
    $moves = array();
    if ($future !== $name) {
        $moves[$name] = array($future, 'Can not move the shop ' . $name . ' to ' . $future . '.');
    }
    vq_reply(array(
        'success' => true,
        'shop' => array('_PS_VERSION_' => $store['defines']['_PS_VERSION_'], '_FILE_PATH_' => $future),
        'moveFilePaths' => (object) $moves,
    ));
}
