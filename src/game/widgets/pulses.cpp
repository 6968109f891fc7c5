/*
 * Runs endless animations as chains of named steps. Each step starts a tween and asks callLater
 * for the next step by name, and the last name leads back to the first, so the names passed on
 * must match those registered in describe. A chain is set going once, in onStart, and has no step
 * that ends it.
 */
#include "engine/tween/tween.h"
#include "game/core/game.h"

// Widgets that draw the eye by pulsing or blinking for as long as they live.
namespace game {

/// Makes its screen picture wobble like jelly, once a second.
class Pingpong : public Component {
public:
    void describe(Schema& schema) override {
        schema.method("youBlink1", [this] { wobble({0, 0, 0}, "youBlink2"); });
        schema.method("youBlink2", [this] { wobble({-0.02f, -0.01f, 0}, "youBlink1"); });
        // Neither wobble leads here; both names run the same settling step when they are called.
        schema.method("OnComplete", [this] { settle(); });
        schema.method("OnComplete1", [this] { settle(); });
    }
    void onStart() override {
        scaleTo(object(), {.x = -0.08f, .y = -0.04f, .time = 0.5f, .ease = Ease::linear});
        fadeTo(object(), {.alpha = 1, .time = 0.5f, .ease = Ease::linear});
        callLater("youBlink1", 1);
    }

private:
    static constexpr Ease kJelly = Ease::easeOutElasticQuillan;

    void wobble(const Vec3& scale, std::string_view next) {
        scaleTo(object(), Tween{.time = 2, .ease = kJelly}.to(scale));
        // The next wobble is due after one second while this tween takes two, so it begins with
        // half of this one still to run.
        callLater(next, 1);
    }
    void settle() {
        scaleTo(object(), Tween{.time = 0.8f, .delay = 1, .ease = kJelly}.to({}));
        fadeTo(object(), {.alpha = 1, .time = 0.2f, .delay = 1, .ease = Ease::easeInCubic});
    }
};
ENGINE_COMPONENT(Pingpong);

class blinkit : public Component {
public:
    float speedtoblink = 0;  // seconds from dimming to brightening, and back

    void describe(Schema& schema) override {
        schema.field("speedtoblink", speedtoblink);
        // With speedtoblink at 0.5 the object starts to dim at 0.5 seconds and to brighten at 1,
        // and repeats every second. Below 0.2 a fade is followed by the next before it has
        // finished.
        schema.method("blink1", [this] { fade(0.35f, "blink2"); });
        schema.method("blink2", [this] { fade(1, "blink1"); });
    }
    void onStart() override { callLater("blink1", speedtoblink); }

private:
    void fade(float alpha, std::string_view next) {
        fadeTo(object(), {.alpha = alpha, .time = 0.2f});
        callLater(next, speedtoblink);
    }
};
ENGINE_COMPONENT(blinkit);

/// A pulsing icon in the world, with two sparks that run round a rectangle about it.
class type3Script : public Component {
public:
    Ref<Object> type3Spark1;
    Ref<Object> type3Spark2;
    Ref<Object> MGIcon;

    void describe(Schema& schema) override {
        schema.field("type3Spark1", type3Spark1);
        schema.field("type3Spark2", type3Spark2);
        schema.field("MGIcon", MGIcon);
        schema.method("scaleOut", [this] { pulse(0.7f, "scaleIn"); });
        schema.method("scaleIn", [this] { pulse(1, "scaleOut"); });
        schema.method("moveTo1", [this] { cross(posX - 1.18f, posX + 1.13f, "moveTo2"); });
        schema.method("moveTo2", [this] { climb(posY + 0.48f, "moveTo3"); });
        schema.method("moveTo3", [this] { cross(posX + 1.13f, posX - 1.18f, "moveTo4"); });
        schema.method("moveTo4", [this] { climb(posY + 1.25f, "moveTo1"); });
    }
    void onStart() override {
        // Read before the first step, whose targets are worked out from them. They are not read
        // again, so the sparks keep to this place if the object moves later.
        posX = object().position().x;
        posY = object().position().y - 0.9f;
        call("scaleOut");
        call("moveTo1");
    }

private:
    static constexpr float sparkMoveSpeed = 1;  // seconds for a long side

    void pulse(float scale, std::string_view next) {
        // The delay equals the tween's time, so shrinking and growing follow each other without a
        // gap, one pulse a second.
        callLater(next, 0.5f);
        scaleTo(*MGIcon, {.x = scale, .y = scale, .time = 0.5f, .ease = Ease::linear});
    }
    // The sparks swap sides, one going left as the other goes right, and pass each other on the
    // way.
    void cross(float x1, float x2, std::string_view next) {
        callLater(next, sparkMoveSpeed);
        moveTo(*type3Spark1, {.x = x1, .time = sparkMoveSpeed, .ease = Ease::linear});
        moveTo(*type3Spark2, {.x = x2, .time = sparkMoveSpeed, .ease = Ease::linear});
    }
    // Both sparks take the same height, so they stay level. For an object at y = 2, posY is 1.1
    // and the two heights are 1.58 and 2.35. Two crossings of a second and two climbs of half a
    // second make a lap of three.
    void climb(float y, std::string_view next) {
        const Tween move{.y = y, .time = sparkMoveSpeed / 2, .ease = Ease::linear};
        callLater(next, move.time);
        moveTo(*type3Spark1, move);
        moveTo(*type3Spark2, move);
    }

    float posX = 0;
    float posY = 0;
};
ENGINE_COMPONENT(type3Script);

}  // namespace game
