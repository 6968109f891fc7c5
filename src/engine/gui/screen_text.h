#pragma once

#include "engine/gui/lettering.h"
#include "engine/gui/screen_element.h"

namespace engine {

/// A text on the screen, with its anchor at its object's position.
class ScreenText : public ScreenElement, public Lettering {
public:
    std::string text;
    Vec2 pixelOffset{};  // real pixels, y up, for code to set

    void describe(Schema& schema) override;
    Rect screenRect() const override;
    void draw(Canvas& canvas) const override;
    bool isText() const override { return true; }
};

}  // namespace engine
