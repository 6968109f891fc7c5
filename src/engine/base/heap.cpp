/*
 * Sets glibc's malloc thresholds by hand, which also stops malloc from moving the mmap threshold
 * as blocks are freed.
 */
#include "engine/base/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void tuneHeapForSoftwareRenderer() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 16'000'000);
    mallopt(M_MMAP_THRESHOLD, 1'000'000);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
