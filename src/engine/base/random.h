#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform, which
/// the standard library's distributions do not promise.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    /// From `low` up to but not including `high`.
    int whole(int low, int high) {
        return high > low ? low + int(next() % uint64_t(high - low)) : low;
    }
    float real(float low = 0, float high = 1) {
        return low + (high - low) * (float(next() >> 40) / float(1 << 24));
    }

private:
    uint64_t next() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    uint64_t state_;
};

}  // namespace engine
