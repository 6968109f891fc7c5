#include "game/core/editor_state.h"

namespace game {

/// Has its children on only while the player builds, and of those only the ones before the finish.
class BuildingAids : public Component {
public:
    void onLateFrame() override {
        const float finish = named("LevelComplete_End").position().x;
        for (Object* aid : object().children()) {
            aid->setActive(!MainViewState::nowinTestMode && aid->position().x < finish);
        }
    }
};

ENGINE_COMPONENT(BuildingAids);

}  // namespace game
