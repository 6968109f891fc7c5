#pragma once

#include "engine/gui/screen_element.h"
#include "engine/tween/tween.h"

namespace engine {

/// A picture on the screen. It ignores its object's scale and has its own `scale` (from Scaled, 0
/// by default), which adds that fraction of the screen to its size and is what scaleTo changes.
class ScreenPicture : public ScreenElement, public Scaled {
public:
    TexturePtr texture;
    /// Real pixels from the object's position. In a scene it defaults to the texture's size.
    Rect inset;
    // A side that is not 0 in one of these two overrides the inset's.
    Vec2 size{};  // multiplied by layoutScale()
    Vec2 span{};  // fractions of the screen; wins over `size`
    /// The point of the picture that sits on the position, as fractions from its bottom left.
    Vec2 pivot{};
    /// Crops the texture to the picture's shape instead of stretching it.
    bool cover = false;

    void describe(Schema& schema) override;
    Rect screenRect() const override;
    void draw(Canvas& canvas) const override;
};

}  // namespace engine
