#include "engine/physics/bullet/inner_edges.h"

#include <algorithm>

#include "engine/physics/bullet/collider_state.h"

namespace engine {
namespace {

/// Steps lower than this count as flush, in metres.
constexpr float kFlush = 0.002f;

struct BallContact {
    const btCollisionObject* ball;
    btManifoldPoint* point;
    btVector3 onGround;
    btVector3 normal;  // towards the ball
    bool hidden = false;
};

bool isBall(const btCollisionObject& proxy) {
    return proxy.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
           ColliderState::of(proxy).isDynamic();
}

bool hides(const BallContact& deeper, const BallContact& other) {
    return deeper.ball == other.ball && !deeper.hidden &&
           deeper.point->getDistance() <= other.point->getDistance() &&
           (other.onGround - deeper.onGround).dot(deeper.normal) < kFlush;
}

}  // namespace

void dropInnerEdges(const std::vector<btPersistentManifold*>& manifolds) {
    std::vector<BallContact> contacts;
    for (btPersistentManifold* manifold : manifolds) {
        if (!isBall(*manifold->getBody0()) && !isBall(*manifold->getBody1())) continue;
        // Bullet merges points that are closer than this, and would let an edge replace a face.
        manifold->setContactBreakingThreshold(kFlush);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            const btVector3& normal = point.m_normalWorldOnB;
            if (isBall(*manifold->getBody0())) {
                contacts.push_back(
                    {manifold->getBody0(), &point, point.m_positionWorldOnB, normal});
            } else {
                contacts.push_back(
                    {manifold->getBody1(), &point, point.m_positionWorldOnA, -normal});
            }
        }
    }
    for (BallContact& contact : contacts) {
        contact.hidden = std::ranges::any_of(contacts, [&](const BallContact& deeper) {
            return &deeper != &contact && hides(deeper, contact);
        });
    }
    for (btPersistentManifold* manifold : manifolds) {
        // Backwards: the last point takes the place of one that is removed.
        for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
            const auto found =
                std::ranges::find(contacts, &manifold->getContactPoint(i), &BallContact::point);
            if (found != contacts.end() && found->hidden) manifold->removeContactPoint(i);
        }
    }
}

}  // namespace engine
