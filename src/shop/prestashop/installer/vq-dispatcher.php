<?php
// Runs the service a request names.

function vq_dispatch($service)
{
    switch ($service) {
    case 'execute_autotests':
        vq_reply(vq_execute_autotests());
    case 'chmod':
        vq_service_chmod();
    case 'mkdir':
        vq_service_mkdir();
    case 'mv':
        vq_service_mv();
    case 'rm':
        vq_service_rm();
    case 'uncompress_prestashop_step1':
        vq_step_uncompress1();
    case 'uncompress_prestashop_step2':
        vq_step_uncompress2();
    case 'uncompress_prestashop_step3':
        vq_step_uncompress3();
    case 'execute_install':
        vq_step_execute_install();
    case 'install_extensions_step1':
        vq_step_extensions1();
    case 'install_extensions_step2':
        vq_step_extensions2();
    case 'install_extensions_step3':
        vq_step_extensions3();
    case 'execute_clean_step1':
        vq_step_clean1();
    case 'execute_clean_step2':
        vq_step_clean2();
    case 'execute_clean_step3':
        vq_step_clean3();
    case 'uninstall':
        vq_step_uninstall();
    case 'discover_install':
        vq_step_discover_install();
    case 'import_shop':
        vq_step_import_shop();
    default:
        vq_fail('Unknown service', VQ_MESSAGE_UNKNOWN_SERVICE);
    }
}

// Reads a script-relative path parameter, or answers the failure and ends.
function vq_path_parameter($key, $mustExist)
{
    $error = '';
    $path = vq_resolve_path(vq_request($key, ''), $mustExist, $error);
    if ($path === null) {
        vq_fail($error, VQ_MESSAGE_BAD_PARAMETER);
    }
    return $path;
}

function vq_int_parameter($key)
{
    $value = vq_request($key, '');
    if (!preg_match('/^-?[0-9]{1,10}$/', $value)) {
        vq_fail('Invalid parameter: ' . $key, VQ_MESSAGE_BAD_PARAMETER);
    }
    return (int) $value;
}

function vq_service_chmod()
{
    $path = vq_path_parameter('chmod-sourceFilePath', true);
    $permissions = vq_int_parameter('chmod-permissions');
    $ioMode = vq_int_parameter('chmod-iomode');
    if (!vq_change_mode($path, $permissions, $ioMode)) {
        vq_fail('Can not change the permissions.', VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true));
}

function vq_service_mkdir()
{
    $path = vq_path_parameter('mkdir-targetFilePath', false);
    $permissions = vq_int_parameter('mkdir-permissions');
    if (!vq_make_folder($path, $permissions)) {
        vq_fail('Can not create the folder.', VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true));
}

function vq_service_mv()
{
    $source = vq_path_parameter('mv-sourceFilePath', true);
    $target = vq_path_parameter('mv-targetFilePath', false);
    if (file_exists($target) || is_link($target) || !@rename($source, $target)) {
        vq_fail('Can not move the file.', VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true));
}

function vq_service_rm()
{
    $path = vq_path_parameter('rm-sourceFilePath', false);
    $ioMode = vq_int_parameter('rm-iomode');
    // A path already gone is what the caller asks for.
    if ((file_exists($path) || is_link($path)) && !vq_remove($path, $ioMode)) {
        vq_fail('Can not delete the file.', VQ_MESSAGE_FAILED);
    }
    vq_reply(array('success' => true));
}
