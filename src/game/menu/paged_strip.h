#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "game/core/game.h"

namespace game {

/// Goes `step` pages along a strip of up to five pages, each about a screen wide, and counts them
/// in `page`, from 1. False when there is no such page.
inline bool turnPage(Object& strip, int& page, int step, int pages) {
    constexpr std::array kStripX{1.39f, 0.39f, -0.613f, -1.612f, -2.58f};
    if (page + step < 1 || page + step > pages) return false;
    page += step;
    moveTo(strip, {.x = kStripX.at(page - 1), .time = 0.8f, .delay = 0.05f, .local = true});
    return true;
}

}  // namespace game
