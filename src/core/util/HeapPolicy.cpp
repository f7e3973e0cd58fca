#include "core/util/HeapPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapPolicy {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Up to 64 MB of free memory at the top of the heap stays with the process, and the heap
    // grows 16 MB at a time. Blocks of up to 4 MB (page texts and their copies) come from the
    // heap rather than each from a mapping of its own, which would be unmapped, with the same
    // flush, when freed; pictures larger than that keep their own mappings.
    constexpr int keptTop = 64 * 1024 * 1024;
    constexpr int growth = 16 * 1024 * 1024;
    constexpr int ownMapping = 4 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptTop);
    mallopt(M_TOP_PAD, growth);
    mallopt(M_MMAP_THRESHOLD, ownMapping);
#endif
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace HeapPolicy
