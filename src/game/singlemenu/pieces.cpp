/*
 * Builds and starts the slides that the menu's screens share, with the coin button and its count
 * added to every top row.
 */
#include "game/singlemenu/pieces.h"

namespace game::single {

Slides toHeight(float y, const std::vector<ScreenPiece>& pieces) {
    Slides rows;
    for (const ScreenPiece& piece : pieces) rows.push_back({piece, {.y = y}});
    return rows;
}

void park(const Slides& rows, const Motion& timing) {
    // Old tweens are stopped before the new slide begins, since stopping them afterwards would
    // cancel the departure itself.
    for (const Slide& row : rows) stopTweens(row.piece.get());
    slide(rows, timing);
}

void topRowIn(const std::vector<ScreenPiece>& pieces, const Motion& timing) {
    slide(toHeight(kTopRow, pieces), timing);
    slide({{Coinsbtn, {.y = kTopRow}}, {"Earnedcash", {.y = 0.985f}}}, timing);
}

void topRowOut(const std::vector<ScreenPiece>& pieces, const Motion& timing) {
    park(toHeight(kAbove, pieces), timing);
    park(toHeight(kAbove, {Coinsbtn, "Earnedcash"}), timing);
}

}  // namespace game::single
