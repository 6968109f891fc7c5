/*
 * Turns the five pages of level buttons and keeps the page dots and arrows in step with them. A
 * press on an arrow turns the strip, and if the strip accepts, the old dot shrinks, the new one
 * grows and the arrows are lit afresh.
 */
#include "engine/gui/screen_picture.h"
#include "game/core/buttons.h"
#include "game/core/menu_pages.h"
#include "game/core/slides.h"
#include "game/menu/paged_strip.h"

namespace game {
namespace {

/// Pages through the campaign's levels. The level buttons themselves are Menu's.
class SelectLevelNew : public PressHandler {
public:
    void describe(Schema& schema) override {
        schema.field("allLevelsIn", allLevelsIn.object);
        schema.field("dots1", dots_[0]);
        schema.field("dots2", dots_[1]);
        schema.field("dots3", dots_[2]);
        schema.field("dots4", dots_[3]);
        schema.field("dots5", dots_[4]);
    }
    void onStart() override {
        growDot();
        lightArrows();
    }
    void clickcontrol(const Vec2& point) override { BtnClicks(point); }

    void BtnClicks(const Vec2& point) {
        press(point, {{"backSelLevel", goBack},
                      {"nextSelLevel", [this] { turn(1); }},
                      {"prevSelLevel", [this] { turn(-1); }}});
    }

private:
    static void goBack() {
        Menu_TesselState::MenuUp();
        Menu_TesselState::levelSelectionDown();
    }

    void turn(int step) {
        // Taken before the turn, because dot() follows the current page and would afterwards give
        // the new dot.
        Object& oldDot = dot();
        if (!allLevelsIn.turn(step)) return;
        // A time of 0 hides the old dot at once, while the new one grows over 0.3 seconds.
        scaleTo(oldDot, {.x = 0, .y = 0, .time = 0});
        growDot();
        lightArrows();
    }

    void lightArrows() const {
        // Pages count from 1 but the arrows want an index from 0, so page 5 is passed as 4. The
        // game:: prefix is needed because this method hides the free function of the same name.
        game::lightArrows("prevSelLevel", "nextSelLevel", allLevelsIn.page() - 1, kPages);
    }

    void growDot() const { scaleTo(dot(), {.x = 0.01f, .y = 0.014f, .time = 0.3f}); }
    Object& dot() const { return dots_[allLevelsIn.page() - 1]->object(); }

    static constexpr int kPages = 5;

    PagedStrip allLevelsIn{kPages};
    std::array<Ref<ScreenPicture>, kPages> dots_;
};

}  // namespace

ENGINE_COMPONENT(SelectLevelNew);

}  // namespace game
