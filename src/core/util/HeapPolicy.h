#pragma once

// How the process's heap gives memory back to the system.
namespace HeapPolicy {

// Reading a page builds and frees tens of thousands of small blocks; with the C library's
// defaults each page's release hands the top of the heap back to the system and the next page
// asks for it again, a system call whose page-table flush stops every thread of the process.
// Called once at start-up, before any thread: freed memory is kept for reuse up to a bound.
void keepFreedMemory();

// Hands the memory freed so far back to the system, once: what worker threads freed lies in
// heaps of their own, where no allocation of the main thread can reuse it.
void releaseFreedMemory();

} // namespace HeapPolicy
