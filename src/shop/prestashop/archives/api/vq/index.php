<?php
// The program's interface to the store: information for the site designer and the shop blocks
// rendered into the user's site. Every answer is JSON except the rendered blocks; no answer
// repeats a request value, and store data are escaped before they reach HTML.
ini_set('display_errors', '0');
ini_set('log_errors', '0');

require_once __DIR__ . '/WInfo.php';
require_once __DIR__ . '/VqReply.php';
require_once __DIR__ . '/VqRequest.php';
require_once __DIR__ . '/VqStore.php';
require_once __DIR__ . '/VqInfo.php';
require_once __DIR__ . '/VqRenderer.php';
require_once __DIR__ . '/VqImagesImporter.php';

switch (VqRequest::text('service')) {
case 'info':
    VqInfo::answer(VqRequest::text('q'));
    break;
case 'PrRenderer':
    VqRenderer::products();
    break;
case 'AcRenderer':
    VqRenderer::account();
    break;
case 'CaRenderer':
    VqRenderer::cart();
    break;
case 'CuRenderer':
    VqRenderer::currency();
    break;
case 'ImagesImporter':
    VqImagesImporter::answer();
    break;
default:
    VqReply::failure('Unknown service', VqReply::UNKNOWN_SERVICE);
}
