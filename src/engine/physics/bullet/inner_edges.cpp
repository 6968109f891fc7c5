#include "engine/physics/bullet/inner_edges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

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

/// Whether `deeper`, of the same ball and not hidden, hides `other`.
bool hides(const BallContact& deeper, const BallContact& other) {
    return deeper.point->getDistance() <= other.point->getDistance() &&
           (other.onGround - deeper.onGround).dot(deeper.normal) < kFlush;
}

/// The point's place, normal and depth, bit for bit.
std::array<uint32_t, 7> shapeOf(const BallContact& contact) {
    std::array<uint32_t, 7> bits{};
    for (int i = 0; i < 3; ++i) {
        bits[i] = std::bit_cast<uint32_t>(float(contact.onGround[i]));
        bits[3 + i] = std::bit_cast<uint32_t>(float(contact.normal[i]));
    }
    bits[6] = std::bit_cast<uint32_t>(float(contact.point->getDistance()));
    return bits;
}

bool isNumber(const BallContact& contact) {
    return !std::isnan(contact.onGround.dot(contact.normal) + contact.point->getDistance());
}

/// Each point is weighed in turn against the others of its ball that are shown so far and those
/// still to come; one found hidden hides none. Of points alike in place, normal and depth, all but
/// the last are hidden by it, and what it hides or is hidden by is what they would be: so it stands
/// for them all, and a wheel in a pile of like pieces costs what it does on one.
void sortOut(std::vector<BallContact*>& ofBall) {
    std::vector<std::pair<std::array<uint32_t, 7>, size_t>> alike;
    for (size_t i = 0; i < ofBall.size(); ++i) alike.emplace_back(shapeOf(*ofBall[i]), i);
    std::ranges::sort(alike);
    for (size_t i = 0; i + 1 < alike.size(); ++i) {
        BallContact& contact = *ofBall[alike[i].second];
        contact.hidden = alike[i].first == alike[i + 1].first && isNumber(contact);
    }
    std::erase_if(ofBall, [](const BallContact* contact) { return contact->hidden; });

    std::vector<const BallContact*> shown;
    for (auto contact = ofBall.begin(); contact != ofBall.end(); ++contact) {
        const auto hidesIt = [&](const BallContact* deeper) { return hides(*deeper, **contact); };
        (*contact)->hidden =
            std::ranges::any_of(shown, hidesIt) || std::any_of(contact + 1, ofBall.end(), hidesIt);
        if (!(*contact)->hidden) shown.push_back(*contact);
    }
}

}  // namespace

void dropInnerEdges(const std::vector<btPersistentManifold*>& manifolds) {
    // The points of each manifold in turn; `firsts` has where each manifold's begin, and the end.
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

    // Only the points of one ball hide one another.
    std::vector<BallContact*> all;
    for (BallContact& contact : contacts) all.push_back(&contact);
    std::ranges::stable_sort(all, std::less{}, &BallContact::ball);
    std::vector<BallContact*> ofBall;
    for (auto begin = all.begin(); begin != all.end();) {
        const auto end = std::find_if(begin, all.end(), [&](const BallContact* contact) {
            return contact->ball != (*begin)->ball;
        });
        ofBall.assign(begin, end);
        sortOut(ofBall);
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
