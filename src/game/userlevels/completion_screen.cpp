/*
 * Runs the result screen of a user level from opening to retry. onStart pays the bonus and slides
 * the controls in, with one set for a test ride and another for a downloaded level. publishLevel
 * sets publishit, which holds back the inherited drawing and presses until onPublished or
 * onFailureRead clears it. retry moves the controls out and hands over to Leveleditretry, which
 * resets open_ so that the screen can open again.
 */
#include "game/userlevels/completion_screen.h"

#include "engine/audio/sound_source.h"
#include "engine/platform/screen.h"
#include "game/core/loading.h"
#include "game/core/ride_state.h"
#include "game/core/scene_kinds.h"
#include "game/core/screen_size.h"
#include "game/riding/leveltarget.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

// The success panel waits below the screen at this height. The lines go as soon as it sets off;
// kept until it is well in view, they would flash up between the publish and its news.
constexpr float kSuccessParked = -0.5f;

bool isTestRide() {
    return !inUserLevel();
}

void loadMenu() {
    loading::open("Menu");
}

}  // namespace

ENGINE_COMPONENT(NewLvlCompleteUsercreating);

void NewLvlCompleteUsercreating::describe(Schema& schema) {
    BoxResultScreen::describe(schema);
    schema.field("publish", publish);
    schema.field("terms1", terms1);
    schema.field("watchvideo", watchvideo);
    schema.field("publishLoading", publishLoading);
    schema.field("selctCheck", selctCheck);
    schema.method("enable", [this] { setEnabled(true); });
    schema.method("Start", [this] { onStart(); });
}

void NewLvlCompleteUsercreating::onStart() {
    // Both the "Start" message and the screen's own start step end up here. The first sets open_
    // and the later one returns, or the bonus would be paid and the slides started twice.
    if (std::exchange(open_, true)) return;
    mee = this;
    makeCurrent(*this);
    publishit = false;
    publishpopup = object().child("publishsuccses");
    publishtext = object().child("lvlcode").get<ScreenText>();
    publishtext->fontSize = screenWidth() / 30;
    cashLineDivisor_ = 10;
    acceptTerms(true);
    slideIn();
    award(bonusByTrackLength());
    object().get<SoundSource>().play();
    // Its pause button would show through.
    if (!isTestRide()) named<Leveltarget>("Leveltarget").setEnabled(false);
}

void NewLvlCompleteUsercreating::slideIn() {
    open({{Board, {.x = 0.03f, .y = 0.07f}},
          {terms1, {.x = 0.28f, .y = 0.22f, .delay = 0.9f}},
          {reply, {.x = 0.79f, .y = 0.41f, .delay = 0.95f}},
          {moregames, {.x = 0.8f, .y = 0.22f, .delay = 1}},
          {home, {.x = 0.13f, .y = 0.83f, .delay = 0.9f}},
          {watchvideo, {.x = 0.08f, .delay = 0.9f}}});
    const Slides afterTestRide{{publish, {.x = 0.65f, .y = 0.08f, .delay = 0.8f}},
                               {selctCheck, {.y = 0.22f, .delay = 0.9f}},
                               {publishLoading, {.alpha = 0}}};
    const Slides afterDownload{{Next, {.x = 0.79f, .y = 0.59f, .delay = 0.7f}},
                               {share, {.x = 0.7f, .y = 0.08f, .delay = 0.8f}}};
    slide(isTestRide() ? afterTestRide : afterDownload, {.time = 0.5f});
}

void NewLvlCompleteUsercreating::onInterface() {
    // Once onPublished has cleared publishit, the panel's height alone keeps the lines away: they
    // are drawn with it at -0.5, and no longer at -0.49.
    if (!publishit && publishpopup->position().y <= kSuccessParked) BoxResultScreen::onInterface();
}

void NewLvlCompleteUsercreating::clickcontrol(const Vec2& point) {
    if (!publishit) BoxResultScreen::clickcontrol(point);
}

Buttons NewLvlCompleteUsercreating::buttons() {
    return {{"Nexta_lvl", loadMenu},
            {"Homea_lvl",
             [this] {
                 keepUnpublished();
                 loadMenu();
             }},
            {"terms1a_lvl", openTerms},
            {"Replaya_lvl", [this] { retry(); }},
            {"Fba_lvl", [this] { publishLevel(); }},
            {"Sharea_lvl",
             [] {
                 if (isTestRide()) LevelParser::shareMyLevelCode(publishtext->text);
             }},
            {"craeteNewa_lvl",
             [] {
                 leaveForNewLevel();
                 // Set after the call, so that this value stands even if the call sets prevScene
                 // too.
                 prevScene = "createdlevel";
             }},
            {selctCheck, [this] { acceptTerms(!TermsAccepted); }}};
}

void NewLvlCompleteUsercreating::acceptTerms(bool accepted) {
    tickTerms(*selctCheck, accepted);
    slide(publish, {.alpha = accepted ? 1 : 0.1f, .time = accepted ? 0.2f : 0.3f});
}

void NewLvlCompleteUsercreating::publishLevel() {
    // When startPublish refuses, publishit stays false and the screen goes on taking presses.
    if (!startPublish()) return;
    publishit = true;
    slide(publishLoading, {.alpha = 1, .time = 0.5f});
}

void NewLvlCompleteUsercreating::onPublished(const std::string& code) {
    slide(publishLoading, {.alpha = 0, .time = 0.5f});
    publishit = false;
    // Takes the form's controls below the screen, one after another. Board, home and watchvideo
    // are not in the list and stay where they are.
    slide({{publish, {.x = 0.38f, .y = -1.05f, .delay = 0.5f}},
           {terms1, {.x = 0.28f, .y = -1.22f, .delay = 0.6f}},
           {reply, {.x = 0.79f, .y = -1.41f, .delay = 0.7f}},
           {moregames, {.x = 0.8f, .y = -1.22f, .delay = 0.8f}},
           {selctCheck, {.y = -1.41f, .delay = 0.6f}}},
          {.time = 0.5f, .ease = Ease::easeInExpo});
    showSuccess(*publishpopup, *publishtext, code);
    slide({{share, {.y = 0.22f, .delay = 0.5f}},
           {"twittera_lvl", {.y = 0.23f, .delay = 0.5f}},
           {"craeteNewa_lvl", {.y = 0.09f, .delay = 0.8f}}});
}

// Only fades the two pictures. publishit stays set, so presses are still dropped until
// onFailureRead clears it and shows publish again.
void NewLvlCompleteUsercreating::onRegistrationFailed() {
    slide({{publishLoading}, {publish}}, {.alpha = 0, .time = 0.5f});
}

void NewLvlCompleteUsercreating::onFailureRead() {
    // Tests and clears in one step: without a running publish there is nothing to restore.
    if (!std::exchange(publishit, false)) return;
    savedtoServer = false;
    slide({{publishLoading, {.alpha = 0}}, {publish, {.alpha = 1}}}, {.time = 0.5f});
}

void NewLvlCompleteUsercreating::retry() {
    slide(Board, {.x = 1.03f, .y = 0.07f, .time = 0.5f});
    // A time of 0 puts these outside the screen at once, where the next slideIn picks them up.
    // reply, for one, waits at x 1.79, a whole screen to the right of its place at 0.79.
    slide({{publish, {.x = 0.38f, .y = -1.05f}},
           {terms1, {.x = 0.28f, .y = -1.22f}},
           {selctCheck, {.y = -1.22f}},
           {reply, {.x = 1.79f, .y = 0.41f}},
           {moregames, {.x = 1.8f, .y = 0.22f}}},
          {.time = 0});
    slide(home, {.x = -0.13f, .y = 0.1f, .time = 0.5f, .delay = 0.9f});
    cancelCalls("callbutton1");
    ShowCount = 0;
    Leveleditretry();
    // While this is set, Crashsetup::onLateFrame does not open the fail overlay, so a crash in the
    // next ride would go unanswered.
    BodyTriggerCsState::Islevelcompleted = false;
    FinishblastState::isfinished = false;
    if (auto* music = tagged("MainCamera").find<SoundSource>()) music->setEnabled(true);
    named<SoundSource>("Leveltarget").setEnabled(false);
}

void NewLvlCompleteUsercreating::Leveleditretry() {
    open_ = false;
    setEnabled(false);
    showChildren(object(), false);
    // A test ride goes back to editing in the scene that is already there. A downloaded level
    // loads its scene again, and Crashsetup::onStart rebuilds the track.
    if (isTestRide()) {
        named("Camera").send("EditMode");
        showChildren(named("Playarecontrols"), true);
    } else {
        loadScene("LEVEL_USERS");
    }
    // These are static and outlast a scene load, so both branches need them cleared by hand.
    BodyTriggerCsState::EditorlevelComplete = false;
    MainViewState::nowinTestMode = false;
}

}  // namespace game
