// The hub with the top list, and its two lists: the player's own levels and those downloaded.
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/singlemenu/single_menu.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/level_strips.h"

namespace game {

using namespace single;

namespace {

// Drives the hub and the two lists reached from it, the player's own levels and the downloaded
// ones. Each "up" routine records its screen in Storecheck, through which change later finds the
// matching "down" and clickcontrol finds the buttons. Because change runs the old "down" before
// the new "up", a piece that two screens share, such as Userlvlfooter, is parked first and then
// told to arrive; the other way round, park would call off the arrival.
constexpr Name kCreatedList = "sliderCreatelvlHorizontal";
constexpr Name kDownloadedList = "sliderHorizontal";
constexpr float kCreatedListParked = -2;
constexpr float kDownloadedListParked = -2.5f;
constexpr int kLongestCode = 50;

}  // namespace

Buttons SingleMenu::hubButtons() {
    const auto openCreated = [this] {
        // The list is filled here and not in createlvl2up, so coming back from the create form
        // shows it as it was last filled. The move with time 0 puts the strip at its parked
        // height, from where createlvl2up raises it.
        SlidercreatelvlControlHorizontal::mee->setCreatedItems();
        slide(kCreatedList, {.y = kCreatedListParked, .time = 0});
        change(&SingleMenu::createlvl2up);
    };
    const auto openDownloads = [this] {
        slide(kDownloadedList, {.y = kDownloadedListParked, .time = 0});
        SliderControlHorizontal::mee->setDownloadedItems();
        change(&SingleMenu::Downloadlvlup);
    };
    return {{"Dailylvl", pressDaily},
            {"SelectLVL", changeTo(&SingleMenu::Levelsup)},
            {userlvlbackbtn, changeTo(&SingleMenu::Menuup)},
            {createlvlbtn, openCreated},
            {downloadlvlbtn, openDownloads}};
}

Buttons SingleMenu::createdListButtons() {
    return {{createbtn, changeTo(&SingleMenu::Createlvlup)},
            {creatlvl2backbtn, changeTo(&SingleMenu::Userlvlsup)}};
}

Buttons SingleMenu::downloadButtons() {
    return {{downlvlback, changeTo(&SingleMenu::Userlvlsup)},
            {downloadbtn, [this] { LevelParser::mee->getLevelDataAt(LevelNametext, false); }}};
}

void SingleMenu::Userlvlsup() {
    // By now change has used the old Storecheck to send the previous screen away, so it can be
    // overwritten. An "up" that left it alone would have the next change park the wrong screen.
    Storecheck = {&SingleMenu::Userlvlsup, &SingleMenu::Userlvlsdown, &SingleMenu::hubButtons};
    topRowIn({"Userlvlfooter", userlvlbackbtn}, kArrive);
    slide({{createlvlbtn, {.x = 0}},
           {"SelectLVL", {.x = 0.7961582f}},
           {"Dailylvl", {.x = 0.5017333f}}},
          kArrive);
    slide({{downloadlvlbtn, {.x = 0}},
           {"userstrip", {.x = 0.4944855f}},
           {"sliderVertical", {.x = 2.4f, .y = -3.4f}},
           {"userlvlbg", {.alpha = 0.8f}},
           {"userlvlbigbg", {.alpha = 0.46f}}},
          {.time = 1, .delay = 1.85f});
}

void SingleMenu::Userlvlsdown() {
    // These pieces are gone after 0.5 + 1 = 1.5 seconds, before the 1.75 at which kArrive starts
    // the next screen.
    const Motion timing = leave(1, 0.5f);
    topRowOut({"Userlvlfooter", userlvlbackbtn}, timing);
    park({{createlvlbtn, {.x = -0.5348951f}},
          {downloadlvlbtn, {.x = -0.5348951f}},
          {"userstrip", {.x = 1.090313f}},
          {"sliderVertical", {.x = 10.169f}},
          {"userlvlbg", {.alpha = 0}}},
         timing);
    // These three start almost at once, 0.45 seconds ahead of the rest.
    park({{"userlvlbigbg", {.alpha = 0}}, {"SelectLVL", {.x = 5}}, {"Dailylvl", {.x = 5}}},
         leave(1, 0.05f));
}

void SingleMenu::createlvl2up() {
    Storecheck = {&SingleMenu::createlvl2up, &SingleMenu::createlvl2down,
                  &SingleMenu::createdListButtons};
    topRowIn({"Createlvl2footer", creatlvl2backbtn}, kArrive);
    slide({{"createlvl2bg", {.alpha = 0.5f}},
           {"scrollmaskleft", {.alpha = 0.5f}},
           {"scrollmaskright", {.alpha = 0.5f}},
           {createbtn, {.y = 0.2849711f}},
           {"newlvl1", {.y = 0.3695616f}},
           {kCreatedList, {.y = -0.5f, .alpha = 0.5f, .delay = 1.6f}}},
          kArrive);
}

void SingleMenu::createlvl2down() {
    const Motion timing = leave(1, 0.05f);
    topRowOut({"Createlvl2footer", creatlvl2backbtn}, timing);
    park({{"createlvl2bg", {.alpha = 0}},
          {"scrollmaskleft", {.alpha = 0}},
          {"scrollmaskright", {.alpha = 0}},
          {createbtn, {.y = -0.5f}},
          {"newlvl1", {.y = -0.5f}},
          {kCreatedList, {.y = kCreatedListParked}}},
         timing);
}

void SingleMenu::Downloadlvlup() {
    Storecheck = {&SingleMenu::Downloadlvlup, &SingleMenu::Downloadlvldown,
                  &SingleMenu::downloadButtons};
    topRowIn({"Userlvlfooter", downlvlback}, kArrive);
    slide({{"downloadlvlbg", {.alpha = 0.5f}},
           {"downscrollmaskleft", {.alpha = 0.5f}},
           {"downscrollmaskright", {.alpha = 0.5f}},
           {downloadbtn, {.y = 0.6817999f}},
           {kDownloadedList, {.y = -0.009646118f, .alpha = 0.5f, .delay = 1.65f}},
           {"Lvlcodebox", {.y = 0.772062f}}},
          kArrive);
    // The code field is drawn each frame and does not slide with Lvlcodebox, so a delayed call to
    // downlvl moves it into view.
    callLater("downlvl", 2);
}

void SingleMenu::Downloadlvldown() {
    // Without this, leaving within two seconds would let the waiting call undo kFieldHidden and
    // show the field over the next screen.
    cancelCalls("downlvl");
    lvlnametext = kFieldHidden;
    const Motion timing = leave(1, 0.05f);
    topRowOut({"Userlvlfooter", downlvlback}, timing);
    park({{"downloadlvlbg", {.alpha = 0}},
          {"downscrollmaskleft", {.alpha = 0}},
          {"downscrollmaskright", {.alpha = 0}},
          {downloadbtn, {.y = -0.5f}},
          {kDownloadedList, {.y = kDownloadedListParked}},
          {"Lvlcodebox", {.y = -0.5f}}},
         timing);
}

void SingleMenu::drawCodeField() {
    const std::string_view prompt = kCodePrompt;
    // This has to be read before the field is drawn, since textField may change LevelNametext. A
    // key typed at the end turns the prompt into "Enter Level CodeA", and erasing the prompt's 16
    // characters leaves "A". If the last letter is deleted instead, 15 characters remain and
    // erase, which stops at the end of the string, empties the field.
    const bool wasUntouched = LevelNametext == prompt;
    const int width = screenWidth();
    // The style is a copy, because drawNameField uses username_style too and would otherwise turn
    // pale with the prompt.
    GuiStyle style = username_style;
    if (wasUntouched) style.textColor = style.textColor.withAlpha(0.5f);  // a prompt, not a code
    gui().textField({width / lvlnametext, screenHeight() / 5.9, width / 5.9, width / 23},
                    LevelNametext, kLongestCode, style);
    // The first key replaces the prompt.
    if (wasUntouched && LevelNametext != prompt) LevelNametext.erase(0, prompt.size());
}

}  // namespace game
