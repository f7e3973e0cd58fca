<?php
// The last error of the site's PHP functions, for the scripts that report it to the visitor.

// Records message as the last error; an empty message clears it.
function vqSetError($message)
{
    $GLOBALS['vqLastErrorMessage'] = is_string($message) ? $message : '';
}

// The last error recorded, or an empty text.
function vqGetError()
{
    return isset($GLOBALS['vqLastErrorMessage']) ? $GLOBALS['vqLastErrorMessage'] : '';
}
?>
