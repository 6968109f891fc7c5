// The theme, length and creator of a new level, then the offer of the tutorial.
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/editor_state.h"
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"

namespace game {

using namespace single;

namespace {

constexpr std::array kDistanceFaces{"1000mtr", "5000mtr", "10000mtr"};
constexpr int kLongestName = 40;

std::string markOf(Name themeButton) {
    return std::string(themeButton) + "Select";
}

void dress(const std::string& picture, const std::string& face) {
    named<ScreenPicture>(picture).texture = loadTexture("Leveleditortexture/" + face);
}

void chooseTheme(size_t chosen) {
    MenuState::skyboxnumber = int(chosen);
    for (size_t i = 0; i < kThemeButtons.size(); ++i) {
        dress(markOf(kThemeButtons[i]), i == chosen ? "select" : "deselect");
    }
}

void chooseDistance(size_t chosen) {
    MenuState::lvldistance = int(chosen) + 1;
    for (size_t i = 0; i < kDistanceButtons.size(); ++i) {
        dress(kDistanceButtons[i], std::string(kDistanceFaces[i]) + (i == chosen ? "-s" : "-u"));
    }
}

void slideChoices(float themes, float marks, float distances, const Motion& timing) {
    for (const Name theme : kThemeButtons) {
        slide({{theme, {.y = themes}}, {markOf(theme), {.y = marks}}}, timing);
    }
    slideTo(distances, {kDistanceButtons.begin(), kDistanceButtons.end()}, timing);
}

}  // namespace

Buttons SingleMenu::formButtons() {
    Buttons buttons{{"no", [] { loading::open("LevelEditor"); }},
                    {"yes", [] { loading::open("TutorialScene"); }},
                    {creatlvlbackbtn, changeTo(&SingleMenu::createlvl2up)}};
    if (!cratelvl) return buttons;
    buttons.push_back({createstartbtn, [this] { askAboutTutorial(); }});
    for (size_t i = 0; i < kThemeButtons.size(); ++i) {
        buttons.push_back({kThemeButtons[i], [i] { chooseTheme(i); }});
    }
    for (size_t i = 0; i < kDistanceButtons.size(); ++i) {
        buttons.push_back({kDistanceButtons[i], [i] { chooseDistance(i); }});
    }
    return buttons;
}

void SingleMenu::Createlvlup() {
    Storecheck = {&SingleMenu::Createlvlup, &SingleMenu::Createlvldown};
    topRowIn({"Createlvlfooter", creatlvlbackbtn}, kArrive);
    slideChoices(0.4544107f, 0.7449144f, 0.2733009f, kArrive);
    slide({{"createlvlbg", {.alpha = 0.5f}},
           {"LvlNamebox", {.y = 0.09354624f}},
           {createstartbtn, {.y = 0.09493497f}}},
          kArrive);
    cratelvl = true;
    callLater("creatlvl", 2);
}

void SingleMenu::Createlvldown() {
    cancelCalls("creatlvl");
    createlvlnametext = -2.4f;
    const Motion timing = leave(1, 0.05f);
    topRowOut({"Createlvlfooter", creatlvlbackbtn}, timing);
    slideChoices(-0.5f, -0.5f, -0.5f, timing);
    slideTo(-0.5f, {"LvlNamebox", createstartbtn}, timing);

    // The question goes with the form, even one that is still waiting to come in.
    for (const Name piece : {"areyousure", "yes", "no", "createAlpha"}) stopTweens(named(piece));
    slideTo(kBelow, {"areyousure", "yes", "no"}, timing);
    slide({{"createlvlbg", {.alpha = 0}}, {"createAlpha", {.alpha = 0}}}, timing);
}

void SingleMenu::drawNameField() {
    const int width = screenWidth();
    gui().textField({width / createlvlnametext, screenHeight() / 1.17, width / 5.5, width / 35},
                    CreateLevelNametext, kLongestName, username_style);
}

bool SingleMenu::isFormComplete() const {
    return MenuState::skyboxnumber >= 0 && MenuState::lvldistance != 0 &&
           !CreateLevelNametext.empty() && CreateLevelNametext != "Enter Your Name";
}

void SingleMenu::askAboutTutorial() {
    if (!isFormComplete()) return;
    cratelvl = false;
    slide({{"areyousure", {.y = 0.4382263f}},
           {"yes", {.y = 0.4465271f}},
           {"no", {.y = 0.4465271f}},
           {"createAlpha", {.alpha = 0.3f}}},
          {.time = 1, .delay = 0.5f});
    NewLvlCompleteUsercreatingState::NameString = CreateLevelNametext;
    store().setText("myuname", CreateLevelNametext);
}

}  // namespace game
