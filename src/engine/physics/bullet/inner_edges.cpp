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

bool isBall(const btCollisionObject& proxy) {
    return proxy.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
           ColliderState::of(proxy).isDynamic();
}

}  // namespace

/// Whether `deeper`, of the same ball and not hidden, hides `other`.
bool InnerEdges::hides(const BallContact& deeper, const BallContact& other) {
    return deeper.point->getDistance() <= other.point->getDistance() &&
           (other.onGround - deeper.onGround).dot(deeper.normal) < kFlush;
}

/// The point's place, normal and depth, bit for bit.
InnerEdges::Shape InnerEdges::shapeOf(const BallContact& contact) {
    Shape bits{};
    for (int i = 0; i < 3; ++i) {
        bits[i] = std::bit_cast<uint32_t>(float(contact.onGround[i]));
        bits[3 + i] = std::bit_cast<uint32_t>(float(contact.normal[i]));
    }
    bits[6] = std::bit_cast<uint32_t>(float(contact.point->getDistance()));
    return bits;
}

/// Each point is weighed in turn against the others of its ball that are shown so far and those
/// still to come; one found hidden hides none. Of points alike in place, normal and depth, all but
/// the last are hidden by it, and what it hides or is hidden by is what they would be: so it stands
/// for them all, and a wheel in a pile of like pieces costs what it does on one.
void InnerEdges::sortOut() {
    if (ofBall_.size() < 2) return;
    alike_.clear();
    for (size_t i = 0; i < ofBall_.size(); ++i) alike_.emplace_back(shapeOf(*ofBall_[i]), i);
    std::ranges::sort(alike_);
    for (size_t i = 0; i + 1 < alike_.size(); ++i) {
        BallContact& contact = *ofBall_[alike_[i].second];
        const bool number =
            !std::isnan(contact.onGround.dot(contact.normal) + contact.point->getDistance());
        contact.hidden = alike_[i].first == alike_[i + 1].first && number;
    }
    std::erase_if(ofBall_, [](const BallContact* contact) { return contact->hidden; });

    shown_.clear();
    for (auto contact = ofBall_.begin(); contact != ofBall_.end(); ++contact) {
        const auto hidesIt = [&](const BallContact* deeper) { return hides(*deeper, **contact); };
        (*contact)->hidden = std::ranges::any_of(shown_, hidesIt) ||
                             std::any_of(contact + 1, ofBall_.end(), hidesIt);
        if (!(*contact)->hidden) shown_.push_back(*contact);
    }
}

void InnerEdges::drop(const std::vector<btPersistentManifold*>& manifolds) {
    contacts_.clear();
    firsts_.clear();
    for (btPersistentManifold* manifold : manifolds) {
        firsts_.push_back(contacts_.size());
        if (!isBall(*manifold->getBody0()) && !isBall(*manifold->getBody1())) continue;
        // Bullet merges points that are closer than this, and would let an edge replace a face.
        manifold->setContactBreakingThreshold(kFlush);
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            const btVector3& normal = point.m_normalWorldOnB;
            if (isBall(*manifold->getBody0())) {
                contacts_.push_back(
                    {manifold->getBody0(), &point, point.m_positionWorldOnB, normal});
            } else {
                contacts_.push_back(
                    {manifold->getBody1(), &point, point.m_positionWorldOnA, -normal});
            }
        }
    }
    firsts_.push_back(contacts_.size());

    // Only the points of one ball hide one another.
    all_.clear();
    for (BallContact& contact : contacts_) all_.push_back(&contact);
    std::ranges::stable_sort(all_, std::less{}, &BallContact::ball);
    for (auto begin = all_.begin(); begin != all_.end();) {
        const auto end = std::find_if(begin, all_.end(), [&](const BallContact* contact) {
            return contact->ball != (*begin)->ball;
        });
        ofBall_.assign(begin, end);
        sortOut();
        begin = end;
    }

    for (size_t m = 0; m < manifolds.size(); ++m) {
        // Backwards: the last point takes the place of one that is removed.
        for (size_t i = firsts_[m + 1]; i-- > firsts_[m];) {
            if (contacts_[i].hidden) manifolds[m]->removeContactPoint(int(i - firsts_[m]));
        }
    }
}

}  // namespace engine
