/*
 * Draws the score as boxes that appear one by one. open() sizes the fonts, slides the pictures in
 * and schedules callbutton1(), which raises ShowCount and schedules itself again. onInterface()
 * holds no timing of its own and draws as many lines as ShowCount allows.
 */
#include "game/riding/box_result_screen.h"

#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"

namespace game {
namespace {

constexpr int kLineCount = 5;

}  // namespace

void BoxResultScreen::describe(Schema& schema) {
    ResultScreen::describe(schema);
    schema.field("GuiSkinStyle", GuiSkinStyle);
    schema.field("GuiSkinStyle2", GuiSkinStyle2);
    schema.field("GuiSkinStyle3", GuiSkinStyle3);
    schema.field("Board", Board);
    schema.field("home", home);
    schema.field("share", share);
    schema.field("createNewlevel", createNewlevel);
    schema.field("Next", Next);
    schema.field("reply", reply);
    schema.field("moregames", moregames);
    schema.method("callbutton1", [this] { callbutton1(); });
}

void BoxResultScreen::open(const Slides& pictures) {
    setTimeScale(1);
    // Text scales with the screen: at a width of 1280 the sizes are 32, 32 and 25.
    GuiSkinStyle.box.fontSize = screenWidth() / 40;
    GuiSkinStyle2.box.fontSize = screenWidth() / 40;
    GuiSkinStyle3.box.fontSize = screenWidth() / 50;
    slide(pictures, {.time = 0.5f});
    callLater("callbutton1", 0.5f);
    takeTapsAfter(1);
    callLater("adddelay", 2);
}

void BoxResultScreen::callbutton1() {
    logDebug("on complete");
    // The first line shows after 0.5 s and the fifth 0.6 s later. The call at a count of 5 still
    // passes, so the count comes to rest at 6.
    if (ShowCount > kLineCount) return;
    callLater("callbutton1", 0.15f);
    ++ShowCount;
}

void BoxResultScreen::onInterface() {
    struct Line {
        const GuiSkin& skin;
        Rect area;
        std::string text;
    };
    const int width = screenWidth();
    const int height = screenHeight();
    // A smaller divisor puts a row lower: on a height of 720, 3.2 gives 225 and 1.65 gives about
    // 436.
    const auto row = [&](double divisor) {
        return Rect(width / 3.1, height / divisor, width / 2.8, height / 12);
    };
    const Rect corner(width / 1.4, double(height) / cashLineDivisor_, width / 5.0, height / 12);
    const std::array<Line, kLineCount> lines{{
        {GuiSkinStyle, row(3.2), fmt::format("{:30}{}", "Level Score", levelScore())},
        {GuiSkinStyle, row(2.45), fmt::format("{:31}{}", "Flip  Score", flipScore())},
        {GuiSkinStyle, row(1.98), fmt::format("{:30}{}", "Time  Bonus", timebonus)},
        {GuiSkinStyle2, row(1.65), fmt::format("{:29}{}", "Total Score", totalScore())},
        {GuiSkinStyle3, corner, fmt::format("${}", cashtoassign)},
    }};
    // The cap is needed because ShowCount ends one above the number of lines, and would index past
    // the array.
    for (int i = 0; i < std::min(ShowCount, kLineCount); ++i) {
        gui().box(lines[i].area, lines[i].text, lines[i].skin.box);
    }
}

}  // namespace game
