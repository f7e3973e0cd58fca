<?php
// The answer envelope: "success", "message", "messageId", "data".

class VqReply
{
    const UNKNOWN_SERVICE = 1;
    const BAD_PARAMETER = 2;
    const STORE_ERROR = 3;
    const WRONG_TOKEN = 4;
    const EMPTY_PRODUCT_LIST = 18;
    const NOTHING_FOUND = 20;
    const INVALID_EMAIL = 35;
    const INVALID_PASSWORD = 37;
    const NO_EMPLOYEE = 38;
    const UPDATE_FAILED = 39;

    const JSON_FLAGS = 15; // JSON_HEX_TAG | JSON_HEX_AMP | JSON_HEX_APOS | JSON_HEX_QUOT

    public static function success($data)
    {
        self::send(array('success' => true, 'message' => null, 'messageId' => 0, 'data' => $data));
    }

    public static function failure($message, $messageId)
    {
        self::send(array('success' => false, 'message' => $message, 'messageId' => $messageId,
                         'data' => null));
    }

    private static function send(array $reply)
    {
        header('Content-Type: application/json; charset=utf-8');
        header('Cache-Control: no-store');
        echo json_encode($reply, self::JSON_FLAGS);
        exit;
    }
}
