#include "game/riding/leveltarget.h"

#include "engine/audio/sound_source.h"
#include "engine/content/scenes.h"
#include "engine/tween/tween.h"
#include "game/core/ride_state.h"
#include "game/core/screen_size.h"
#include "game/riding/levelfail.h"

namespace game {
namespace {

struct ControlHint {
    const char* picture;
    float y;
    float delay;
};
/// In the order of the steps of Leveltarget::count.
constexpr std::array<ControlHint, 4> kControlHints{{{"Accelhelp", 0.25f, 2},
                                                    {"Brakehelp", 0.05f, 1},
                                                    {"Righthelp", 0.25f, 1},
                                                    {"Lefthelp", 0.05f, 1}}};
constexpr float kHintSlideTime = 0.5f;
constexpr float kBoostHintSeconds = 4.5f;  // from the touch until the booster's hint leaves

void slideHintIn(const char* picture, float y, float delay) {
    slide(picture, {.y = y, .time = kHintSlideTime, .delay = delay});
}

void slideHintOut(const char* picture, float delay) {
    slide(picture, {.y = -1.5f, .time = kHintSlideTime, .delay = delay, .ease = Ease::easeInExpo});
}

/// Skipped or watched to its end: a new player, who needs the hints most, does the latter.
bool introIsOver() {
    return IntrocamState::isskiped || IntrocamState::nowstart;
}

/// Whether the open scene is "LEVEL" and that number.
bool isLevel(std::string_view number) {
    constexpr size_t kPrefixLength = 5;
    return sceneName().size() > kPrefixLength && sceneName().substr(kPrefixLength) == number;
}

}  // namespace

ENGINE_COMPONENT(Leveltarget);

void Leveltarget::describe(Schema& schema) {
    HeadsUpDisplay::describe(schema);
    schema.field("Audiosounds", Audiosounds);
}

void Leveltarget::onCreate() {
    Levelfailobj = named("Levelfail");
    Levelfailobj->get<Levelfail>().setEnabled(false);
    if (isreset) ResetTimer();
}

void Leveltarget::onStart() {
    isboost = false;
    count = 0;
    Timetoassign = Targettime;
    Scoretoassign = Score;
    object().get<SoundSource>().play();
    HeadsUpDisplay::onStart();
    if (isLevel("1")) {
        helpobj = named("Helptextures");
        fitChildren(*helpobj);
        startRoutine(teachControls());
    }
}

void Leveltarget::onFrame() {
    if (helpobj && introIsOver()) updateHints();
    HeadsUpDisplay::onFrame();
}

// A hint leaves only after it has arrived. Asked to leave any sooner, it would come in afterwards
// and stay for good. The booster sends the hint on screen away; it comes back once the booster's
// own hint has gone, unless its control was pressed in the meantime.
Routine Leveltarget::teachControls() {
    co_await until(introIsOver);
    for (int step = 0; step < std::ssize(kControlHints);) {
        const ControlHint& hint = kControlHints[step];
        const int boosts = boosts_;
        slideHintIn(hint.picture, hint.y, hint.delay);
        co_await seconds(hint.delay + kHintSlideTime);
        co_await until([this, step, boosts] { return count > step || boosts_ != boosts; });
        if (boosts_ == boosts) {
            slideHintOut(hint.picture, 0.5f);
            ++step;
            continue;
        }
        co_await until([this] { return gameTime() >= hintsResumeAt_; });
        if (count > step) ++step;  // its control was pressed meanwhile
    }
}

void Leveltarget::updateHints() {
    if (std::exchange(isboost, false)) {
        ++boosts_;
        // A hint still waiting to slide in would otherwise come in over the booster's.
        for (const ControlHint& hint : kControlHints) {
            stopTweens(named(hint.picture));
            slideHintOut(hint.picture, 0.5f);
        }
        const bool first = !std::exchange(boosted_, true);
        if (first) {
            slideHintIn("Boosthelp", 0.25f, 0.5f);
            slideHintOut("Boosthelp", kBoostHintSeconds);
        }
        hintsResumeAt_ = gameTime() + (first ? kBoostHintSeconds : 0.5f) + kHintSlideTime;
    }
    showChildren(*helpobj, !ispaused);
}

void Leveltarget::onInterface() {
    if (!ispaused && !Motorcycle_ControllerState::struck && pauseButton()) openPausePanel();

    const bool isRiding = IntrocamState::nowstart && !ispaused && !FinishblastState::isfinished;
    if (isRiding && !isLevel("0")) clock_.show();
}

void Leveltarget::replayAfterCrash() {
    skipIt = true;
    loadScene(sceneName());
}

void Leveltarget::replayFromPause() {
    isreset = true;
    triggercheckState::savepos = named("Playerpos").position();
    loadScene(sceneName());
    ResetTimer();
}

void Leveltarget::Changeclip() {
    auto& music = object().get<SoundSource>();
    music.setEnabled(true);
    music.clip = Audiosounds.at(1);
    music.play();
}

}  // namespace game
