#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Hints to the C library's allocator. They do nothing where it is not glibc.
namespace engine {

/// Room for `count` items in all, with its memory written once now: the system hands a block of
/// fresh memory over page by page as each is first written, and a tick that fills megabytes would
/// wait for a thousand of them. The items it holds stay as they are. It grows at least twofold, so
/// that asking for a little more each time costs no more than asking once.
template <class T>
void reserveWritten(std::vector<T>& items, size_t count) {
    if (items.capacity() >= count) return;
    const size_t size = items.size();
    items.resize(std::max(count, 2 * items.capacity()));
    items.resize(size);
}

/// A software renderer takes and frees megabytes in every picture. Left to its own guesses, the
/// allocator hands those back to the system each time, yet keeps the far larger blocks of a scene
/// that is gone.
void tuneHeapForSoftwareRenderer();

/// Gives the system back the gaps in the heap too, which takes a few milliseconds.
void trimHeap();

}  // namespace engine
