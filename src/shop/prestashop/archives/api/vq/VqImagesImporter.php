<?php
// The import of product pictures, batch by batch. The first request posts the images CSV of a
// product export ("Id";"Images URLs", one line a product, addresses joined by ","); the list of
// pictures still to fetch waits in a queue file of this folder that the web server never shows,
// and every request (the first included) imports the next batch. Pictures come over http or
// https only, at most MAX_BYTES each, and are decoded and written again as JPEG under names of
// our own in the store's picture folders.

class VqImagesImporter
{
    const FAILED = 50;
    const MORE = 51;
    const DONE = 52;
    const BATCH = 5;
    const MAX_BYTES = 8388608;
    const MAX_ITEMS = 10000;
    const MAX_PIXELS = 25000000;

    public static function answer()
    {
        VqRequest::checkSecurityDigest();
        $queue = self::queueFile();
        if (isset($_POST['data']) && is_string($_POST['data'])) {
            $items = self::parse($_POST['data']);
            if ($items === null) {
                self::finish('The images file can not be read.');
            }
            self::save($queue, $items);
        }
        $items = self::load($queue);
        if ($items === null) {
            self::finish('There are no images to import.');
        }
        $batch = array_splice($items, 0, self::BATCH);
        $imported = 0;
        foreach ($batch as $item) {
            if (self::import((int) $item[0], (string) $item[1])) {
                ++$imported;
            }
        }
        if (empty($items)) {
            @unlink($queue);
            self::send(true, self::DONE, null, $imported);
        }
        self::save($queue, $items);
        self::send(true, self::MORE, null, $imported);
    }

    private static function queueFile()
    {
        return __DIR__ . '/vq-images-queue.php';
    }

    // The (product id, address) pairs of the CSV, else null.
    private static function parse($csv)
    {
        $lines = preg_split('/\r\n|\n|\r/', $csv);
        $items = array();
        foreach ($lines as $index => $line) {
            if (trim($line) === '' || $index === 0) {
                continue;
            }
            $cells = str_getcsv($line, ';', '"', '');
            if (count($cells) < 2 || !preg_match('/^[0-9]{1,9}$/', trim($cells[0]))) {
                return null;
            }
            foreach (explode(',', $cells[count($cells) - 1]) as $url) {
                $url = trim($url);
                if ($url !== '') {
                    $items[] = array((int) trim($cells[0]), $url);
                }
            }
            if (count($items) > self::MAX_ITEMS) {
                return null;
            }
        }
        return $items;
    }

    // The queue is a PHP file that ends at once when requested over the web.
    private static function save($file, array $items)
    {
        $content = "<?php exit; ?>\n" . json_encode($items);
        if (@file_put_contents($file, $content, LOCK_EX) === false) {
            self::finish('The import can not be prepared on the server.');
        }
    }

    private static function load($file)
    {
        if (!is_file($file) || is_link($file)) {
            return null;
        }
        $content = (string) @file_get_contents($file);
        $start = strpos($content, "\n");
        $items = $start === false ? null : json_decode(substr($content, $start + 1), true);
        return is_array($items) ? $items : null;
    }

    private static function import($productId, $url)
    {
        $rows = VqStore::rows('SELECT id_product FROM {product} WHERE id_product = ?', 'i',
                              array($productId));
        if (empty($rows)) {
            return false;
        }
        $bytes = self::fetch($url);
        // A small file may still unpack into a picture too large for the server's memory.
        $size = $bytes === null ? false : @getimagesizefromstring($bytes);
        if ($size === false || $size[0] * $size[1] > self::MAX_PIXELS) {
            return false;
        }
        $image = @imagecreatefromstring($bytes);
        if ($image === false) {
            return false;
        }
        $last = VqStore::rows('SELECT MAX(id_image) AS id, MAX(IF(id_product = ?, position, 0)) '
                              . 'AS position, SUM(id_product = ? AND cover = 1) AS covers '
                              . 'FROM {image}', 'ii', array($productId, $productId));
        $imageId = (int) $last[0]['id'] + 1;
        $folder = VqStore::root() . '/img/p/' . implode('/', str_split((string) $imageId));
        if (!is_dir($folder) && !@mkdir($folder, 0755, true)) {
            imagedestroy($image);
            return false;
        }
        $written = imagejpeg($image, $folder . '/' . $imageId . '.jpg', 90);
        imagedestroy($image);
        if (!$written) {
            return false;
        }
        $cover = (int) $last[0]['covers'] > 0 ? null : 1;
        VqStore::rows('INSERT INTO {image} (id_image, id_product, position, cover) '
                      . 'VALUES (?, ?, ?, ?)', 'iiii',
                      array($imageId, $productId, (int) $last[0]['position'] + 1, $cover));
        return true;
    }

    // The body of an http or https address, redirects kept to those schemes; null when it is
    // another scheme, fails or exceeds MAX_BYTES.
    private static function fetch($url)
    {
        $scheme = strtolower((string) parse_url($url, PHP_URL_SCHEME));
        if ($scheme !== 'http' && $scheme !== 'https') {
            return null;
        }
        $body = '';
        $curl = curl_init($url);
        curl_setopt_array($curl, array(
            CURLOPT_PROTOCOLS => CURLPROTO_HTTP | CURLPROTO_HTTPS,
            CURLOPT_REDIR_PROTOCOLS => CURLPROTO_HTTP | CURLPROTO_HTTPS,
            CURLOPT_FOLLOWLOCATION => true,
            CURLOPT_MAXREDIRS => 3,
            CURLOPT_CONNECTTIMEOUT => 10,
            CURLOPT_TIMEOUT => 30,
            CURLOPT_WRITEFUNCTION => function ($handle, $chunk) use (&$body) {
                if (strlen($body) + strlen($chunk) > VqImagesImporter::MAX_BYTES) {
                    return 0;
                }
                $body .= $chunk;
                return strlen($chunk);
            },
        ));
        $ok = curl_exec($curl) !== false
              && (int) curl_getinfo($curl, CURLINFO_RESPONSE_CODE) === 200;
        curl_close($curl);
        return $ok ? $body : null;
    }

    // A failure also drops what was left to import.
    private static function finish($message)
    {
        @unlink(self::queueFile());
        self::send(false, self::FAILED, $message, 0);
    }

    private static function send($success, $messageId, $message, $count)
    {
        header('Content-Type: application/json; charset=utf-8');
        header('Cache-Control: no-store');
        echo json_encode(array('success' => $success, 'message' => $message,
                               'messageId' => $messageId,
                               'data' => array('importedItemsCount' => $count)),
                         VqReply::JSON_FLAGS);
        exit;
    }
}
