/*
 * Swings its object's alpha between 0 and 1 by chaining fades, each naming the method that starts
 * the next.
 */
#include "engine/tween/tween.h"
#include "game/core/game.h"

namespace game {

/// Makes the tutorial's arrow blink twice a second.
class tweenTexture : public Component {
public:
    void tweenagain() { fade(1, 0.1f, "tweenagain2"); }
    void tweenagain2() { fade(0, 0, "tweenagain"); }

    void describe(Schema& schema) override {
        schema.method("tweenagain", [this] { tweenagain(); });
        schema.method("tweenagain2", [this] { tweenagain2(); });
    }
    void onStart() override { fade(0, 0.1f, "tweenagain"); }

private:
    // The name must match one registered in describe(). A cycle takes 0.1 + 0.2 + 0.2 = 0.5
    // seconds.
    void fade(float alpha, float delay, const char* next) {
        fadeTo(object(), {.alpha = alpha, .time = 0.2f, .delay = delay, .onComplete = next});
    }
};

ENGINE_COMPONENT(tweenTexture);

}  // namespace game
