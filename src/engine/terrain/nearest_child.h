#pragma once

#include "engine/world/behaviour.h"

namespace engine {

/// Keeps active only the child of its object that is nearest to the main camera. It lets a scene
/// hold several endless worlds, each with its own sky, and pay for one.
class NearestChild : public Component {
public:
    void onStart() override { choose(); }
    void onLateFrame() override;

private:
    void choose();
};

}  // namespace engine
