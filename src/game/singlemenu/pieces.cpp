#include "game/singlemenu/pieces.h"

#include "engine/gui/screen_element.h"
#include "engine/platform/screen.h"
#include "game/core/screen_size.h"

namespace game {
namespace single {

void slideTo(float y, const std::vector<ScreenPiece>& pieces, Motion timing) {
    timing.y = y;
    for (const ScreenPiece& piece : pieces) slide(piece, timing);
}

void topRowIn(const std::vector<ScreenPiece>& pieces, const Motion& timing) {
    slideTo(kTopRow, pieces, timing);
    slide({{Coinsbtn, {.y = kTopRow}}, {"Earnedcash", {.y = 0.985f}}}, timing);
}

void topRowOut(const std::vector<ScreenPiece>& pieces, const Motion& timing) {
    slideTo(kAbove, pieces, timing);
    slideTo(kAbove, {Coinsbtn, "Earnedcash"}, timing);
}

}  // namespace single

namespace {

/// Draws its picture or text higher by a share of the screen's height. Pieces that slide to
/// different heights can so line up on a screen of any shape.
class Raised : public Component {
public:
    void describe(Schema& schema) override { schema.field("by", by_); }
    void onCreate() override {
        const float authoredHeight = kAuthoredWidth * float(screenHeight()) / float(screenWidth());
        object().get<ScreenElement>().shift.y += by_ * authoredHeight;
    }

private:
    float by_ = 0;
};

}  // namespace

ENGINE_COMPONENT(Raised);

}  // namespace game
