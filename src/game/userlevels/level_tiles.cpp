/*
 * Shows levels as tiles and turns a press on one into a request to LevelParser. The strips set a
 * tile's code after making it, and onStart puts that code on screen. Presses on either kind of
 * playable tile go through openLevel, while rows of the top list only show what TimeMsg brings
 * them.
 */
#include "game/userlevels/level_tiles.h"

#include "engine/platform/screen.h"
#include "game/core/menu_state.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

// Clears both menu flags before asking for the level. LevelParser::mee is used unchecked, so the
// parser must exist before a tile can be pressed.
void openLevel(const std::string& code, bool local, LevelOutcome outcome = {}) {
    MenuState::InCrateLvl = false;
    MenuState::InDownloadLvl = false;
    LevelParser::mee->getLevelDataAt(code, local, std::move(outcome));
}

}  // namespace

ENGINE_COMPONENT(prevCreated);
ENGINE_COMPONENT(prevDonloaded);
ENGINE_COMPONENT(Tile);

void prevCreated::describe(Schema& schema) {
    schema.field("playBtn", playBtn);
    schema.field("editlvl", editlvl);
    schema.field("published", published);
    schema.field("sharebtn", sharebtn);
    schema.field("createlvlGui", createlvlGui);
    schema.field("createdlvlcode", createdlvlcode);
    schema.field("createdlvlcodetitle", createdlvlcodetitle);
}

void prevCreated::onStart() {
    createdlvlcodetitle->fontSize = screenWidth() / 65;
    createdlvlcode->fontSize = screenWidth() / 55;
    createdlvlcode->text = levelName;
}

void prevCreated::showPublished(bool isPublished) const {
    // The edit button and the other three pieces are never active together, so a published level
    // can't be opened for editing from its tile.
    editlvl->setActive(!isPublished);
    for (const Ref<Object>& piece : {published, playBtn, sharebtn}) piece->setActive(isPublished);
}

void prevCreated::clickcontrol(const Vec2& point) {
    const auto pressed = [&](const Ref<Object>& button) {
        // A button hidden by showPublished must not take the press.
        return button->active() && isOver(button, point);
    };
    if (pressed(playBtn)) openLevel(levelName, false);
    if (pressed(editlvl)) {
        overwriteLevelName = levelName;
        // This state has to be set before openLevel: a level on the device is read within that
        // call, and takeLevel picks the editor scene by lvledit. If the level is refused,
        // refuseLevel clears the flag again.
        lvledit = true;
        // saveToServer sends this name as the creator, so an edited level keeps the one it had.
        NewLvlCompleteUsercreatingState::NameString = NameStringUname;
        openLevel(levelName, true);
    }
    if (pressed(sharebtn)) LevelParser::shareMyLevelCode(levelName);
}

void prevDonloaded::describe(Schema& schema) {
    schema.field("playBtn", playBtn);
    schema.field("myLvlGui", myLvlGui);
    schema.field("downloadlvlcodetext", downloadlvlcodetext);
    schema.field("downlocodetitle", downlocodetitle);
}

void prevDonloaded::onStart() {
    downlocodetitle->fontSize = screenWidth() / 55;
    downloadlvlcodetext->fontSize = screenWidth() / 45;
    downloadlvlcodetext->text = levelName;
}

void prevDonloaded::clickcontrol(const Vec2& point) {
    // The position is tested first, so a press elsewhere does not use up playactive. The exchange
    // then reads and clears it in one step, and a second press finds false.
    if (!isOver(playBtn, point) || !std::exchange(playactive, false)) return;
    // One play at a time; a level that could not be had may be tried again.
    const Ref<prevDonloaded> tile = this;
    // The answer may come after the menu and its tiles are gone, so the handler holds a Ref and
    // checks it instead of using this.
    openLevel(levelName, false, {.refused = [tile] {
                  if (tile) tile->playactive = true;
              }});
}

void Tile::describe(Schema& schema) {
    schema.field("srNoTxt", srNoTxt);
    schema.field("levelName", levelName);
    schema.field("playerName", playerName);
    schema.field("playedCount", playedCount);
    schema.method<LVO>("TimeMsg", [this](const LVO& voo) { TimeMsg(voo); });
}

void Tile::onCreate() {
    // The loop copies the Refs, but each copy still leads to the same text on screen.
    for (const auto& text : {srNoTxt, playerName, playedCount}) text->fontSize = screenWidth() / 50;
    levelName->fontSize = screenWidth() / 30;
}

// Leaves srNoTxt alone: the data sets the code, the player and the count, so a played of "12"
// reads "Plays: 12".
void Tile::TimeMsg(const LVO& voo) {
    levelName->text = "LEVEL CODE: " + voo.levelname;
    playerName->text = voo.uname;
    playedCount->text = "Plays: " + voo.played;
}

}  // namespace game
