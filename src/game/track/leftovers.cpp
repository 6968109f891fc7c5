/*
 * Registers small components that stand apart: none calls another's code. Several have empty
 * bodies, and a few write to the log or reset static state when the scene starts or something
 * touches them. Only the drag tool moves objects; it works anew each frame from a ray through the
 * pointer, and remembers just the picked object and its distance between frames.
 */
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/core/game.h"

// Components that do nothing in play, or serve only as test tools. A scene may carry them.
namespace game {

// Leaves out the last semicolon, so each use supplies it.
#define EMPTY_COMPONENT(Class)         \
    class Class : public Component {}; \
    ENGINE_COMPONENT(Class)

EMPTY_COMPONENT(Movement);
EMPTY_COMPONENT(New);
EMPTY_COMPONENT(aa);
EMPTY_COMPONENT(animation);
EMPTY_COMPONENT(groundhit);
EMPTY_COMPONENT(mesh);
EMPTY_COMPONENT(Scalingbuttons);
EMPTY_COMPONENT(ScenarioTrigger);
EMPTY_COMPONENT(LevelStatus);
EMPTY_COMPONENT(camControlKran);

class Scalecontrols : public Component {
public:
    void onStart() override { named("Controls"); }
};
ENGINE_COMPONENT(Scalecontrols);

/// A base for enemies, of which there are none.
class AiHandler : public Component {
public:
    virtual void HitScore() {}
    virtual void HitCoins() {}
    virtual void Live() {}
    virtual void DieAiEffect() {}
};
ENGINE_COMPONENT(AiHandler);

/// A hub of game events, none of which is ever raised.
class EventHandler : public Component {
public:
    enum class eGameState { None, Running, Pause, GameOver, LevelComplete, LevelNotComplete, Shop };
    using Event = std::vector<std::function<void()>>;

    static inline Ref<EventHandler> _Instances;

    Event _GameStart, GamePlayStart, _GamePause, _GameResume, _GameOver, _LevelComplete,
        _LevelNotComplete;

    // Hands out a reference, so a caller can set the state as well as read it; no handler runs
    // when it changes.
    eGameState& _CurrentState() { return mCurrentState; }
    void Running() {}
    void LevelComplete() {}
    void Pause() {}
    void LevelNotComplete() {}
    void Resume() {}

    void onCreate() override {
        // With several hubs, this refers to the one created last.
        _Instances = this;
        // These handlers capture this hub, so they may run only while it exists. The other five
        // lists start empty.
        GamePlayStart.emplace_back([this] { Running(); });
        _LevelComplete.emplace_back([this] { LevelComplete(); });
    }

private:
    eGameState mCurrentState = eGameState::None;
};
ENGINE_COMPONENT(EventHandler);

class came : public Component {
public:
    void onTriggerEnter(const Contact& /*contact*/) override { logDebug("hit"); }
};
ENGINE_COMPONENT(came);

class checkController : public Component {
public:
    static inline Ref<Object> gameObjectSelected;

    // The selection is static, so the start of one instance clears it for all.
    void onStart() override { gameObjectSelected = nullptr; }
};
ENGINE_COMPONENT(checkController);

class dummyClass : public Component {
public:
    static int FindDifference(int nr1, int nr2) { return std::abs(nr1 - nr2); }
    // Logs 55, the distance between 68 and 13.
    void onStart() override { logDebug("{}", FindDifference(68, 13)); }
};
ENGINE_COMPONENT(dummyClass);

/// A test tool: a press picks a loose body, and "Drag Button" then drags it with the pointer.
class camnew10 : public Component {
public:
    // The coordinates that follow the pointer.
    bool KeepXDistance = true;
    bool KeepYDistance = true;
    bool KeepZDistance = true;
    bool NeedMouseOver = false;  // without it nothing is ever dragged

    void describe(Schema& schema) override {
        schema.field("KeepXDistance", KeepXDistance);
        schema.field("KeepYDistance", KeepYDistance);
        schema.field("KeepZDistance", KeepZDistance);
        schema.field("NeedMouseOver", NeedMouseOver);
    }

    void onFrame() override {
        const Ray ray = mainCamera().screenRay(input().pointer());
        const std::optional<RayHit> hit = physics().raycast(ray, 100);
        const RigidBody* body = hit ? hit->bodyObject->find<RigidBody>() : nullptr;
        if (!body || body->kinematic) return;

        Object& under = body->object();
        if (input().pointerPressed()) {
            selectedObject = under;
            // Measured to the object's own position, not to the point that the ray hit, so a body
            // picked off-centre can shift when the drag begins.
            fixedDist = glm::distance(mainCamera().object().position(), under.position());
        }
        // The ray must still meet the picked body in this frame: if the pointer outruns it, the
        // drag pauses until the pointer is over it again.
        if (NeedMouseOver && selectedObject == under && input().buttonHeld("Drag Button")) {
            const Vec3 from = under.position();
            const Vec3 to = ray.at(fixedDist);
            // An axis that is switched off keeps the body's own value: with KeepYDistance off,
            // from (1, 2, 3) and to (4, 5, 6) give (4, 2, 6).
            under.setPosition({KeepXDistance ? to.x : from.x, KeepYDistance ? to.y : from.y,
                               KeepZDistance ? to.z : from.z});
        }
    }

private:
    Ref<Object> selectedObject;
    float fixedDist = 0;
};
ENGINE_COMPONENT(camnew10);

}  // namespace game
