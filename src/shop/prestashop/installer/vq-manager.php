<?php
// What the installer scripts share: where things lie, folder and file permissions of the
// permission modes, versions read from folder and file names, and the archives the program
// uploaded beside the scripts.

class VqManager
{
    // The folder and file permissions of a "permissions_mode"; null where the server's own
    // defaults stay.
    public static function permissions($mode)
    {
        switch ((int) $mode) {
        case 1:
            return array(02755, 0644);
        case 2:
            return array(02775, 0664);
        case 4:
            return array(02777, 0666);
        default:
            return array(null, null);
        }
    }

    // The version that ends a name ("vq_ps_1_5_2_0_", "prestashop1.5.2.0"), or null.
    public static function extractVersion($name)
    {
        if (preg_match('/([0-9]_[0-9]_[0-9]_[0-9])_?$/', $name, $match)) {
            return str_replace('_', '.', $match[1]);
        }
        if (preg_match('/([0-9]\.[0-9]\.[0-9]\.[0-9])_?$/', $name, $match)) {
            return $match[1];
        }
        return null;
    }

    public static function scriptsFolder()
    {
        return __DIR__;
    }

    // The archives beside the scripts whose names match the pattern ("prestashop_*.zip",
    // "vq-api-*.zip"), by name.
    public static function archives($pattern)
    {
        $found = array();
        foreach (glob(__DIR__ . '/' . $pattern, GLOB_NOSORT) ?: array() as $path) {
            if (is_file($path) && !is_link($path)) {
                $found[] = $path;
            }
        }
        sort($found, SORT_STRING);
        return $found;
    }

    // The archive of the test of unpacking.
    public static function zipTestArchive()
    {
        return __DIR__ . '/zip-test.zip';
    }
}
