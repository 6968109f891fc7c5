/*
 * Shows the chosen theme, then keeps the scenery's height tied to the lowest piece of the track.
 */
#include "game/userlevels/course_scenery.h"

#include "game/core/editor_state.h"
#include "game/core/menu_state.h"

namespace game {
namespace {

constexpr float kLowestWithoutSinking = -8;

}  // namespace

ENGINE_COMPONENT(CourseScenery);

void CourseScenery::onCreate() {
    themes.at(MenuState::skyboxnumber)->setActive(true);
}

void CourseScenery::onLateFrame() {
    // With the lowest piece at -12 this gives -12 + 8 = -4; with none below -8 it gives 0.
    const float height = lowestPieceHeight(kLowestWithoutSinking) - kLowestWithoutSinking;
    if (height != object().position().y) object().setY(height);
}

float lowestPieceHeight(float ceiling) {
    for (const Ref<Object>& piece : MainViewState::allobjs) {
        if (piece) ceiling = std::min(ceiling, piece->position().y);
    }
    return ceiling;
}

}  // namespace game
