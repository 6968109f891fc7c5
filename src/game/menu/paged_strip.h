#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "game/core/game.h"

namespace game {

/// A row of up to five pages, each about a screen wide.
class PagedStrip {
public:
    Ref<Object> object;

    explicit PagedStrip(int pages) : pages_(pages) {}

    /// The one in view, from 1.
    int page() const { return page_; }

    /// False when there is no page `step` further on.
    bool turn(int step) {
        if (page_ + step < 1 || page_ + step > pages_) return false;
        page_ += step;
        move(0.8f);
        return true;
    }

    void moveToHeight(float localY) {
        height_ = localY;
        move(0.5f);
    }

private:
    // One move stops another, so each names both axes: the strip is never left half way.
    void move(float time) const {
        constexpr std::array kPageX{1.39f, 0.39f, -0.613f, -1.612f, -2.58f};
        moveTo(
            *object,
            {.x = kPageX.at(page_ - 1), .y = height_, .time = time, .delay = 0.05f, .local = true});
    }

    int pages_;
    int page_ = 1;
    std::optional<float> height_;
};

}  // namespace game
