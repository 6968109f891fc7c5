#pragma once

// Hints to the C library's allocator. They do nothing where it is not glibc.
namespace engine {

/// A software renderer takes and frees megabytes in every picture. Left to its own guesses, the
/// allocator hands those back to the system each time, yet keeps the far larger blocks of a scene
/// that is gone.
void tuneHeapForSoftwareRenderer();

/// Gives the system back the gaps in the heap too, which takes a few milliseconds.
void trimHeap();

}  // namespace engine
