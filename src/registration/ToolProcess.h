#pragma once

// How a command-line tool that reads and generates sites starts and ends.

// Prepares the process before its application object: the heap as the program has it, and,
// unless a platform is named, the offscreen one, since text drawn as pictures needs fonts,
// which need a platform, but no display.
void beginTool();

// Ends a command-line tool once its work is written (its own objects may stand, when their
// teardown would only free memory): waits for the work still queued on Qt's global thread pool,
// flushes the standard streams and ends the process with status, without tearing down the
// application object and the global ones. That teardown writes nothing, and for a pass that drew
// no text it would first load the whole font configuration only to release it.
[[noreturn]] void endTool(int status);
