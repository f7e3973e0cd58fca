<?php
// The address of the site the store belongs to, for the store's pages to lead back to it. The
// program publishes it into vq/.config.php; ".." (the folder above the store) without it.
function vqProjectUri()
{
    $project_uri = null;
    $config = dirname(__DIR__) . '/vq/.config.php';
    if (is_file($config)) {
        include $config;
    }
    return is_string($project_uri) && $project_uri !== '' ? $project_uri : '..';
}
