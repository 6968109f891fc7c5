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
    return !deeper.hidden && deeper.point->getDistance() <= other.point->getDistance() &&
           (other.onGround - deeper.onGround).dot(deeper.normal) < kFlush;
}

}  // namespace

void dropInnerEdges(const std::vector<btPersistentManifold*>& manifolds) {
    // Each manifold's points in order, one manifold after the other; `firsts` has where each
    // manifold's points begin, and one more entry for the end.
    std::vector<BallContact> contacts;
    std::vector<size_t> firsts;
    for (btPersistentManifold* manifold : manifolds) {
        firsts.push_back(contacts.size());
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
    firsts.push_back(contacts.size());

    // Only the points of one ball hide one another, and a point found hidden hides none. Each
    // ball's points are weighed in the order above against those already weighed and shown and
    // those still to come, so that a pile of track under a wheel, all hiding one another, costs
    // no more than the points it holds.
    std::vector<BallContact*> ofBall;
    for (BallContact& contact : contacts) ofBall.push_back(&contact);
    std::ranges::stable_sort(ofBall, std::less{}, &BallContact::ball);
    std::vector<const BallContact*> shown;
    for (auto begin = ofBall.begin(); begin != ofBall.end();) {
        const auto end = std::find_if(begin, ofBall.end(), [&](const BallContact* contact) {
            return contact->ball != (*begin)->ball;
        });
        shown.clear();
        for (auto contact = begin; contact != end; ++contact) {
            const auto hidesIt = [&](const BallContact* deeper) {
                return hides(*deeper, **contact);
            };
            (*contact)->hidden =
                std::ranges::any_of(shown, hidesIt) || std::any_of(contact + 1, end, hidesIt);
            if (!(*contact)->hidden) shown.push_back(*contact);
        }
        begin = end;
    }

    for (size_t m = 0; m < manifolds.size(); ++m) {
        // Backwards: the last point takes the place of one that is removed.
        for (size_t i = firsts[m + 1]; i-- > firsts[m];) {
            if (contacts[i].hidden) manifolds[m]->removeContactPoint(int(i - firsts[m]));
        }
    }
}

}  // namespace engine
