#include "engine/runtime/display.h"

#include "engine/gui/gui.h"
#include "engine/render/canvas.h"

namespace engine {

void Display::draw(bool withInterface) {
    const Viewport area = window_.viewport();
    const Canvas blank;
    renderer_.draw(withInterface ? gui().paint() : blank,
                   {area.x, area.y, area.width, area.height});
}

}  // namespace engine
