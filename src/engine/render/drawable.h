#pragma once

#include "engine/render/draw_list.h"
#include "engine/world/behaviour.h"

namespace engine {

/// A component that shows something in the world while it is running. A class that overrides
/// onEnable or onDisable calls these too.
class Drawable : public Component {
public:
    /// Runs once for each picture, not for each tick, so it must change nothing that the game sees.
    virtual void collect(DrawList& list) = 0;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
