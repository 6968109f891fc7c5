#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "game/core/game.h"

namespace game {

/// An endless strip of eight pieces without a parent, 160.35 m apart, that passes 0.5 m a frame.
class LoopTrack : public Component {
public:
    std::vector<Ref<Object>> Objects;

    void describe(Schema& schema) override { schema.field("Objects", Objects); }
    void onFrame() override {
        for (const Ref<Object>& piece : Objects) {
            wrap();
            piece->translate({-0.5f, 0, 0});
        }
    }

private:
    static constexpr size_t kPieces = 8;
    static constexpr float kEndX = -400.292f;
    static constexpr float kStartX = 882.4983f;

    void wrap() {
        for (size_t i = 0; i < kPieces; ++i) {
            Object& piece = *Objects.at(i);
            const Vec3 position = piece.position();
            if (position.x <= kEndX) piece.setLocalPosition({kStartX, position.y, position.z});
        }
    }
};
ENGINE_COMPONENT(LoopTrack);

/// Two blocks of scenery, 91 m long, that leapfrog to stay with the main camera.
class ScenarioCamTrigger : public Component {
public:
    static inline Ref<ScenarioCamTrigger> me;

    Ref<Object> scenario1;
    Ref<Object> scenario2;
    Ref<Object> scenario1Trigger;  // the marker by which the camera's progress is measured
    Ref<Object> scenario2Trigger;

    void describe(Schema& schema) override {
        schema.field("scenario1", scenario1);
        schema.field("scenario2", scenario2);
        schema.field("scenario1Trigger", scenario1Trigger);
        schema.field("scenario2Trigger", scenario2Trigger);
        schema.method("ResetScenarios", [this] { ResetScenarios(); });
    }

    void onStart() override {
        me = this;
        scen1StartPos = scenario1->position();
        scen2StartPos = scenario2->position();
        logDebug("scen1StartPos ({}, {}, {})", scen1StartPos.x, scen1StartPos.y, scen1StartPos.z);
        logDebug("scen2StartPos ({}, {}, {})", scen2StartPos.x, scen2StartPos.y, scen2StartPos.z);
    }

    void onFrame() override {
        const float defference1 =
            scenario1Trigger->position().x - mainCamera().object().position().x;
        if (defference1 > 30) placeBeside(*scenario2, *scenario1, -kBlockLength);
        if (defference1 > kLeapBack) placeBeside(*scenario1, *scenario2, -kBlockLength);
        if (defference1 < 20) placeBeside(*scenario2, *scenario1, kBlockLength);
        if (defference1 < kLeapOn) placeBeside(*scenario1, *scenario2, kBlockLength);
    }

    void ResetScenarios() {
        scenario1->setPosition(scen1StartPos);
        scenario2->setPosition(scen2StartPos);
    }

private:
    static constexpr float kBlockLength = 91;
    // Where the camera, as seen from the first block's mark, sends that block behind the second
    // or ahead of it (m). It leaps two lengths at a time, so the two must lie further apart than
    // that: otherwise the camera is past the other one as soon as it has leapt, and it leaps back
    // on the next frame, and on every frame after.
    static constexpr float kLeapBack = 116;
    static constexpr float kLeapOn = -66.5f;
    static_assert(kLeapBack - kLeapOn > 2 * kBlockLength, "a leap must not undo itself");

    /// Height and depth are always the second block's.
    void placeBeside(Object& block, const Object& other, float offset) {
        const Vec3 second = scenario2->position();
        block.setPosition({other.position().x + offset, second.y, second.z});
    }

    Vec3 scen1StartPos{};
    Vec3 scen2StartPos{};
};
ENGINE_COMPONENT(ScenarioCamTrigger);

}  // namespace game
