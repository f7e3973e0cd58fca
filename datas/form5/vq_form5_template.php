<?php
// The post script of a designed form: it mails the posted text fields to the site's own address
// and answers in JSON. Nothing of the post chooses a recipient, a sender, a header or a file, and
// uploaded files are never read.
header('Content-Type: application/json; charset=utf-8');

function vqForm5Reply($success, $error)
{
    $reply = $success ? array('success' => true) : array('success' => false, 'error' => $error);
    echo json_encode($reply, JSON_INVALID_UTF8_SUBSTITUTE);
    exit;
}

// The first characters of a text: whole UTF-8 characters, or bytes when it is not UTF-8.
function vqForm5Cut($text, $length)
{
    if (preg_match('/^.{0,' . $length . '}/su', $text, $match))
        return $match[0];
    return substr($text, 0, $length);
}

if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
    http_response_code(405);
    header('Allow: POST');
    vqForm5Reply(false, 'Method not allowed');
}
$vqForm5Common = dirname(__FILE__) . '/vqCommonFunction.php';
if (!is_file($vqForm5Common))
    vqForm5Reply(false, 'Mail is not configured');
include_once($vqForm5Common);
if (!function_exists('vqSendMail'))
    vqForm5Reply(false, 'Mail is not configured');

$vqForm5Lines = array();
foreach ($_POST as $vqForm5Name => $vqForm5Value) {
    // A list (name[]) is no text field.
    $vqForm5Text = is_string($vqForm5Value) ? $vqForm5Value : '';
    $vqForm5Name = str_replace(array("\r", "\n"), ' ', vqForm5Cut((string)$vqForm5Name, 200));
    $vqForm5Lines[] = $vqForm5Name . ': ' . vqForm5Cut($vqForm5Text, 5000);
}
if (count($vqForm5Lines) == 0)
    vqForm5Reply(false, 'Nothing to send');
$vqForm5Sent = vqSendMail('', 'Form message', implode("\n", $vqForm5Lines));
vqForm5Reply($vqForm5Sent, $vqForm5Sent ? '' : (function_exists('vqGetError') ? vqGetError() : 'Mail not sent'));
