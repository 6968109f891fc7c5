#pragma once

#include "engine/content/scenes.h"
#include "game/core/game.h"

// The same bike rides in the campaign and in these scenes, which start and end a ride their own
// way.
namespace game {

/// With either style of completion screen.
inline bool inLevelEditor() {
    return sceneName().starts_with("LevelEditor");
}

inline bool inTutorial() {
    return sceneName() == "TutorialScene";
}

inline bool inUserLevel() {
    return sceneName() == "LEVEL_USERS";
}

}  // namespace game
