#pragma once

// Ends a command-line tool once its work is written and its own objects are gone: waits for the
// work still queued on Qt's global thread pool, flushes the standard streams and ends the
// process with status, without tearing down the application object and the global ones. That
// teardown writes nothing, and for a pass that drew no text it would first load the whole font
// configuration only to release it.
[[noreturn]] void endTool(int status);
