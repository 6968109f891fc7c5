#pragma once

#include "engine/world/component.h"

namespace engine {

/// A curve for moveAlong. It is found by its object's name: named<Path>("CamPath").
class Path : public Component {
public:
    std::vector<Vec3> nodes;  // in the world

    void describe(Schema& schema) override { schema.field("nodes", nodes); }
};

/// A smooth curve through at least one node. Each stretch takes an equal share of [0, 1].
Vec3 pointOnCurve(const std::vector<Vec3>& nodes, float share);

}  // namespace engine
