#include "engine/base/log.h"
#include "game/core/game.h"

namespace game::themed {

/// On the fail screen; it only leaves a line in the log.
class LevelFailSounds : public Component {
public:
    void describe(Schema& schema) override {
        schema.method("levelFailAdd", [] { logDebug("level failed"); });
    }
    void onStart() override { callLater("levelFailAdd", 1); }
};

ENGINE_COMPONENT(LevelFailSounds);

}  // namespace game::themed
