/*
 * Turns a level code into a running scene, and the editor's scene back into level text. Opening
 * runs from getLevelDataAt to takeLevel, which leaves the pieces in static fields and changes
 * scene; the new scene then has to call loadMyObjectsAfterSceneLoad to build from them. Saving
 * gathers the placed pieces into a Submission for the device or the server.
 * prevCreatedState::lvledit steers both ways: it picks the scene that opens, and whether a save
 * keeps the level's code or draws a new one.
 */
#include "game/userlevels/level_parser.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/services.h"
#include "engine/world/world.h"
#include "game/core/buttons.h"
#include "game/core/editor_state.h"
#include "game/core/loading.h"
#include "game/core/menu_pages.h"
#include "game/core/menu_state.h"
#include "game/core/premenu.h"
#include "game/core/scene_kinds.h"
#include "game/userlevels/publish_screen.h"
#include "game/userlevels/server_address.h"
#include "game/widgets/share_script.h"
#include "levelformat/level_code.h"

namespace game {

ENGINE_COMPONENT(LevelParser);

void LevelParser::describe(Schema& schema) {
    describePopups(schema);
    schema.field("skybox", skybox);
    schema.field("copiedNote", copiedNote);
    schema.field("leftOutNote", leftOutNote);
    // forerrorpop asks callLater for this method by name, so the two strings must stay the same.
    schema.method("gomenuf", [] { loadScene("Menu"); });
}

void LevelParser::onCreate() {
    HideLoading();
    object().keepAcrossScenes();
    mee = this;
    startime = true;
    displaytimer = named<ScreenText>("CountDowntimer");
    displaytimer->fontSize = screenWidth() / 60;
    device::prepareLists();
}

void LevelParser::onFrame() {
    if (input().pointerPressed()) forerrorpop(input().pointer());
    countDown(frameTime());
}

void LevelParser::forerrorpop(const Vec2& point) {
    const auto pressed = [&](const Ref<ScreenPicture>& button) {
        if (!button->hitTest(point)) return false;
        playClick();
        return true;
    };
    if (pressed(codeerrorokbtn)) {
        HideLoading();
        hideInvalidCode();
    }
    if (pressed(updateBtn)) services().openPage(setting("store-link"));
    if (pressed(CloseBtn)) {
        // getCurrentVerion cleared this when it showed the popup; closing the popup sets it again
        // before the menu loads.
        Premenu::runWithOutStop = true;
        hideUpdate();
        callLater("gomenuf", 1);
    }
    if (pressed(neterrorokbtn)) {
        HideLoading();
        hideNetworkError();
        if (PublishScreen* screen = PublishScreen::current()) screen->onFailureRead();
    }
}

void LevelParser::getLevelDataAt(const std::string& code, bool local, LevelOutcome outcome) {
    if (!isServerReachable()) showNetworkError();
    // The list is emptied before its pieces are destroyed, so it holds nothing of the old level
    // while the next one loads.
    for (const Ref<Object>& piece : std::exchange(MainViewState::allobjs, {})) {
        if (piece) piece->destroy();
    }
    // Set before the outcome is known, because the scene that opens reads it to note the level as
    // played.
    levelpath = code;
    if (local) {
        if (!parseLevelXMAndLCreateObjs(device::textOf(code))) return refuseLevel(outcome);
        outcome.opened();
    } else if (levelformat::isPlainCode(code)) {
        // loadLevel hides this again as soon as the reply is in, whether or not the level can be
        // used.
        ShowLoading();
        startRoutine(loadLevel(code, std::move(outcome)));
    } else {
        // A code that is not plain is refused here, without a request to the server.
        refuseLevel(outcome);
    }
}

// With no code yet, fetchDailyChallenge asks for one and calls back here only once it is not
// empty; otherwise it refuses, so the two cannot call each other without end.
void LevelParser::playDailyChallenge(LevelOutcome outcome) {
    const std::string& code = DorrikJsonListParserState::dailyChallengelevelName;
    if (code.empty()) {
        ShowLoading();
        return startRoutine(fetchDailyChallenge(std::move(outcome)));
    }
    MenuState::Isdialymode = true;
    getLevelDataAt(code, false, std::move(outcome));
}

void LevelParser::refuseLevel(const LevelOutcome& outcome,
                              std::optional<levelformat::ServedLimit> limit) {
    showInvalidCode(limit);
    // Both were set for this level, and would otherwise be taken to mean the next one.
    prevCreatedState::lvledit = false;
    MenuState::Isdialymode = false;
    // Comes last, so that a handler that opens another level starts with both flags cleared.
    outcome.refused();
}

bool LevelParser::parseLevelXMAndLCreateObjs(std::string_view text) {
    std::string problem;
    std::optional<levelformat::Level> level =
        levelformat::readKeptLevel(text, piecesLeftOut, &problem);
    return takeLevel(std::move(level), problem);
}

// Kept and served levels both end here. On false, neither the pieces nor the MenuState values have
// been touched.
bool LevelParser::takeLevel(std::optional<levelformat::Level> level, const std::string& problem) {
    if (!level) {
        logDebug("level text refused: {}", problem);
        return false;
    }
    // These must be filled before loading::open, since they are all that the next scene has to
    // build from.
    allnodes = std::move(level->pieces);
    MenuState::skyboxnumber = level->theme;
    MenuState::lvldistance = level->length;
    loading::open(prevCreatedState::lvledit ? "LevelEditor" : "LEVEL_USERS");
    return true;
}

void LevelParser::loadMyObjectsAfterSceneLoad() {
    std::erase_if(MainViewState::allobjs, [](const Ref<Object>& piece) { return !piece; });
    for (const auto& [name, x, y, angle] : allnodes) {
        // The piece's name is also the name of its template. Pieces lie flat, at z 0, and turn
        // about the z axis only.
        Object& piece = instantiate(name, {Vec3(x, y, 0), fromEuler({0, 0, angle})});
        // getallobj_str writes this name into the level text, so it has to stay the template's
        // name for the level to load again.
        piece.setName(name);
        MainViewState::allobjs.emplace_back(piece);
        if (prevCreatedState::lvledit) RTControllerState::InventortList.emplace_back(piece);
    }
    if (Object* finish = findNamed("LevelComplete_End")) {
        // The scene marks the possible ends by name: a length of 3 moves the finish to the object
        // "Endpoint3".
        finish->setPosition(named("Endpoint" + std::to_string(MenuState::lvldistance)).position());
    }
    device::notePlayed(std::string(levelformat::withoutFileEnding(levelpath)),
                       MenuState::skyboxnumber);
    // The count goes back to 0 even when there is no mee to tell of it, so a later scene does not
    // report it again.
    if (const size_t leftOut = std::exchange(piecesLeftOut, 0); leftOut > 0 && mee) {
        tellOfPiecesLeftOut(leftOut);
    }
}

// The level opens without them, and is saved so at the next pause.
void LevelParser::tellOfPiecesLeftOut(size_t count) {
    constexpr float kShownSeconds = 6;
    Object& note = instantiate(mee->leftOutNote);
    note.child("Count").get<ScreenText>().text =
        count == 1
            ? "One piece of this level lay out of reach, and was left out."
            : fmt::format("{} pieces of this level lay out of reach, and were left out.", count);
    note.destroyUnscaled(kShownSeconds);
}

void LevelParser::saveToServer(bool local) {
    if (!inLevelEditor()) return;
    if (!isServerReachable()) showNetworkError(0.4992768f, 0.5115047f);
    const std::string XmlizedString = getallobj_str();
    // A level opened for editing is saved under its own code. A new one draws a code, which
    // localSaveFun then remembers, so the second save in that visit replaces the first instead of
    // adding a level.
    const std::string _FileName =
        prevCreatedState::lvledit ? prevCreatedState::overwriteLevelName : randomIDGenerator();
    const Submission level{{.code = _FileName,
                            .text = XmlizedString,
                            .creator = NewLvlCompleteUsercreatingState::NameString,
                            .theme = MenuState::skyboxnumber,
                            .length = MenuState::lvldistance},
                           findNamed("Camera")};
    if (local) return localSaveFun(level);
    startRoutine(UploadData(level));
}

// Writes just what loadMyObjectsAfterSceneLoad reads back: name, x, y and the z angle. Entries
// whose object is gone are skipped.
std::string LevelParser::getallobj_str() {
    levelformat::Level level{MenuState::skyboxnumber, MenuState::lvldistance, {}};
    for (const Ref<Object>& piece : MainViewState::allobjs) {
        if (!piece) continue;
        const Vec3 place = piece->position();
        level.pieces.push_back({piece->name(), place.x, place.y, piece->angles().z});
    }
    return levelformat::writeLevel(level);
}

// Looks only at this device. A clash on the server shows up as the reply kCodeTaken, which
// UploadData answers through takeNewCode.
std::string LevelParser::randomIDGenerator() {
    for (;;) {
        std::string code = levelformat::drawLevelCode(world().random());
        if (!device::holds(code)) return code;
    }
}

void LevelParser::localSaveFun(const Submission& level) {
    device::save(level);
    // A failed upload can end here after the player has left the editor. The level is still kept,
    // but the editing state now belongs to something else and is left alone.
    if (!level.editor) return;
    prevCreatedState::overwriteLevelName = level.code;
    prevCreatedState::lvledit = true;
}

void LevelParser::takeNewCode(Submission& level) {
    const std::string taken = std::exchange(level.code, randomIDGenerator());
    device::moveDraft(taken, level.code);
    // The player may have opened another level while the upload ran; the editor follows the new
    // code only if it still holds the one that was taken.
    if (prevCreatedState::overwriteLevelName == taken) {
        prevCreatedState::overwriteLevelName = level.code;
    }
}

void LevelParser::shareMyLevelCode(const std::string& code) {
    const std::string name = "My Level code: " + code;
    const std::string caption = setting("game-title") + " -New Bike Racing Game";
    const std::string description =
        "Can you Play my created level in vantorel 3D -New Bike Racing Game";
    shareText(caption,
              fmt::format("{}\n{}\n{}\n{}", name, description, setting("share-link"),
                          setting("share-picture")),
              {}, mee ? mee->copiedNote : "");
}

}  // namespace game
