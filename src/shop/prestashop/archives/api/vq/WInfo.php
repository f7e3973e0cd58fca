<?php
// The version of the shop interface and the store version it is made for.
class WInfo
{
    public static $apiVersion = "1.17.48";
    public static $forPrestaVersion = "1.5.2.0";
}
