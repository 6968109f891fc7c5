/*
 * Draws the code field while the download page is active, strips what cannot be in a code, and
 * hands the code to LevelParser when the download button is pressed.
 */
#include "game/userlevels/downloadlvlbtn.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

constexpr int kLongestCode = 7;

bool belongsInCode(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

ENGINE_COMPONENT(Downloadlvlbtn);

void Downloadlvlbtn::onStart() {
    meee = this;
    username_style.fontSize = screenWidth() / 50;
}

void Downloadlvlbtn::onInterface() {
    if (!Menu_TesselState::downloadlvlactive) return;
    const int width = screenWidth();
    // On a screen 1000 px high the field is at 238 with the object at y 0, and at 138 with it at
    // 0.1.
    const double top = screenHeight() * (1 / 4.2 - object().position().y);  // slides with its page
    gui().textField({width / lvlnametext, top, width / 6, width / 2.3}, LevelNametext, kLongestCode,
                    username_style);
    // Runs after each drawing of the field, so lower-case letters vanish as they are typed:
    // "ab12C" becomes "12C".
    std::erase_if(LevelNametext, std::not_fn(belongsInCode));
}

void Downloadlvlbtn::clickcontrol(const Vec2& point) {
    if (isOver("Downloadlvlbtn", point) && !LevelNametext.empty()) {
        LevelParser::mee->getLevelDataAt(LevelNametext, false);
    }
    if (isOver("Downloadlvlback", point)) {
        Menu_TesselState::DownloadlvlDown();
        Menu_TesselState::userlvlUp();
    }
}

}  // namespace game
