<?php
// Database settings of one check-up run, read by the check-up script beside it.
$sql_host = '<sql_host>';
$sql_user = '<sql_user>';
$sql_pwd = '<sql_pwd>';
$sql_base = '<sql_base>';
