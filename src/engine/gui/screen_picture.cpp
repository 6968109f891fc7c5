/*
 * Works out a picture's rectangle from its inset, size, span, pivot and scale, and draws the
 * texture there. The rectangle counts from the bottom left, so draw() flips it for the canvas.
 */
#include "engine/gui/screen_picture.h"

#include "engine/gui/lettering.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// Reads the texture, and with it the inset's default.
struct TextureField {
    ScreenPicture& picture;
};

void read(const Node& node, TextureField& field) {
    TexturePtr& texture = field.picture.texture;
    read(node, texture);
    // Fills in only an inset that is still all zero, so one set earlier is kept.
    if (texture && field.picture.inset == Rect{}) {
        field.picture.inset = {0, 0, texture->width(), texture->height()};
    }
}

/// The largest middle part of a texture that has the area's shape.
Rect croppedTo(const Rect& area, const Texture& texture) {
    // The side stretched most is kept whole. A square texture of 100 in an area of 200 by 100
    // stretches by (2, 1), so it keeps its full width and the middle half of its height.
    const Vec2 stretch = Vec2(area.width, area.height) / Vec2(texture.width(), texture.height());
    const Vec2 kept = stretch / std::max(stretch.x, stretch.y);
    return {(1 - kept.x) / 2, (1 - kept.y) / 2, kept.x, kept.y};
}

}  // namespace

ENGINE_COMPONENT(ScreenPicture);

void ScreenPicture::describe(Schema& schema) {
    TextureField textureField{*this};
    schema.field("texture", textureField);
    schema.field("inset", inset);
    schema.field("size", size);
    schema.field("span", span);
    schema.field("scale", scale);
    schema.field("pivot", pivot);
    schema.field("shift", shift);
    schema.field("cover", cover);
    schema.field("color", color);
}

Rect ScreenPicture::screenRect() const {
    const Vec2 screen(screenWidth(), screenHeight());
    Vec2 extent(inset.width, inset.height);
    // The span is looked at after the size, which is why it wins.
    for (int side = 0; side < 2; ++side) {
        if (size[side] != 0) extent[side] = size[side] * layoutScale();
        if (span[side] != 0) extent[side] = span[side] * screen[side];
    }
    // A scale of 0.1 on a screen 1280 wide adds 128 pixels, 64 to either side.
    const Vec2 growth = Vec2(scale) * screen;
    // It grows about its middle, wherever its pivot is.
    const Vec2 corner = origin() + Vec2(inset.x, inset.y) - pivot * extent - growth / 2.0f;
    extent += growth;
    return {corner.x, corner.y, extent.x, extent.y};
}

void ScreenPicture::draw(Canvas& canvas) const {
    if (!texture) return;
    const Rect area = flipY(screenRect());
    canvas.picture(texture, area, drawnColor(),
                   cover ? croppedTo(area, *texture) : Canvas::kWholeTexture);
}

}  // namespace engine
