#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "game/core/game.h"

namespace game {

struct Tolvane {
    struct MeshInstance {
        MeshPtr mesh;
        size_t subMeshIndex = 0;
        Mat4 transform{1};  // into the space of the merged mesh
    };

    /// One mesh of one triangle list, whatever `generateStrips` says. What a source lacks is zero.
    static MeshPtr Combine(std::span<const MeshInstance> combines, bool generateStrips);
};

/// At its start, merges the meshes on and below its object into one for each material. With
/// several materials, each mesh goes to a new child that takes the bike's livery.
class CombineChildren : public Component {
public:
    bool generateTriangleStrips = true;

    void describe(Schema& schema) override;
    void onStart() override;
};

}  // namespace game
