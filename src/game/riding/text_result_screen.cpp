/*
 * Shows a ride's result in named screen texts. open starts the sound and the slides and holds back
 * taps, while the numbers are written by separate calls. showScores only reads the scores, but
 * awardAndShow also pays, so each call adds coins again.
 */
#include "game/riding/text_result_screen.h"

#include "engine/audio/sound_source.h"
#include "engine/gui/screen_text.h"
#include "engine/platform/screen.h"
#include "game/core/screen_size.h"

namespace game {
namespace {

void showNumber(std::string_view text, int number) {
    named<ScreenText>(text).text = std::to_string(number);
}

}  // namespace

void TextResultScreen::open(const Slides& own) {
    setTimeScale(1);
    fitChildren(object());
    object().get<SoundSource>().play();
    slide({{"Bg", {.alpha = 0.3f, .delay = 0.3f}},
           {"Box", {.alpha = 0.5f, .delay = 0.3f}},
           {"Moregames", {.y = 0, .delay = 1.75f}}});
    slide(own);
    sizeTexts();
    takeTapsAfter(3);
    callLater("adddelay", 3);
}

void TextResultScreen::slideHeaderIn(float y, float cashY) {
    slide({{"Coins"}, {"Footerup"}, {"Home"}, {"Title"}}, {.y = y, .delay = 1.25f});
    // The coin count sets off a second after the rest of the bar.
    slide("Cash", {.y = cashY, .delay = 2.25f});
}

void TextResultScreen::sizeTexts() {
    for (const char* text : {"Scorelevel", "Totallevelscore", "Timebonus", "Flipsscore", "Cash"}) {
        named<ScreenText>(text).fontSize = screenWidth() / 35;
    }
}

void TextResultScreen::showScores() const {
    showNumber("Scorelevel", levelScore());
    showNumber("Flipsscore", flipScore());
}

void TextResultScreen::awardAndShow(int bonus) {
    // Must come first: it sets the timebonus and cashtoassign that are written below.
    award(bonus);
    showNumber("Timebonus", timebonus);
    showNumber("Totallevelscore", totalScore());
    showNumber("Cash", cashtoassign);
}

}  // namespace game
