#include "engine/gui/screen_picture.h"
#include "engine/render/camera.h"
#include "game/core/game.h"

namespace game::themed {

/// Lays a unit box collider, a child of the main camera, over a control's picture, so that the ray
/// of a touch on the picture meets it on a screen of any shape.
class TouchArea : public Component {
public:
    Ref<ScreenPicture> picture;

    void describe(Schema& schema) override { schema.field("picture", picture); }

    /// Not at the start, when the picture may not have its size yet.
    void onLateFrame() override {
        const Rect rect = picture->screenRect();
        const Vec3 middle = beforeCamera(rect.center());
        const Vec3 corner = beforeCamera({rect.x, rect.y});
        object().setLocalPosition(middle);
        object().setLocalScale(Vec3(2.0f * Vec2(middle - corner), kThickness));
        setEnabled(false);
    }

private:
    static constexpr float kDistance = 2;  // nearer than the track ever comes
    static constexpr float kThickness = 0.02f;

    static Vec3 beforeCamera(const Vec2& pixel) {
        const Camera& camera = mainCamera();
        return camera.object().toLocal(camera.screenToWorld({pixel, kDistance}));
    }
};
ENGINE_COMPONENT(TouchArea);

}  // namespace game::themed
