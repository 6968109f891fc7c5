#pragma once

#include "engine/content/scenes.h"
#include "engine/render/text3d.h"
#include "game/core/game.h"

namespace game {

/// Runs the scene "Loading", through which the slower changes of scene go.
class loading : public Component {
public:
    static inline std::string levelname;  // the scene to open next

    /// Opens a scene by way of the loading scene.
    static void open(std::string scene);

    void onStart() override { startRoutine(waitAndLoad(streamingProgress(levelname))); }

private:
    Routine waitAndLoad(float sec);
};

/// The loading scene's spinner, and the dots after its word.
class loadRotater : public Component {
public:
    Ref<Object> bg;
    Ref<Text3D> loadingTxt;

    void loadingprogress();

    void describe(Schema& schema) override;
    void onCreate() override;
    void onFrame() override { object().rotate({0, 0, -3}); }
};

}  // namespace game
