#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

/// A ball that sinks a little into the ground also meets the edges of the triangles and boxes next
/// to the one it stands on, and their slanted normals would kick it. Such a point lies on or below
/// the plane of a deeper contact of the same ball; this takes those points out. It keeps its lists
/// from one sub-step to the next.
class InnerEdges {
public:
    void drop(const std::vector<btPersistentManifold*>& manifolds);

private:
    struct BallContact {
        const btCollisionObject* ball;
        btManifoldPoint* point;
        btVector3 onGround;
        btVector3 normal;  // towards the ball
        bool hidden = false;
    };
    using Shape = std::array<uint32_t, 7>;

    static bool hides(const BallContact& deeper, const BallContact& other);
    static Shape shapeOf(const BallContact& contact);
    /// Of the points of one ball.
    void sortOut();

    std::vector<BallContact> contacts_;  // of each manifold in turn
    std::vector<size_t> firsts_;         // where each manifold's begin, and the end
    std::vector<BallContact*> all_;      // by ball
    std::vector<BallContact*> ofBall_;
    std::vector<std::pair<Shape, size_t>> alike_;
    std::vector<const BallContact*> shown_;
};

}  // namespace engine
