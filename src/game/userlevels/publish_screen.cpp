/*
 * Starts a level's publishing from a completion screen, with savedtoServer as the one guard. Once
 * startPublish has raised it, a second publish is refused and keepUnpublished saves nothing.
 */
#include "game/userlevels/publish_screen.h"

#include "engine/content/scenes.h"
#include "engine/platform/services.h"
#include "game/core/menu_state.h"
#include "game/core/slides.h"
#include "game/userlevels/level_parser.h"
#include "game/userlevels/server_address.h"

namespace game {

void PublishScreen::tickTerms(ScreenPicture& box, bool accepted) {
    TermsAccepted = accepted;
    box.texture =
        loadTexture(accepted ? "Leveleditortexture/Select" : "Leveleditortexture/Deselect");
}

void PublishScreen::openTerms() {
    services().openPage(termsAddress());
}

bool PublishScreen::startPublish() {
    if (!TermsAccepted || savedtoServer) return false;
    // Raised before the save is asked for, so a repeated press is refused from then on. Refused
    // terms return earlier and leave it down, so the player can tick the box and press again.
    savedtoServer = true;
    LevelParser::mee->saveToServer(false);
    return true;
}

void PublishScreen::keepUnpublished() const {
    if (!savedtoServer) LevelParser::mee->saveToServer(true);
}

void PublishScreen::leaveForNewLevel() {
    loadScene("Menu");
    MenuState::Iscreatenew = true;
    MenuState::islevelcomplete = false;
}

void PublishScreen::showSuccess(Object& panel, ScreenText& codeText, const std::string& code) {
    codeText.text = code;
    slide({{panel, {.y = 0.4f}}, {codeText.object(), {.y = 0.54f}}}, {.time = 0.5f});
}

}  // namespace game
