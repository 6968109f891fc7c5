#include <cstdint>
#include <cstdlib>

#include "levelformat/level.h"

/// Whatever the reader accepts must still be a level after it is written out again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace levelformat;
    const auto level = readLevel({reinterpret_cast<const char*>(bytes), size});
    if (!level) return 0;
    const auto again = readLevel(writeLevel(*level));
    if (!again || again->pieces.size() != level->pieces.size()) std::abort();
    return 0;
}
