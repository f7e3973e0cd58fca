<?php
// The store's database, reached with the store's own settings: prepared statements only, the
// table prefix checked before it enters a table name, a short connection time-out.

class VqStore
{
    private static $db = null;
    private static $prefix = '';

    public static function root()
    {
        return dirname(__DIR__);
    }

    // The store's settings file defines its database access and version.
    public static function loadSettings()
    {
        $settings = self::root() . '/config/settings.inc.php';
        if (!defined('_DB_SERVER_') && is_file($settings)) {
            include_once $settings;
        }
        return defined('_DB_SERVER_') && defined('_DB_NAME_') && defined('_DB_USER_')
               && defined('_DB_PASSWD_') && defined('_DB_PREFIX_');
    }

    public static function version()
    {
        self::loadSettings();
        return defined('_PS_VERSION_') ? (string) _PS_VERSION_ : '';
    }

    public static function connect()
    {
        if (self::$db !== null) {
            return self::$db;
        }
        if (!self::loadSettings() || !preg_match('/^[A-Za-z0-9_]{0,32}$/', _DB_PREFIX_)) {
            VqReply::failure('The store settings can not be read.', VqReply::STORE_ERROR);
        }
        mysqli_report(MYSQLI_REPORT_OFF);
        $host = _DB_SERVER_;
        $port = null;
        if (preg_match('/^(.+):([0-9]{1,5})$/', $host, $match)) {
            $host = $match[1];
            $port = (int) $match[2];
        }
        $db = mysqli_init();
        $db->options(MYSQLI_OPT_CONNECT_TIMEOUT, 5);
        if (!@$db->real_connect($host, _DB_USER_, _DB_PASSWD_, _DB_NAME_, $port)) {
            VqReply::failure('The store database is not reachable.', VqReply::STORE_ERROR);
        }
        $db->set_charset('utf8');
        self::$db = $db;
        self::$prefix = _DB_PREFIX_;
        return $db;
    }

    public static function table($name)
    {
        self::connect();
        return '`' . self::$prefix . $name . '`';
    }

    // The rows of a prepared statement; "{name}" in the text stands for a table.
    public static function rows($sql, $types = '', array $values = array())
    {
        $db = self::connect();
        $sql = preg_replace_callback('/\{([a-z_]+)\}/', function ($match) {
            return VqStore::table($match[1]);
        }, $sql);
        $statement = $db->prepare($sql);
        if ($statement === false) {
            VqReply::failure('The store database can not answer.', VqReply::STORE_ERROR);
        }
        if ($types !== '') {
            $statement->bind_param($types, ...$values);
        }
        if (!$statement->execute()) {
            VqReply::failure('The store database can not answer.', VqReply::STORE_ERROR);
        }
        if ($statement->field_count === 0) {
            $statement->close();
            return array();
        }
        // The server may still fail while it makes the rows (a temporary table it cannot write):
        // that is a failure, not an answer without rows.
        $result = $statement->get_result();
        if ($result === false) {
            VqReply::failure('The store database can not answer.', VqReply::STORE_ERROR);
        }
        $rows = $result->fetch_all(MYSQLI_ASSOC);
        $statement->close();
        return $rows;
    }

    public static function configuration($name, $default = '')
    {
        $rows = self::rows('SELECT value FROM {configuration} WHERE name = ? LIMIT 1', 's', array($name));
        return empty($rows) ? $default : (string) $rows[0]['value'];
    }

    // The language of the request, else the store's default.
    public static function languageId($iso)
    {
        if ($iso !== null) {
            $rows = self::rows('SELECT id_lang FROM {lang} WHERE iso_code = ? AND active = 1 LIMIT 1',
                               's', array($iso));
            if (!empty($rows)) {
                return (int) $rows[0]['id_lang'];
            }
        }
        return (int) self::configuration('PS_LANG_DEFAULT', '1');
    }

    // Search text for LIKE, its wildcards taken literally.
    public static function likePattern($text)
    {
        return '%' . addcslashes($text, '%_\\') . '%';
    }

    // The store's address, as the browser reached this interface.
    public static function baseUrl()
    {
        $https = !empty($_SERVER['HTTPS']) && strtolower($_SERVER['HTTPS']) !== 'off';
        $host = isset($_SERVER['HTTP_HOST']) && preg_match('/^[A-Za-z0-9.\-:\[\]]+$/', $_SERVER['HTTP_HOST'])
                ? $_SERVER['HTTP_HOST'] : 'localhost';
        $path = dirname(dirname(isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : '/vq/index.php'));
        $path = rtrim(str_replace('\\', '/', $path), '/');
        return ($https ? 'https://' : 'http://') . $host . $path;
    }

    // The address of a product's picture in the store's image folders.
    public static function imageUrl($idImage)
    {
        if (!$idImage) {
            return '';
        }
        $folder = implode('/', str_split((string) (int) $idImage));
        return self::baseUrl() . '/img/p/' . $folder . '/' . (int) $idImage . '-home_default.jpg';
    }
}
