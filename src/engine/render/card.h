#pragma once

#include "engine/render/mesh.h"

// A flat picture in the world, as sprites and lettering are.
namespace engine {

/// From (0, 0) to (1, 1), facing -z.
inline Mesh unitSquare() {
    Mesh mesh;
    mesh.addQuad({Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 0)}, kWhite);
    return mesh;
}

/// Gives the unit square a size and puts its point `pivot` on the origin.
inline Mat4 cardMatrix(const Vec2& size, const Vec2& pivot) {
    return composeMatrix({-pivot * size, 0}, kNoRotation, {size, 1});
}

}  // namespace engine
