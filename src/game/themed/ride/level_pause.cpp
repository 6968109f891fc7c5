#include "engine/tween/tween.h"
#include "game/core/game.h"

namespace game::themed {

/// The pause panel, whose buttons slide in while game time stands still. It is active when the
/// level opens; hiding it then records where the scene wants its buttons.
class LevelPause : public Component {
public:
    Ref<Object> _home;
    Ref<Object> _replay;
    Ref<Object> _sound;
    Ref<Object> _BG;

    void describe(Schema& schema) override {
        schema.field("_home", _home);
        schema.field("_replay", _replay);
        schema.field("_sound", _sound);
        schema.field("_BG", _BG);
    }

    void onEnable() override {
        if (!firstTime) return;
        slideIn(*_home, _homeX);
        slideIn(*_replay, _replayX);
        slideIn(*_sound, _soundX);
        fadeFrom(*_BG, {.alpha = 0, .time = 0.5f, .ignoreTimeScale = true});
    }

    void onDisable() override {
        // Recorded once only: a pause that ends in mid-slide must not shift the buttons for good.
        if (!std::exchange(firstTime, true)) {
            _homeX = _home->position().y;
            _replayX = _replay->position().y;
            _soundX = _sound->position().y;
        }
        _home->setY(-0.1f);
        _replay->setY(1);
        _sound->setY(-0.1f);
    }

private:
    static void slideIn(Object& button, float y) {
        moveTo(button, {.y = y, .time = 0.3f, .ease = Ease::linear, .ignoreTimeScale = true});
    }

    // Despite their names, the heights of the buttons.
    float _homeX = 0;
    float _replayX = 0;
    float _soundX = 0;
    bool firstTime = false;  // it has been hidden before
};
ENGINE_COMPONENT(LevelPause);

}  // namespace game::themed
