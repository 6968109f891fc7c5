#pragma once

#include "game/core/game.h"

namespace game {

/// At its start, merges the meshes on and below its object into one for each material. With
/// several materials, each mesh goes to a new child that takes the bike's livery.
class CombineChildren : public Component {
public:
    bool generateTriangleStrips = true;

    void describe(Schema& schema) override;
    void onStart() override;
};

}  // namespace game
