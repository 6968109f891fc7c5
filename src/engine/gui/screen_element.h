#pragma once

#include "engine/render/canvas.h"
#include "engine/world/object.h"
#include "engine/world/tinted.h"

namespace engine {

/// Something flat that shows over the scene while it is enabled. Its object's x and y are fractions
/// of the screen from the bottom left, and a larger z is in front.
class ScreenElement : public Component, public Tinted {
public:
    /// An alpha of 0.5 is already fully opaque.
    Color color{1, 1, 1, 0.5f};
    static constexpr float kUnseen = 0.01f;  // an alpha below this is faded away
    Vec2 shift{};  // from the object's position, y up; multiplied by layoutScale()

    Color tint() const override { return color; }
    void setTint(const Color& tint) override { color = tint; }

    /// Pixels from the bottom left, enabled or not.
    virtual Rect screenRect() const = 0;
    /// Enabled and not faded away. A panel closed by fading sits enabled at alpha 0, and is no
    /// more there to be seen or pressed than a disabled one.
    bool isShown() const { return running() && color.a >= kUnseen; }
    /// Only while it is shown.
    bool hitTest(const Vec2& point) const { return isShown() && screenRect().contains(point); }

    virtual void draw(Canvas& canvas) const = 0;
    /// At equal depth, texts are in front of pictures; then the one made later is.
    virtual bool isText() const { return false; }

    void onCreate() override;
    void onDestroy() override;

protected:
    /// The object's position and the shift, in pixels from the bottom left.
    Vec2 origin() const;
    Color drawnColor() const { return color.withAlpha(std::min(1.0f, 2 * color.a)); }

private:
    uint64_t made_ = 0;  // its place in the order in which elements are made
};

/// Between the two ways of counting pixels, from the bottom left and from the top left.
Vec2 flipY(const Vec2& point);
Rect flipY(const Rect& rect);

}  // namespace engine
