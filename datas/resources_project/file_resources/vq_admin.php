<?php
// The site's administration pages. The program opens
// vq_admin.php?page=<name>&token=<md5 of $vqSpecialIdentifier>; a right token signs the browser
// in (a server-side session) and is sent away at once with a redirect. Signed in, the page's
// handler "vq-admin/<name>.php" answers; a page without handler is "not found". Changes are made
// by POST only, each carrying the session's form token.

header('X-Frame-Options: DENY');
header('Cache-Control: no-store');
header('Referrer-Policy: no-referrer');
ini_set('display_errors', '0');

// Ends the request with a status and a short text.
function vqAdminStop($status, $text)
{
    http_response_code($status);
    header('Content-Type: text/plain; charset=utf-8');
    echo $text, "\n";
    exit;
}

// A text stored or typed by someone, made safe inside HTML.
function vqAdminEscape($text)
{
    return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
}

// A query parameter that names something: letters, digits, "_" and "-", at most 64; absent is
// empty; anything else ends the request.
function vqAdminName($key)
{
    if (!isset($_GET[$key])) {
        return '';
    }
    $value = $_GET[$key];
    if (!is_string($value) || !preg_match('/^[A-Za-z0-9_-]{0,64}$/D', $value)) {
        vqAdminStop(400, 'Bad request');
    }
    return $value;
}

// The form token of the signed-in session, for the forms of the handlers.
function vqAdminFormToken()
{
    return $_SESSION['vq_admin_form_token'];
}

// The page's address without the access token.
function vqAdminAddress($page, $listId)
{
    $address = basename($_SERVER['SCRIPT_NAME']) . '?page=' . rawurlencode($page);
    if ($listId !== '') {
        $address .= '&list_id=' . rawurlencode($listId);
    }
    return $address;
}

// The site's global values: the published name first, then the name of the generated folder.
$vqAdminGlobalFile = null;
foreach (array('.htVqGlobalFunction.php', '_.htVqGlobalFunction.php') as $vqAdminName) {
    if (is_file(__DIR__ . '/' . $vqAdminName)) {
        $vqAdminGlobalFile = __DIR__ . '/' . $vqAdminName;
        break;
    }
}
try {
    $vqAdminLoaded = $vqAdminGlobalFile !== null && (include $vqAdminGlobalFile);
} catch (Throwable $error) {
    $vqAdminLoaded = false;
}
// Without an identifier the token would be the digest of an empty text, which anyone knows.
if (!$vqAdminLoaded || !isset($vqSpecialIdentifier) || !is_string($vqSpecialIdentifier)
    || $vqSpecialIdentifier === '') {
    vqAdminStop(403, 'Forbidden');
}
$vqAdminKey = md5($vqSpecialIdentifier);

$vqAdminPage = vqAdminName('page');
$vqAdminListId = vqAdminName('list_id');

$vqAdminDirectory = rtrim(str_replace('\\', '/', dirname($_SERVER['SCRIPT_NAME'])), '/') . '/';
$vqAdminHttps = !empty($_SERVER['HTTPS']) && strtolower((string)$_SERVER['HTTPS']) !== 'off';
ini_set('session.use_strict_mode', '1');
ini_set('session.use_only_cookies', '1');
ini_set('session.use_trans_sid', '0');
// The headers above already keep every answer out of caches.
session_cache_limiter('');
session_name('vq_admin_' . substr(md5(__DIR__), 0, 12));
session_set_cookie_params(array(
    'lifetime' => 0,
    'path' => $vqAdminDirectory,
    'secure' => $vqAdminHttps,
    'httponly' => true,
    'samesite' => 'Strict',
));

if (isset($_GET['token'])) {
    $vqAdminToken = $_GET['token'];
    if (!is_string($vqAdminToken) || !preg_match('/^[0-9a-f]{32}$/D', $vqAdminToken)
        || !hash_equals($vqAdminKey, $vqAdminToken)) {
        vqAdminStop(403, 'Forbidden');
    }
    session_start();
    session_regenerate_id(true);
    $_SESSION = array(
        'vq_admin_key' => $vqAdminKey,
        'vq_admin_form_token' => bin2hex(random_bytes(32)),
    );
    // The token leaves the address at once: it stays neither in the history nor in a Referer.
    http_response_code(303);
    header('Location: ' . vqAdminAddress($vqAdminPage, $vqAdminListId));
    exit;
}

// Signed in: a session made with the token of the identifier the site has now.
if (!isset($_COOKIE[session_name()]) || !is_string($_COOKIE[session_name()])) {
    vqAdminStop(403, 'Forbidden');
}
session_start();
if (!isset($_SESSION['vq_admin_key'], $_SESSION['vq_admin_form_token'])
    || !is_string($_SESSION['vq_admin_key'])
    || !hash_equals($vqAdminKey, $_SESSION['vq_admin_key'])) {
    vqAdminStop(403, 'Forbidden');
}

$vqAdminMethod = isset($_SERVER['REQUEST_METHOD']) ? $_SERVER['REQUEST_METHOD'] : 'GET';
if ($vqAdminMethod === 'POST') {
    if (!isset($_POST['form_token']) || !is_string($_POST['form_token'])
        || !hash_equals(vqAdminFormToken(), $_POST['form_token'])) {
        vqAdminStop(403, 'Forbidden');
    }
} elseif ($vqAdminMethod !== 'GET' && $vqAdminMethod !== 'HEAD') {
    header('Allow: GET, HEAD, POST');
    vqAdminStop(405, 'Method not allowed');
}

if ($vqAdminPage === '') {
    if ($vqAdminMethod === 'POST' && isset($_POST['action']) && $_POST['action'] === 'sign_out') {
        $_SESSION = array();
        session_destroy();
        setcookie(session_name(), '', array(
            'expires' => 1,
            'path' => $vqAdminDirectory,
            'secure' => $vqAdminHttps,
            'httponly' => true,
            'samesite' => 'Strict',
        ));
        vqAdminStop(200, 'Signed out');
    }
    header('Content-Type: text/html; charset=utf-8');
    echo '<!DOCTYPE html>', "\n", '<html><head><meta charset="utf-8">',
        '<title>Site administration</title></head><body>', "\n",
        '<h1>Site administration</h1>', "\n",
        '<form method="post" action="', vqAdminEscape(vqAdminAddress('', '')), '">',
        '<input type="hidden" name="form_token" value="', vqAdminEscape(vqAdminFormToken()), '">',
        '<input type="hidden" name="action" value="sign_out">',
        '<button type="submit">Sign out</button></form>', "\n",
        '</body></html>', "\n";
    exit;
}

// Each page has its own handler; until it exists the page is not found.
$vqAdminHandler = __DIR__ . '/vq-admin/' . $vqAdminPage . '.php';
if (!is_file($vqAdminHandler)) {
    vqAdminStop(404, 'Not found');
}
include $vqAdminHandler;
