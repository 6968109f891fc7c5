#pragma once

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace engine {

/// A number from -1 to 1 for each point of a whole-numbered grid.
inline float gridNoise(int x, int y) {
    return Random(uint64_t(uint32_t(x)) << 32 | uint32_t(y)).real(-1, 1);
}

/// Runs straight from one grid point to the next, which gives rock its facets.
inline float facetNoise(float x, int row) {
    const int cell = int(std::floor(x));
    return blend(gridNoise(cell, row), gridNoise(cell + 1, row), x - float(cell));
}

/// Rolls from -1 to 1 and repeats after `period` along x.
inline float rollingNoise(const Vec2& point, int period) {
    const Vec2 cell = glm::floor(point);
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, point - cell);
    const int left = (int(cell.x) % period + period) % period;
    const auto along = [&](int row) {
        return blend(gridNoise(left, row), gridNoise((left + 1) % period, row), share.x);
    };
    return blend(along(int(cell.y)), along(int(cell.y) + 1), share.y);
}

}  // namespace engine
