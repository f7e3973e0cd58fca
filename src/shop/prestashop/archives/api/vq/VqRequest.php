<?php
// Request values, checked before use. Anything that proves the caller's right (exp) is read from
// the POST body only.

class VqRequest
{
    const MAX_LIST = 100;

    public static function text($key)
    {
        return isset($_GET[$key]) && is_string($_GET[$key]) ? $_GET[$key]
               : (isset($_POST[$key]) && is_string($_POST[$key]) ? $_POST[$key] : '');
    }

    public static function posted($key)
    {
        return isset($_POST[$key]) && is_string($_POST[$key]) ? $_POST[$key] : '';
    }

    // Two lower-case letters, else null (the store's default language).
    public static function language()
    {
        $lang = self::text('lang');
        return preg_match('/^[a-z]{2}$/', $lang) ? $lang : null;
    }

    // An integer between the bounds, else the failure answer.
    public static function integer($key, $min, $max)
    {
        $value = self::text($key);
        if (!preg_match('/^[0-9]{1,9}$/', $value) || (int) $value < $min || (int) $value > $max) {
            VqReply::failure('Invalid parameter: ' . $key, VqReply::BAD_PARAMETER);
        }
        return (int) $value;
    }

    // "12,7" into 1 to 100 positive ids, else null.
    public static function idList($text)
    {
        if (!preg_match('/^[0-9]{1,9}(,[0-9]{1,9}){0,' . (self::MAX_LIST - 1) . '}$/', $text)) {
            return null;
        }
        $ids = array_values(array_unique(array_map('intval', explode(',', $text))));
        return in_array(0, $ids, true) ? null : $ids;
    }

    // The caller knows the interface's security token: exp, posted, is the MD5 digest of it.
    public static function checkSecurityDigest()
    {
        $vqSecurityToken = null;
        $file = __DIR__ . '/vq-security-token.php';
        if (is_file($file) && !is_link($file)) {
            include $file;
        }
        $exp = self::posted('exp');
        if ($_SERVER['REQUEST_METHOD'] !== 'POST' || !is_string($vqSecurityToken)
            || $vqSecurityToken === '' || !preg_match('/^[0-9a-f]{32}$/', $exp)
            || !hash_equals(md5($vqSecurityToken), $exp)) {
            VqReply::failure('Wrong security token', VqReply::WRONG_TOKEN);
        }
    }
}
