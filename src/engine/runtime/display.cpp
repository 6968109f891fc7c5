/*
 * Hands the renderer the interface's painting and the window's viewport; a blank canvas replaces
 * the painting when the world is drawn alone.
 */
#include "engine/runtime/display.h"

#include "engine/gui/gui.h"
#include "engine/render/canvas.h"

namespace engine {

void Display::draw(bool withInterface) {
    const Canvas blank;
    renderer_.draw(withInterface ? gui().paint() : blank, window_.viewport());
}

void Display::savePicture(const std::string& file) const {
    savePng(renderer_.picture(window_.surface()), file);
}

RenderStats Display::count() {
    return renderer_.count(gui().paint(), window_.viewport());
}

}  // namespace engine
