<?php
// The post script of a designed form: it mails the fields the form declares to the site's own
// address and answers in JSON. Nothing of the post chooses a recipient, a sender, a header or a
// file, and uploaded files are never read. The site's shared rule decides which posts it takes
// (a page of the site, the form's fields within their lengths, a limited number an hour from one
// connection); each refusal answers its status and its reason in the visitor's language.
header('Content-Type: application/json; charset=utf-8');

// The fields of the form (posted name => characters it may hold) and the language of its
// refusals when the page names none the site has, written with the form.
$vqForm5Fields = array(/*$$VQ_FORM5_FIELDS*/);
$vqForm5Language = '$$VQ_FORM5_LANGUAGE';

function vqForm5Reply($success, $error)
{
    $reply = $success ? array('success' => true) : array('success' => false, 'error' => $error);
    echo json_encode($reply, JSON_INVALID_UTF8_SUBSTITUTE);
    exit;
}

function vqForm5Refuse($status, $message)
{
    global $vqForm5Messages;
    http_response_code($status);
    vqForm5Reply(false, function_exists('vq_message') ? vq_message($vqForm5Messages, $message) : $message);
}

$vqForm5Messages = array();
if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
    header('Allow: POST');
    vqForm5Refuse(405, 'Method not allowed');
}
@include_once(__DIR__ . '/vqCommonFunction.php');
@include_once(__DIR__ . '/vqErrorFunction.php');
@include_once(__DIR__ . '/vqStaticFunction.php');
if (!function_exists('vqSendMail') || !function_exists('vq_form_post_refusal'))
    vqForm5Refuse(503, 'The site cannot send messages at the moment. Please try again later.');
$vqForm5Messages = vq_form_messages($vqForm5Language);
$vqForm5Refusal = vq_form_post_refusal($vqForm5Fields);
if ($vqForm5Refusal !== null)
    vqForm5Refuse($vqForm5Refusal[0], $vqForm5Refusal[1]);

// Each value stands after its field's name, its further lines indented, so that no line of it
// passes for a header.
$vqForm5Lines = array();
foreach ($vqForm5Fields as $vqForm5Name => $vqForm5Max) {
    if (isset($_POST[$vqForm5Name]) && $_POST[$vqForm5Name] !== '')
        $vqForm5Lines[] = vq_mail_text($vqForm5Name) . ': ' . vq_mail_text($_POST[$vqForm5Name], true);
}
if (count($vqForm5Lines) == 0)
    vqForm5Refuse(400, VQ_FORM_REFUSED_EMPTY);
$vqForm5Claim = vq_claim_post(VQ_FORM_POSTS_STORE);
if ($vqForm5Claim === 'limit')
    vqForm5Refuse(429, VQ_FORM_REFUSED_LIMIT);
if ($vqForm5Claim !== 'mail')
    vqForm5Refuse(503, VQ_FORM_REFUSED_UNAVAILABLE);
if (!vqSendMail('', 'Form message', implode("\n", $vqForm5Lines))) {
    vq_release_post(VQ_FORM_POSTS_STORE);
    vqForm5Refuse(503, VQ_FORM_REFUSED_UNAVAILABLE);
}
vqForm5Reply(true, '');
