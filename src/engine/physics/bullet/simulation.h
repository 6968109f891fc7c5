#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/inner_edges.h"
#include "engine/physics/bullet/joint_state.h"
#include "engine/physics/bullet/space.h"
#include "engine/physics/bullet/touches.h"

namespace engine {

/// The physics step. It uses Bullet's collision detection and solver but not its dynamics world,
/// which gives a body one shape, one layer and one set of contacts.
class Simulation {
public:
    static constexpr int kSubSteps = 4;
    static constexpr int kSolverIterations = 18;  // the bike's hip forces depend on it

    Simulation();

    void add(BodyState& body);
    void remove(BodyState& body);
    void add(JointState& joint) { joints_.push_back(&joint); }
    void remove(JointState& joint);
    void add(ColliderState& collider) { space_.add(collider); }
    void remove(ColliderState& collider);

    void step();
    Space& space() { return space_; }

private:
    void beginStep();
    void subStep();
    void endStep();
    bool mayTouch(const ColliderState& a, const ColliderState& b) const;
    void gatherContacts();
    void solve();
    void advance(BodyState& body);

    Space space_;
    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo settings_;
    Touches touches_;
    size_t touchRoom_ = 0;  // touches made room for, as many as the space has pairs
    std::vector<BodyState*> bodies_;
    std::vector<JointState*> joints_;

    // Of the present step.
    std::vector<BodyState*> lively_;  // dynamic, or kinematic and on the move
    std::vector<JointState*> holding_;
    std::vector<std::pair<const BodyState*, const BodyState*>> tied_;  // by the joints holding
    std::vector<btPersistentManifold*> pressing_;  // solid contacts of bodies that are awake
    InnerEdges innerEdges_;

    // Of the present sub-step's solver, kept for their memory.
    std::vector<btCollisionObject*> solving_;
    std::vector<btTypedConstraint*> constraints_;
    std::vector<std::pair<ColliderState*, ColliderState*>> pressed_;  // of each of pressing_
};

}  // namespace engine
