/*
 * Plays a table of moves and fades by filling each row's gaps from the shared motion and starting
 * the tweens for it. The table overload calls the single-piece one, which starts a move, a fade,
 * both or neither.
 */
#include "game/core/slides.h"

namespace game {
namespace {

template <class T>
std::optional<T> either(const std::optional<T>& own, const std::optional<T>& shared) {
    // Tests for presence and not for value, so a row's own delay of 0 still beats a shared one.
    return own ? own : shared;
}

}  // namespace

void slide(const Slides& rows, const Motion& shared) {
    for (const auto& [piece, own] : rows) {
        slide(piece, {either(own.x, shared.x), either(own.y, shared.y),
                      either(own.alpha, shared.alpha), either(own.time, shared.time),
                      either(own.delay, shared.delay), either(own.ease, shared.ease)});
    }
}

void slide(const ScreenPiece& piece, const Motion& motion) {
    Tween timing;
    timing.time = motion.time.value_or(timing.time);
    timing.delay = motion.delay.value_or(timing.delay);
    timing.ease = motion.ease.value_or(timing.ease);

    if (motion.x || motion.y) {
        Tween move = timing;
        move.x = motion.x;
        move.y = motion.y;
        moveTo(piece.get(), move);
    }
    if (motion.alpha) {
        Tween fade = timing;
        fade.alpha = motion.alpha;
        fadeTo(piece.get(), fade);
    }
}

void lightArrows(const ScreenPiece& previous, const ScreenPiece& next, int page, int pages) {
    constexpr float kLit = 0.5f, kDim = 0.15f;  // alphas: 0.5 is opaque
    // With 3 pages, page 0 dims only `previous` and page 2 only `next`, as 2 + 1 < 3 fails. A
    // single page dims both.
    slide({{previous, {.alpha = page > 0 ? kLit : kDim}},
           {next, {.alpha = page + 1 < pages ? kLit : kDim}}},
          {.time = 0.3f, .delay = 0});
}

}  // namespace game
