/*
 * Runs the form for a new level from its opening to the choice between the tutorial and the
 * editor. Theme and length go straight into MenuState, while the name stays in the component until
 * the form is accepted and is then stored and passed on. The same completeness test lights the
 * start button each frame and guards its press. Which buttons answer depends first on `asked_` and
 * then on whether the form is up.
 */
#include "game/editor/createlvlbtns.h"

#include <span>

#include "engine/gui/gui.h"
#include "engine/gui/screen_picture.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "game/core/editor_state.h"
#include "game/core/loading.h"
#include "game/core/menu_pages.h"
#include "game/core/menu_state.h"
#include "game/core/slides.h"
#include "game/userlevels/downloadlvlbtn.h"

namespace game {
namespace {

using Pages = Menu_TesselState;

constexpr int kLongestName = 8;

/// What the name field takes: letters, digits and blanks, up to its length.
void keepToTheField(std::string& name) {
    // Bytes above 127 are dropped before std::isalnum sees them, so the result does not hang on
    // the locale for them, and the cut below cannot split a multi-byte character.
    std::erase_if(name, [](unsigned char letter) {
        return letter != ' ' && (letter > 127 || !std::isalnum(letter));
    });
    if (name.size() > size_t(kLongestName)) name.resize(kLongestName);
}

struct Choice {
    const char* button;
    const char* plain;  // pictures below "select theme/"
    const char* chosen;
};
constexpr std::array<Choice, 5> kThemes{{{"nightTheme", "ni8", "selectedsky1"},
                                         {"fantasyTheme", "fantasy", "selectedsky2"},
                                         {"iceTheme", "ice", "selectedsky3"},
                                         {"desertTheme", "desert", "selectedsky4"},
                                         {"skyTheme", "sky scrapper", "selectedsky5"}}};
constexpr std::array<Choice, 3> kLengths{{{"250Mts", "250 mts", "250_selected"},
                                          {"500Mts", "500mts", "500_selected"},
                                          {"1000Mts", "1000mts", "1000_selected"}}};

// The chosen entry is found by its address, so `chosen` must be a valid index into `row`. The
// other buttons get their plain face back, which leaves one lit at a time.
void light(std::span<const Choice> row, int chosen) {
    for (const Choice& each : row) {
        const std::string face = &each == &row[chosen] ? each.chosen : each.plain;
        named<ScreenPicture>(each.button).texture = loadTexture("select theme/" + face);
    }
}

void closeForm() {
    // The text field is drawn by onInterface at this x, so it has to be moved off the left edge
    // separately from the page.
    createlvlbtns::nametextposs = -20000;
    Pages::SelectthemeDown();
    Pages::CreatelvlUp();
}

void closeCreatedLevels() {
    Pages::CreatelvlDown();
    Pages::userlvlUp();
}

}  // namespace

ENGINE_COMPONENT(createlvlbtns);

void createlvlbtns::openForm() {
    Pages::CreatelvlDown();
    Pages::SelectthemeUp();
    nametextposs = float(screenWidth()) / 2.9f;
}

void createlvlbtns::onStart() {
    // Starts off screen: at 1280 wide this is about -492, and the field is 213 wide, so its right
    // edge is near -279.
    nametextposs = float(screenWidth()) / -2.6f;
    // A hand-edited or older save may hold any name.
    playerNametext = store().getText("myuname");
    keepToTheField(playerNametext);
}

void createlvlbtns::onFrame() {
    PressHandler::onFrame();
    const float alpha = isComplete() ? 0.5f : 0.15f;
    // Repeated each frame, so the button follows the theme, the length and the name without any of
    // them having to report a change.
    slide("enterNameSrart", {.alpha = alpha});
}

void createlvlbtns::onInterface() {
    if (!Pages::Inselectthemeactive) return;
    const int width = screenWidth();
    gui().textField({nametextposs, screenHeight() / 1.24, width / 6, width / 3.3}, playerNametext,
                    kLongestName, Downloadlvlbtn::meee->username_style);
    keepToTheField(playerNametext);
}

void createlvlbtns::clickcontrol(const Vec2& point) {
    // Tested first, because askAboutTutorial clears Inselectthemeactive, and the presses would
    // otherwise go to the buttons of the created levels.
    if (asked_) {
        press(point, {{"nobtn", [] { loading::open("LevelEditor"); }},
                      {"yesbtn", [] { loading::open("TutorialScene"); }}});
    } else if (Pages::Inselectthemeactive) {
        press(point, formButtons());
    } else {
        press(point, {{"createlvlbtn", openForm}, {"Createlvlback", closeCreatedLevels}});
    }
}

Buttons createlvlbtns::formButtons() {
    return {{"backSelTheme", closeForm}, {"1000Mts", distence3},
            {"250Mts", distence1},       {"500Mts", distence2},
            {"nightTheme", Theme1},      {"fantasyTheme", Theme2},
            {"iceTheme", Theme3},        {"desertTheme", Theme4},
            {"skyTheme", Theme5},        {"enterNameSrart", [this] { askAboutTutorial(); }}};
}

void createlvlbtns::chooseTheme(int theme) {
    MenuState::skyboxnumber = theme;
    light(kThemes, theme);
}

void createlvlbtns::chooseLength(int length) {
    MenuState::lvldistance = length;
    // Lengths count from 1, since 0 means that none is chosen, while the row counts from 0: length
    // 3 lights the third entry, "1000_selected".
    light(kLengths, length - 1);
}

bool createlvlbtns::isComplete() const {
    // Themes count from 0, so a missing choice has to be negative.
    return MenuState::skyboxnumber >= 0 && MenuState::lvldistance != 0 && !playerNametext.empty();
}

void createlvlbtns::askAboutTutorial() {
    // A dimmed start button still takes presses, so an incomplete form is turned away here.
    if (!isComplete()) return;
    NewLvlCompleteUsercreatingState::NameString = playerNametext;
    store().setText("myuname", playerNametext);
    Pages::Inselectthemeactive = false;
    asked_ = true;
    // The rows without an alpha fade to the shared 0.5, and only the backdrop stops at 0.3.
    slide({{"blackbg", {.alpha = 0.3f}}, {"tutorialpopup"}, {"nobtn"}, {"yesbtn"}},
          {.alpha = 0.5f, .time = 0.8f, .delay = 0.05f});
}

}  // namespace game
