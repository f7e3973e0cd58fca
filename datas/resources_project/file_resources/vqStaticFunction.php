<?php
// Functions that the generated PHP scripts of the site call.

// The text of the posted field name, or an empty text when it was not posted as one text.
function vqRetrievePostParameter($name)
{
    if (!isset($_POST[$name]) || !is_string($_POST[$name])) {
        return '';
    }
    return $_POST[$name];
}

// One header line "name:value" and its CR LF for PHP's mail(), or an empty text when the name
// or the value is empty. Line breaks are taken out of both, so no text can add a header of its
// own; the visitor's address goes only into Reply-To, and only when it is one valid address.
function vqAddToMailHeader($name, $value, $reply_to = '')
{
    $name = str_replace(array("\r", "\n"), '', (string)$name);
    $value = str_replace(array("\r", "\n"), '', (string)$value);
    if (strcasecmp($name, 'Reply-To') == 0 && is_string($reply_to)
        && strpbrk($reply_to, "\r\n") === false
        && filter_var($reply_to, FILTER_VALIDATE_EMAIL) !== false) {
        $value = $reply_to;
    }
    if (strlen($name) == 0 || strlen($value) == 0) {
        return '';
    }
    return $name . ':' . $value . "\r\n";
}

// What the site's scripts that mail a visitor's post share: where the post comes from, how often
// one connection may post, the visitor's language and how a posted text stands in a mail.

// Whether the request comes from a page of this site: its Origin header, or without one its
// Referer, names the host the request was sent to.
function vq_same_site()
{
    $host = isset($_SERVER['HTTP_HOST']) ? strtolower($_SERVER['HTTP_HOST']) : '';
    $source = isset($_SERVER['HTTP_ORIGIN']) ? $_SERVER['HTTP_ORIGIN']
                                             : (isset($_SERVER['HTTP_REFERER']) ? $_SERVER['HTTP_REFERER'] : '');
    $parts = parse_url($source);
    if ($host === '' || !is_array($parts) || !isset($parts['host']))
        return false;
    $origin = strtolower($parts['host']) . (isset($parts['port']) ? ':' . $parts['port'] : '');
    return $origin === $host;
}

// The rows ["key","text"], of one of the site's scripts, each string read as JSON.
function vq_script_rows($path)
{
    $rows = array();
    $text = @file_get_contents($path);
    if ($text === false)
        return $rows;
    $string = '"((?:[^"\\\\]|\\\\.)*)"';
    if (preg_match_all('/^\[' . $string . ',' . $string . '\],\r?$/m', $text, $found, PREG_SET_ORDER)) {
        foreach ($found as $row) {
            $key = json_decode('"' . $row[1] . '"');
            $value = json_decode('"' . $row[2] . '"');
            if (is_string($key) && is_string($value))
                $rows[$key] = $value;
        }
    }
    return $rows;
}

// The messages of a language of the site; false when the site has none in that language.
function vq_language_messages($language)
{
    if (!is_string($language) || !preg_match('/^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$/D', $language)
        || !is_file(__DIR__ . '/vq_common_messages_' . $language . '.js'))
        return false;
    return vq_script_rows(__DIR__ . '/vq_common_messages_' . $language . '.js');
}

// The text of a message key in the messages of a language, or the key itself.
function vq_message($messages, $key)
{
    return (is_array($messages) && isset($messages[$key]) && $messages[$key] !== '') ? $messages[$key] : $key;
}

// A posted text as it stands in a mail: any line break or other control character becomes a
// blank, so that it cannot start a line of its own; the lines of a text that keeps them are
// indented below its first.
function vq_mail_text($value, $multiline = false)
{
    $lines = preg_split('/\r\n|[\n\r\x{85}\x{2028}\x{2029}]/u', (string)$value);
    if ($lines === false)
        $lines = preg_split('/\r\n|[\n\r]/', (string)$value);
    $lines = preg_replace('/[\x00-\x1F\x7F\x{80}-\x{9F}\x{2028}\x{2029}]/u', ' ', $lines);
    return implode($multiline ? "\n  " : ' ', $lines);
}

// What this site has mailed is kept on the server, in its private folder, so that no cookie
// decides it. One connection (client) has at most VQ_CLIENT_POSTS_PER_HOUR posts mailed an
// hour by each kind of script; the latest VQ_CLIENTS clients are remembered.
const VQ_CLIENTS = 2000;
const VQ_CLIENT_POSTS_PER_HOUR = 10;
// A store's first line ends any request for the file itself, so that even a server that
// ignores the folder's access rules serves none of it.
const VQ_STORE_HEAD = "<?php exit; ?>\n";

// The site's private folder, made on first use and closed to the web.
function vq_private_folder()
{
    $folder = __DIR__ . '/vq_private';
    if (!is_dir($folder) && !@mkdir($folder, 0700))
        return null;
    if (!is_file($folder . '/.htaccess'))
        @file_put_contents($folder . '/.htaccess', "<IfModule mod_authz_core.c>\nRequire all denied\n</IfModule>\n"
                                                   . "<IfModule !mod_authz_core.c>\nDeny from all\n</IfModule>\n");
    if (!is_file($folder . '/index.html'))
        @file_put_contents($folder . '/index.html', '');
    return $folder;
}

// Runs $change on the store of that name (an array) under the store's lock and writes it back
// when it answers true; "unavailable" when the store cannot be used, else $answer as $change
// set it.
function vq_update_store($name, $change)
{
    $folder = vq_private_folder();
    $file = $folder === null ? false : @fopen($folder . '/' . $name, 'c+');
    if ($file === false)
        return 'unavailable';
    if (!flock($file, LOCK_EX)) {
        fclose($file);
        return 'unavailable';
    }
    $store = json_decode((string)substr((string)stream_get_contents($file), strlen(VQ_STORE_HEAD)), true);
    if (!is_array($store))
        $store = array();
    $answer = null;
    if ($change($store, $answer)) {
        $text = VQ_STORE_HEAD . json_encode($store);
        $written = ftruncate($file, 0) && rewind($file) && fwrite($file, $text) === strlen($text)
                   && fflush($file);
        if (!$written)
            $answer = 'unavailable';
    }
    flock($file, LOCK_UN);
    fclose($file);
    return $answer;
}

function vq_client_key()
{
    return hash('sha256', isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '');
}

// Counts a post of this client in $clients (client => times of its posts in the last hour);
// false, and nothing counted, when it has posted VQ_CLIENT_POSTS_PER_HOUR times already.
function vq_client_takes_post(&$clients)
{
    $now = time();
    foreach ($clients as $key => $times) {
        $recent = array();
        foreach (is_array($times) ? $times : array() as $time) {
            if (is_int($time) && $time > $now - 3600)
                $recent[] = $time;
        }
        if (count($recent))
            $clients[$key] = $recent;
        else
            unset($clients[$key]);
    }
    $client = vq_client_key();
    $times = isset($clients[$client]) ? $clients[$client] : array();
    if (count($times) >= VQ_CLIENT_POSTS_PER_HOUR)
        return false;
    unset($clients[$client]);
    $times[] = $now;
    $clients[$client] = $times;
    $clients = array_slice($clients, -VQ_CLIENTS, null, true);
    return true;
}

// Forgets the last post counted for this client, whose mail could not be sent.
function vq_client_gives_back_post(&$clients)
{
    $client = vq_client_key();
    if (isset($clients[$client]) && is_array($clients[$client]) && count($clients[$client]))
        array_pop($clients[$client]);
}

// Whether a post of this client may be mailed now, by the scripts that keep their clients in the
// store of that name: "mail" (it is counted), "limit" (the client posted too often this hour) or
// "unavailable" (the store cannot be used).
function vq_claim_post($store)
{
    return vq_update_store($store, function (&$data, &$answer) {
        $clients = isset($data['clients']) && is_array($data['clients']) ? $data['clients'] : array();
        if (!vq_client_takes_post($clients)) {
            $answer = 'limit';
            return false;
        }
        $data['clients'] = $clients;
        $answer = 'mail';
        return true;
    });
}

// Forgets the post last claimed, whose mail could not be sent.
function vq_release_post($store)
{
    vq_update_store($store, function (&$data, &$answer) {
        if (!isset($data['clients']) || !is_array($data['clients']))
            return false;
        vq_client_gives_back_post($data['clients']);
        return true;
    });
}

// What a contact form's script tells a visitor it refuses: message keys of the site's messages.
const VQ_FORM_REFUSED_ORIGIN = 'This form only sends messages written on this site\'s pages. Open the form\'s page, and send your message again.';
const VQ_FORM_REFUSED_DATA = 'The form sent data this site cannot read. Reload the form\'s page, and send your message again.';
const VQ_FORM_REFUSED_LENGTH = 'Your message is longer than this form accepts. Shorten it, and send it again.';
const VQ_FORM_REFUSED_EMPTY = 'Nothing to send: fill in the form, and send it again.';
const VQ_FORM_REFUSED_MANDATORY = 'Please fill in the required fields';
const VQ_FORM_REFUSED_LIMIT = 'Too many messages were sent from your connection in the last hour. Please wait before sending another one.';
const VQ_FORM_REFUSED_UNAVAILABLE = 'The site cannot send messages at the moment. Please try again later.';
// The store of the contact forms' posts, and the field in which a form's page names its language.
const VQ_FORM_POSTS_STORE = 'vq_form_posts.php';
const VQ_FORM_LANGUAGE_FIELD = 'vq_lang';

// The messages of the language the form's page posted, else of $language; empty when the site
// has neither.
function vq_form_messages($language)
{
    $posted = isset($_POST[VQ_FORM_LANGUAGE_FIELD]) ? vq_language_messages($_POST[VQ_FORM_LANGUAGE_FIELD]) : false;
    if ($posted !== false)
        return $posted;
    $messages = vq_language_messages($language);
    return $messages === false ? array() : $messages;
}

// Why a post is not one of a form of these fields (posted name => characters it may hold), as
// the status and the message key of its refusal; null when it is. A page of the site posts each
// field once, as a text, with its language, in a body no longer than the fields allow.
function vq_form_post_refusal($fields)
{
    if (!vq_same_site())
        return array(403, VQ_FORM_REFUSED_ORIGIN);
    $type = isset($_SERVER['CONTENT_TYPE']) ? strtolower(trim(explode(';', (string)$_SERVER['CONTENT_TYPE'])[0])) : '';
    if ($type !== 'application/x-www-form-urlencoded' && $type !== 'multipart/form-data')
        return array(415, VQ_FORM_REFUSED_DATA);
    // A character takes at most 4 bytes of UTF-8, each urlencoded in 3; a multipart part adds
    // its boundary and headers.
    $bound = 4096;
    foreach ($fields as $name => $max)
        $bound += 256 + 3 * strlen($name) + 12 * $max;
    if (!isset($_SERVER['CONTENT_LENGTH']) || intval($_SERVER['CONTENT_LENGTH']) > $bound)
        return array(413, VQ_FORM_REFUSED_LENGTH);
    if (count($_FILES) > 0 || count($_POST) > count($fields) + 1)
        return array(400, VQ_FORM_REFUSED_DATA);
    foreach ($_POST as $name => $value) {
        if ($name === VQ_FORM_LANGUAGE_FIELD && is_string($value) && strlen($value) <= 40)
            continue;
        if (!isset($fields[$name]) || !is_string($value) || !preg_match('//u', $value))
            return array(400, VQ_FORM_REFUSED_DATA);
        if (preg_match('/^.{0,' . intval($fields[$name]) . '}$/su', $value) !== 1)
            return array(413, VQ_FORM_REFUSED_LENGTH);
    }
    return null;
}
?>
