#pragma once

#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

/// A ball that sinks a little into the ground also meets the edges of the triangles and boxes next
/// to the one it stands on, and their slanted normals would kick it. Such a point lies on or below
/// the plane of a deeper contact of the same ball; this takes those points out.
void dropInnerEdges(const std::vector<btPersistentManifold*>& manifolds);

}  // namespace engine
