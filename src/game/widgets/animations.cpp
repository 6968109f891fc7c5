#include "engine/gui/screen_picture.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "game/core/game.h"

namespace game {

/// A button in the world that takes a knock when it is pressed.
class Menu3DButton : public Component {
public:
    void onPointerDown() override { object().get<RigidBody>().addForce({50, 0, -25}); }
};
ENGINE_COMPONENT(Menu3DButton);

/// Turns its object up to 10 degrees either way as the device is tilted.
class TitleNameRotate : public Component {
public:
    void onStart() override { _startRot = object().angles().y; }
    void onFrame() override {
        const Vec2 acceleration = input().acceleration();
        const float tilt = acceleration.x / std::max(1.0f, glm::length(acceleration));
        Vec3 angles = object().angles();
        const float turn = angleBetween(_startRot, angles.y + 5 * tilt);
        angles.y = _startRot + std::clamp(turn, -10.0f, 10.0f);
        object().setAngles(angles);
    }

private:
    float _startRot = 0;
};
ENGINE_COMPONENT(TitleNameRotate);

/// Shows frames in turn, for ever. Without any it shows nothing.
class GuiFlipbookAnimation : public Component {
public:
    Ref<Object> _target;
    std::vector<TexturePtr> _loading;  // the frames
    float delay = 0.1f;                // seconds per frame
    bool sprites = false;              // the target has a Sprite, not a ScreenPicture

    void describe(Schema& schema) override {
        schema.field("_target", _target);
        schema.field("_loading", _loading);
        schema.field("delay", delay);
        schema.field("sprites", sprites);
    }
    void onStart() override { startRoutine(ChangeTexture()); }

private:
    Routine ChangeTexture() {
        for (size_t frame = 0; frame < _loading.size(); frame = (frame + 1) % _loading.size()) {
            show(_loading[frame]);
            co_await seconds(delay);
        }
        show(nullptr);
    }
    void show(const TexturePtr& frame) const {
        (sprites ? _target->get<Sprite>().texture : _target->get<ScreenPicture>().texture) = frame;
    }
};
ENGINE_COMPONENT(GuiFlipbookAnimation);

/// Two pieces of road without a parent; the second rolls away a metre a frame and starts over.
class menuCartRide : public Component {
public:
    Ref<Object> mainRoad1;
    Ref<Object> mainRoad2;

    void describe(Schema& schema) override {
        schema.field("mainRoad1", mainRoad1);
        schema.field("mainRoad2", mainRoad2);
    }
    void onFrame() override {
        Object& first = *mainRoad1;
        Object& second = *mainRoad2;
        if (first.position().z < kFarBehind) advance(first);
        if (first.position().z >= kEnd) restart(first, first.position().x);
        if (second.position().z < kEnd) advance(second);
        if (second.position().z >= kEnd) restart(second, first.position().x);
    }

private:
    static constexpr double kFarBehind = -3174.573;
    static constexpr double kEnd = 447.2114;

    static void advance(Object& road) { road.setLocalPosition(road.position() + kForward); }
    static void restart(Object& road, float x) { road.setLocalPosition({x, road.position().y, 0}); }
};
ENGINE_COMPONENT(menuCartRide);

}  // namespace game
