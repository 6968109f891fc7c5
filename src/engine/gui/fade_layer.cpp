/*
 * Finds or makes the object whose element fills the screen with one colour. It is looked up by
 * name on each call, so no pointer is kept here that could outlast the scene.
 */
#include "engine/gui/fade_layer.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/world/find.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class FadeLayer : public ScreenElement {
public:
    FadeLayer() { color = kBlack.withAlpha(0); }

    Rect screenRect() const override { return {0, 0, screenWidth(), screenHeight()}; }
    void draw(Canvas& canvas) const override { canvas.fill(screenRect(), color); }
};

}  // namespace

Object& fadeLayer() {
    constexpr auto kName = "FadeLayer";
    if (Object* layer = findNamed(kName)) return *layer;
    Object& layer = world().create(kName);
    // Gui::paint() draws elements beyond kInterfaceDepth after the interface.
    layer.setPosition({0, 0, 2 * Gui::kInterfaceDepth});
    layer.add<FadeLayer>();
    return layer;
}

}  // namespace engine
