#include "engine/render/animator.h"
#include "game/core/game.h"
#include "game/themed/static_variables.h"

namespace game::themed {

/// Poses a rider, whose Animator stands before it on the same object: on the chosen bike, or in the
/// showroom in two idle poses by turns.
class CharacterAnimController : public Component {
public:
    bool characterSelction = false;  // he stands in the showroom
    std::string _clip1 = "idle1";
    std::string _clip2 = "idle2";
    float _delay = 4;  // seconds in each pose

    void SetAnimation() { _self->play(std::to_string(StaticVariables::bikeNumber + 1)); }
    void SetIdleAnimation() { idle(_clip1, "After"); }
    void After() { idle(_clip2, "SetIdleAnimation"); }

    void describe(Schema& schema) override {
        schema.field("characterSelction", characterSelction);
        schema.field("_clip1", _clip1);
        schema.field("_clip2", _clip2);
        schema.field("_delay", _delay);
        schema.method("SetIdleAnimation", [this] { SetIdleAnimation(); });
        schema.method("After", [this] { After(); });
    }
    void onEnable() override {
        _self = object().get<Animator>();
        if (characterSelction) SetIdleAnimation();
    }
    void onStart() override { characterSelction ? SetIdleAnimation() : SetAnimation(); }

private:
    void idle(std::string_view clip, std::string_view then) {
        cancelCalls();
        _self->crossFade(clip, 1);
        callLater(then, _delay);
    }

    Ref<Animator> _self;
};

ENGINE_COMPONENT(CharacterAnimController);

}  // namespace game::themed
