#include <fmt/core.h>

#include "engine/content/scenes.h"
#include "game/themed/progress.h"

namespace game::themed {

/// The loading scene: after two seconds it leads on to the chosen level, or back to a menu.
class LoadLevel : public Component {
public:
    void describe(Schema& schema) override {
        schema.method("After", [this] { load = true; });
    }
    void onStart() override { callLater("After", 2); }
    void onFrame() override {
        if (!load) return;
        const std::string scene = destination();
        if (streamingProgress(scene) >= 1) loadScene(scene);
    }

private:
    static std::string destination() {
        if (!StaticVariables::menuLoaded) return "Menu";
        if (!isChosenLevelOpen()) return "LevelSelection";
        return fmt::format("Theme{}_Level{}", StaticVariables::currentTheme + 1,
                           StaticVariables::levelNumber + 1);
    }

    bool load = false;
};

ENGINE_COMPONENT(LoadLevel);

}  // namespace game::themed
