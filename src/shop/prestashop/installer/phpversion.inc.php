<?php
// The oldest PHP the installer scripts run on: they compare secrets with hash_equals().
define('VQ_REQUIRED_PHP_VERSION', '7.1.0');

function vq_php_version_ok()
{
    return version_compare(PHP_VERSION, VQ_REQUIRED_PHP_VERSION, '>=');
}
