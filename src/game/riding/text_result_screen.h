#pragma once

#include "game/riding/result_screen.h"

namespace game {

/// A result screen that writes its numbers into screen texts of the scene.
class TextResultScreen : public ResultScreen {
protected:
    /// Thaws the game, sizes the pictures, plays the object's sound, brings in what every such
    /// screen has and then `own` (a second each, unless a row says otherwise), and takes taps after
    /// three seconds.
    void open(const Slides& own);
    /// The bar along the top: its pictures stop at `y` and the coin count at `cashY`.
    static void slideHeaderIn(float y = 0.86f, float cashY = 0.92f);

    static void sizeTexts();
    /// Writes the level score and the flip score.
    void showScores() const;
    /// Pays, and writes the bonus, the total and the coins.
    void awardAndShow(int bonus);
};

}  // namespace game
