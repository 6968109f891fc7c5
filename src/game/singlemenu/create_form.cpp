// The theme, length and creator of a new level, then the offer of the tutorial.
#include <array>

#include "engine/base/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/editor_state.h"
#include "game/core/loading.h"
#include "game/core/menu_state.h"
#include "game/singlemenu/single_menu.h"
#include "levelformat/creator_name.h"

namespace game {

using namespace single;

namespace {

// Collects a theme, a distance and a creator's name for a new level, then offers the tutorial
// before the editor opens. Presses store the first two in MenuState, while the typed name stays in
// CreateLevelNametext until askAboutTutorial passes it on. Createlvlup has to run first: it
// registers the form's buttons in Storecheck and sets cratelvl, which decides whether the choices
// or the answers to the question respond.
constexpr std::array kThemeButtons{Theme1btn, Theme2btn, Theme3btn, Theme4btn, Theme5btn};
constexpr std::array kThemeFaces{"ni8", "fantasy", "ice", "desert", "sky scrapper"};  // unchosen
constexpr std::array kDistanceButtons{Distance1btn, Distance2btn, Distance3btn};
constexpr std::array kDistanceFaces{"1000mtr", "5000mtr", "10000mtr"};

std::string markOf(Name themeButton) {
    return std::string(themeButton) + "Select";
}

void dress(const std::string& picture, const std::string& face) {
    named<ScreenPicture>(picture).texture = loadTexture("Leveleditortexture/" + face);
}

Slides choicesAt(float themes, float marks, float distances) {
    Slides rows = toHeight(distances, {kDistanceButtons.begin(), kDistanceButtons.end()});
    for (const Name theme : kThemeButtons) {
        rows.push_back({theme, {.y = themes}});
        rows.push_back({markOf(theme), {.y = marks}});
    }
    return rows;
}

}  // namespace

Buttons SingleMenu::formButtons() {
    const Button back{creatlvlbackbtn, changeTo(&SingleMenu::createlvl2up)};
    // The list is built anew for each press that reaches the form, so clearing cratelvl is enough
    // to switch from the choices to the two answers. The back button works in both cases.
    if (!cratelvl) {
        return {{"no", [] { loading::open("LevelEditor"); }},
                {"yes", [] { loading::open("TutorialScene"); }},
                back};
    }
    return {{createstartbtn, [this] { askAboutTutorial(); }},
            back,
            {Theme1btn, Theme1},
            {Theme2btn, Theme2},
            {Theme3btn, Theme3},
            {Theme4btn, Theme4},
            {Theme5btn, Theme5},
            {Distance1btn, distence1},
            {Distance2btn, distence2},
            {Distance3btn, distence3}};
}

// The theme counts from 0 but the picture names count from 1: theme 2 gives Theme3 the face
// selectedsky3 and its mark the face select, and the other four go back to their unchosen looks.
void SingleMenu::chooseTheme(int theme) {
    MenuState::skyboxnumber = theme;
    for (int i = 0; i < int(kThemeButtons.size()); ++i) {
        dress(markOf(kThemeButtons.at(i)), i == theme ? "select" : "deselect");
        // The chosen card lights up as it does in the page menu's form.
        const std::string face =
            i == theme ? "selectedsky" + std::to_string(i + 1) : kThemeFaces.at(i);
        named<ScreenPicture>(kThemeButtons.at(i)).texture = loadTexture("select theme/" + face);
    }
}

void SingleMenu::chooseDistance(int length) {
    MenuState::lvldistance = length;
    for (int i = 0; i < int(kDistanceButtons.size()); ++i) {
        // The length counts from 1, so length 2 matches i = 1 and loads 5000mtr-s, while the other
        // two get 1000mtr-u and 10000mtr-u.
        const std::string face = kDistanceFaces.at(i);
        dress(kDistanceButtons.at(i), face + (i + 1 == length ? "-s" : "-u"));
    }
}

void SingleMenu::Createlvlup() {
    Storecheck = {&SingleMenu::Createlvlup, &SingleMenu::Createlvldown, &SingleMenu::formButtons};
    topRowIn({"Createlvlfooter", creatlvlbackbtn}, kArrive);
    slide(choicesAt(0.4544107f, 0.7449144f, 0.2733009f), kArrive);
    slide({{"createlvlbg", {.alpha = 0.5f}},
           {"LvlNamebox", {.y = 0.09354624f}},
           {createstartbtn, {.y = 0.09493497f}}},
          kArrive);
    cratelvl = true;
    callLater("creatlvl", 2);
}

void SingleMenu::Createlvldown() {
    // A call still pending would bring the name field back over the next screen, so it is called
    // off before the field is hidden. The negative divisor puts the left edge out of view: at a
    // width of 1200 it lies at 1200 / -2.4 = -500, and the field is only about 218 wide.
    cancelCalls("creatlvl");
    createlvlnametext = -2.4f;
    const Motion timing = leave(1, 0.05f);
    topRowOut({"Createlvlfooter", creatlvlbackbtn}, timing);
    park(choicesAt(-0.5f, -0.5f, -0.5f), timing);
    park(toHeight(-0.5f, {"LvlNamebox", createstartbtn}), timing);
    park(toHeight(kBelow, {"areyousure", "yes", "no"}), timing);
    park({{"createlvlbg", {.alpha = 0}}, {"createAlpha", {.alpha = 0}}}, timing);
}

void SingleMenu::drawNameField() {
    const int width = screenWidth();
    gui().textField({width / createlvlnametext, screenHeight() / 1.17, width / 5.5, width / 35},
                    CreateLevelNametext, levelformat::kLongestCreatorName, username_style);
    CreateLevelNametext = levelformat::creatorNameFrom(CreateLevelNametext);
}

bool SingleMenu::isFormComplete() const {
    // Theme 0 is a real choice, so only a negative number means none, whereas distances start at 1
    // and 0 means none.
    return MenuState::skyboxnumber >= 0 && MenuState::lvldistance != 0 &&
           !CreateLevelNametext.empty() && CreateLevelNametext != "Enter Your Name";
}

void SingleMenu::askAboutTutorial() {
    if (!isFormComplete()) {
        logDebug("pls select all");
        return playUiSound("denied");
    }
    cratelvl = false;
    slide({{"areyousure", {.y = 0.4382263f}},
           {"yes", {.y = 0.4465271f}},
           {"no", {.y = 0.4465271f}},
           {"createAlpha", {.alpha = 0.3f}}},
          {.time = 1, .delay = 0.5f});
    // Either answer loads another scene, so the name is handed over here, as the question comes
    // up.
    NewLvlCompleteUsercreatingState::NameString = CreateLevelNametext;
    store().setText("myuname", CreateLevelNametext);
}

}  // namespace game
