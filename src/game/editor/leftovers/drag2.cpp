// An earlier way of placing pieces: dragging single bodies up and down.
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/editor/main_view.h"

namespace game {

/// Logs the neighbours that its object could snap to while it is dragged.
class snapper : public Component {
public:
    // Shared by all snappers and set by Drag2 on a press, so that only the snapper on the object
    // pressed last casts rays.
    static inline Ref<Object> iammoving;

    Ref<Object> ch1;
    Ref<Object> ch2;
    int snapGap = 10;  // metres

    void describe(Schema& schema) override {
        schema.field("ch1", ch1);
        schema.field("ch2", ch2);
        schema.field("snapGap", snapGap);
    }

    void onFrame() override {
        if (iammoving.get() != &object()) return;
        for (const Vec3& direction : {-kRight, kUp, -kUp, kRight}) {
            // The rays start from `ch1` and not from the object itself, so the scene has to set
            // it.
            const auto hit = physics().raycast({ch1->position(), direction}, float(snapGap));
            if (hit && hit->object->tag() == "oponents") logDebug("near {}", hit->object->name());
        }
    }
};

// Moves its object up and down with the pointer. A press records the starting point, and each
// physics step then adds the pointer's rise since the step before.
class Drag2 : public Component {
public:
    Ref<Camera> cam;

    void describe(Schema& schema) override { schema.field("cam", cam); }

    void onStart() override {
        if (!cam) cam = findMainCamera();
        if (!cam) logError("Can't find camera tagged MainCamera");
    }

    void onPointerDown() override {
        snapper::iammoving = object();
        canMove = MainView::OjbDragging = true;
        // Without this the first step would measure from the end of the previous drag and the
        // object would jump.
        offset1 = input().pointer();
    }

    void onPointerUp() override { canMove = MainView::OjbDragging = false; }

    void onPhysicsStep() override {
        if (!canMove) return;
        constexpr float kMetresPerPixel = 0.04f;
        // Reads the old pointer and stores the new one at once. A pointer that went from 300 to
        // 350 gives a rise of 50 pixels, or 2 metres.
        const float rise = input().pointer().y - std::exchange(offset1, input().pointer()).y;
        object().setY(object().position().y + rise * kMetresPerPixel);
        // With no touches, as with a mouse, all_of is true and the drag lasts until onPointerUp.
        canMove = std::ranges::all_of(input().touches(), &Touch::held);
    }

private:
    bool canMove = false;
    Vec2 offset1{};  // the pointer at the last physics step
};

ENGINE_COMPONENT(snapper);
ENGINE_COMPONENT(Drag2);

}  // namespace game
