#include "engine/tween/tween.h"
#include "game/core/game.h"

namespace game {

/// Springs its object up from nothing, and shrinks it away again before `duration` is over.
class Pop : public Component {
public:
    float duration = 1;  // seconds

    void describe(Schema& schema) override { schema.field("duration", duration); }
    void onCreate() override {
        constexpr float kShrinkTime = 0.25f;
        const Vec3 fullSize = object().localScale();
        const Vec3 nothing(0.01f);
        object().setLocalScale(nothing);
        scaleTo(object(), Tween{.time = 0.7f, .ease = Ease::easeOutElastic}.to(fullSize));
        const Tween shrink{
            .time = kShrinkTime, .delay = duration - kShrinkTime, .ease = Ease::easeInBack};
        scaleTo(object(), shrink.to(nothing));
    }
};

ENGINE_COMPONENT(Pop);

}  // namespace game
