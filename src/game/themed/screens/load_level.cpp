#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/content/scenes.h"
#include "game/themed/progress.h"

namespace game::themed {

/// The loading scene: after two seconds it leads on to the chosen level, or back to a menu.
class LoadLevel : public Component {
public:
    void describe(Schema& schema) override {
        schema.method("After", [this] { After(); });
    }
    void onStart() override { callLater("After", 2); }
    void onFrame() override {
        if (!load) return;
        const std::string _loadLevelName = destination();
        if (streamingProgress(_loadLevelName) >= 1) loadScene(_loadLevelName);
    }

private:
    void After() {
        logDebug("the loading scene's wait is over");
        load = true;
    }

    static std::string destination() {
        if (!StaticVariables::menuLoaded) return "Menu";
        if (!isChosenLevelOpen()) return "LevelSelection";
        return fmt::format("Theme{}_Level{}", StaticVariables::currentTheme + 1,
                           StaticVariables::levelNumber + 1);
    }

    bool load = false;  // the wait is over
};

ENGINE_COMPONENT(LoadLevel);

}  // namespace game::themed
