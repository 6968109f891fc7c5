#pragma once

#include "engine/tween/tween.h"
#include "game/core/screen_piece.h"

// A page comes and goes by a table of moves and fades:
//
//     slide({{"Shade", {.alpha = 0.25f}},
//            {"Home", {.x = 0.3f}},
//            {"Next", {.x = 0.8f, .y = 0.6f, .delay = 0.9f}}},
//           {.time = 0.5f, .delay = 0.2f});
namespace game {

/// A move to `x` and `y` in screen fractions, a fade to `alpha`, or both.
struct Motion {
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> alpha{};
    std::optional<float> time{};   // seconds
    std::optional<float> delay{};  // seconds
    std::optional<Ease> ease{};
};

struct Slide {
    ScreenPiece piece;
    Motion motion{};
};
using Slides = std::vector<Slide>;

/// What a row leaves out comes from `shared`, and failing that from Tween's defaults.
void slide(const Slides& rows, const Motion& shared = {});
void slide(const ScreenPiece& piece, const Motion& motion);

/// Dims whichever of two paging arrows would lead past the first or the last of `pages`, since a
/// press on it does nothing there. `page` counts from 0.
void lightArrows(const ScreenPiece& previous, const ScreenPiece& next, int page, int pages);

}  // namespace game
