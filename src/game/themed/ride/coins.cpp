/*
 * Spins the coins of a level, pays the rider for those he takes, and shows a brief glow. A Coin
 * waits as a LevelTrigger: accepts lets it fire only while the rider lives, and fire adds its
 * worth, hides it and tells the manager where it was. CoinCollectAnim is separate and switches its
 * own object off when its glow is over.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "game/themed/ride/level_trigger.h"
#include "game/themed/static_variables.h"

namespace game::themed {

/// Its object must be named "Coin", or it kills the rider.
class Coin : public LevelTrigger {
public:
    bool align = false;   // drops to a metre above whatever is below it
    bool upward = false;  // flies to `pos`
    Vec3 pos{};

    void describe(Schema& schema) override {
        schema.field("align", align);
        schema.field("upward", upward);
        schema.method("After", [this] { hide(); });
    }

    void onFrame() override {
        // Scaled by the frame time, so the speed does not depend on the frame rate: at 50 degrees
        // a second a full turn takes 7.2 seconds.
        object().setRotation(turnAbout(kUp, kSpin * frameTime()) * object().rotation());
        // The exchange clears the flag, so the drop is tried once. With ground at height 2 the
        // coin goes to 3; with nothing below, it stays where it is.
        if (std::exchange(align, false)) {
            const auto ground = physics().raycast({object().position(), -kUp});
            if (ground) object().setPosition(ground->point + kUp);
        }
        // Starts a single flight of 4 seconds towards pos as it stands in this frame.
        if (std::exchange(upward, false)) moveTo(object(), Tween{.time = 4}.to(pos));
    }

private:
    static constexpr float kSpin = 50;  // degrees a second
    static constexpr int kWorth = 5;

    bool accepts(const Object& /*entering*/) const override { return riderLives(); }
    void fire() override {
        StaticVariables::coinCount += kWorth;
        hide();
        pos = mainCamera().object().position() + Vec3(35, 5, 0);
        callLater("After", 0.3f);
        manager().CoinCollected(object().position());
    }
    void hide() { object().get<MeshRenderer>().setEnabled(false); }
};
ENGINE_COMPONENT(Coin);

/// The short glow where a coin was.
class CoinCollectAnim : public Component {
public:
    // Shared by all glows and replaced by each new one. Glow uses it at once, before another can
    // start, so each still sets its own sprite.
    static inline Ref<Sprite> _target;

    TexturePtr _tex2;

    void describe(Schema& schema) override { schema.field("_tex2", _tex2); }
    void onStart() override {
        _target = object().get<Sprite>();
        Glow();
    }

private:
    void Glow() {
        _target->texture = _tex2;
        startRoutine(GlowEffect());
    }
    Routine GlowEffect() {
        co_await seconds(0.5f);
        object().setActive(false);
    }
};
ENGINE_COMPONENT(CoinCollectAnim);

}  // namespace game::themed
