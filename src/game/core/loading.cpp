/*
 * Carries the name of the next scene through the loading scene in a static, waits there, then
 * opens it, while a second component animates the dots.
 */
#include "game/core/loading.h"

#include "engine/tween/tween.h"
#include "game/core/level_state.h"

namespace game {
namespace {

constexpr std::string_view kOneDot = "Loading.";
// 8 + 2 = 10 characters, the word with three dots.
constexpr size_t kLongestText = kOneDot.size() + 2;

}  // namespace

ENGINE_COMPONENT(loading);
ENGINE_COMPONENT(loadRotater);

void loading::open(std::string scene) {
    levelname = std::move(scene);
    loadScene("Loading");
}

Routine loading::waitAndLoad(float sec) {
    co_await seconds(sec);
    loadScene(levelname);
    LeveltargetState::isreset = true;
}

void loadRotater::describe(Schema& schema) {
    schema.field("bg", bg);
    schema.field("loadingTxt", loadingTxt);
    schema.method("loadingprogress", [this] { loadingprogress(); });
}

void loadRotater::onCreate() {
    loadingTxt->text = kOneDot;
    fadeFrom(*bg, {.alpha = 0, .time = 2, .delay = 1});
    callRepeatedly("loadingprogress", 1, 0.5f);
}

void loadRotater::loadingprogress() {
    loadingTxt->text += '.';
    // The fourth dot makes 11 characters and starts again from one, so the text runs through one,
    // two and three dots.
    if (loadingTxt->text.size() > kLongestText) loadingTxt->text = kOneDot;
}

}  // namespace game
