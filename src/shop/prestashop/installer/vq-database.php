<?php
// The store's database: the connection the program names, the tables of one prefix and their
// removal. Values from the request only ever reach the server as bound parameters or through
// the connection itself; table names are quoted as identifiers.

define('VQ_DB_SERVER_NOT_FOUND',
    'Database Server is not found. Please verify the login, password and server fields');
define('VQ_DB_NOT_FOUND', 'Connection to MySQL server succeeded, but database not found');
define('VQ_DB_PREFIX_USED',
    'At least one table with same prefix was already found, please change your prefix or drop your database');

// Connects to "host" or "host:port" and opens the database; null with the reason in $error.
function vq_db_connect($server, $name, $login, $password, &$error)
{
    $error = VQ_DB_SERVER_NOT_FOUND;
    if (!function_exists('mysqli_init')
        || !preg_match('/^([A-Za-z0-9.\-]{1,253})(:([0-9]{1,5}))?$/', $server, $match)) {
        return null;
    }
    $port = isset($match[3]) ? (int) $match[3] : 3306;
    mysqli_report(MYSQLI_REPORT_OFF);
    $db = mysqli_init();
    if ($db === false || !$db->options(MYSQLI_OPT_CONNECT_TIMEOUT, 5)
        || !@$db->real_connect($match[1], $login, $password, null, $port)) {
        return null;
    }
    if ($name === '' || !@$db->select_db($name) || !$db->set_charset('utf8mb4')) {
        $db->close();
        $error = VQ_DB_NOT_FOUND;
        return null;
    }
    return $db;
}

// The connection the request names; ends the request when there is none.
function vq_db_request_connection()
{
    $error = '';
    $db = vq_db_connect(vq_request('dbServer', ''), vq_request('dbName', ''),
        vq_request('dbLogin', ''), vq_request('dbPassword', ''), $error);
    if ($db === null) {
        vq_fail($error, VQ_MESSAGE_FAILED);
    }
    return $db;
}

// The prefix the request names; ends the request when it is not one.
function vq_db_request_prefix()
{
    $prefix = vq_request('dbPrefix', '');
    if (!preg_match(VQ_PREFIX_PATTERN, $prefix)) {
        vq_fail('Invalid parameter: dbPrefix', VQ_MESSAGE_BAD_PARAMETER);
    }
    return $prefix;
}

// The tables of the open database whose names begin with the prefix, taken literally; null when
// the server could not list them.
function vq_db_prefix_tables($db, $prefix)
{
    $like = str_replace(array('\\', '_', '%'), array('\\\\', '\\_', '\\%'), $prefix) . '%';
    $statement = $db->prepare('SELECT TABLE_NAME FROM information_schema.TABLES'
        . ' WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME LIKE ?');
    if ($statement === false || !$statement->bind_param('s', $like) || !$statement->execute()) {
        return null;
    }
    $table = null;
    $tables = array();
    $statement->bind_result($table);
    while ($statement->fetch()) {
        if (strncmp($table, $prefix, strlen($prefix)) === 0) {
            $tables[] = $table;
        }
    }
    $statement->close();
    return $tables;
}

// Drops every table of the prefix; false when one stays.
function vq_db_drop_prefix($db, $prefix)
{
    $tables = vq_db_prefix_tables($db, $prefix);
    if ($tables === null) {
        return false;
    }
    if (empty($tables)) {
        return true;
    }
    $quoted = array();
    foreach ($tables as $table) {
        $quoted[] = '`' . str_replace('`', '``', $table) . '`';
    }
    // The store's tables refer to each other; the whole set goes at once.
    return $db->query('SET FOREIGN_KEY_CHECKS = 0') === true
        && $db->query('DROP TABLE IF EXISTS ' . implode(', ', $quoted)) === true
        && vq_db_prefix_tables($db, $prefix) === array();
}

// A new store needs its prefix free; a forced reinstallation frees it first.
function vq_db_prepare_install()
{
    $prefix = vq_db_request_prefix();
    $db = vq_db_request_connection();
    $tables = vq_db_prefix_tables($db, $prefix);
    if ($tables === null) {
        vq_fail(VQ_DB_SERVER_NOT_FOUND, VQ_MESSAGE_FAILED);
    }
    if (!empty($tables) && !vq_flag('dbClear')) {
        vq_fail(VQ_DB_PREFIX_USED, VQ_MESSAGE_FAILED);
    }
    if (!empty($tables) && !vq_db_drop_prefix($db, $prefix)) {
        vq_fail('Can not drop the tables of the prefix.', VQ_MESSAGE_FAILED);
    }
    $db->close();
}

// The database settings an installed store keeps in its settings file, read as text: the file is
// the store's, not ours to run.
function vq_db_store_settings($shopFolder)
{
    $file = vq_root_path($shopFolder . '/' . VQ_SETTINGS_FILE);
    if (!is_file($file) || is_link($file)) {
        return array();
    }
    $names = array('_DB_SERVER_', '_DB_NAME_', '_DB_USER_', '_DB_PASSWD_', '_DB_PREFIX_');
    return array_intersect_key(vq_read_defines($file), array_flip($names));
}

// Drops the tables of an installed store, as its settings name them. A store whose settings name
// no database (its web installer never ran) has none.
function vq_db_remove_store($shopFolder)
{
    $settings = vq_db_store_settings($shopFolder);
    if (!isset($settings['_DB_SERVER_'], $settings['_DB_NAME_'], $settings['_DB_PREFIX_'])) {
        return;
    }
    if (!preg_match(VQ_PREFIX_PATTERN, $settings['_DB_PREFIX_'])) {
        vq_fail('The shop names an invalid table prefix.', VQ_MESSAGE_FAILED);
    }
    $error = '';
    $db = vq_db_connect($settings['_DB_SERVER_'], $settings['_DB_NAME_'],
        isset($settings['_DB_USER_']) ? $settings['_DB_USER_'] : '',
        isset($settings['_DB_PASSWD_']) ? $settings['_DB_PASSWD_'] : '', $error);
    if ($db === null) {
        vq_fail($error, VQ_MESSAGE_FAILED);
    }
    if (!vq_db_drop_prefix($db, $settings['_DB_PREFIX_'])) {
        vq_fail('Can not drop the tables of the shop.', VQ_MESSAGE_FAILED);
    }
    $db->close();
}

// Undoes a stopped installation's database: the tables of the prefix it named, nothing else.
function vq_db_rollback()
{
    $prefix = vq_db_request_prefix();
    $db = vq_db_request_connection();
    if (!vq_db_drop_prefix($db, $prefix)) {
        vq_fail('Can not drop the tables of the prefix.', VQ_MESSAGE_FAILED);
    }
    $db->close();
}
