/*
 * Records flat items for later drawing, each with the matrix and clip in force when it was added.
 * Every fill, picture and text goes through add, which drops what is too faint, empty or out of
 * sight, and forgets all earlier items once one hides the whole screen. append copies items as
 * they were recorded, without those tests.
 */
#include "engine/render/canvas.h"

#include "engine/platform/screen.h"

namespace engine {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    // Boxes that merely share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

bool Canvas::Item::isOpaque() const {
    const auto* picture = std::get_if<Picture>(&content);
    return picture && color.a >= 1 && (!picture->texture || picture->texture->isOpaque());
}

void Canvas::picture(const TexturePtr& texture, const Rect& area, const Color& color,
                     const Rect& source) {
    if (texture) add(Picture{texture, source}, area, color);
}

void Canvas::append(const Canvas& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
}

bool Canvas::shows(const Rect& area) const {
    const Rect box = onScreen(area);
    return overlap(box, {0, 0, screenWidth(), screenHeight()}) && (!clip || overlap(box, *clip));
}

Rect Canvas::onScreen(const Rect& area) const {
    const Vec2 middle = transformPoint(matrix, Vec3(area.center(), 0));
    // Adds up how far both sides reach along each screen axis. A 100 by 20 area after a quarter
    // turn gets a box of 20 by 100.
    const Vec2 size =
        glm::abs(Vec2(matrix[0]) * area.width) + glm::abs(Vec2(matrix[1]) * area.height);
    return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
}

void Canvas::clear() {
    items_.clear();
    matrix = Mat4(1);
    clip.reset();
}

void Canvas::add(std::variant<Picture, Text> content, const Rect& area, const Color& color) {
    constexpr float kFaintest = 1.0f / 255;
    if (color.a < kFaintest || area.width == 0 || area.height == 0 || !shows(area)) return;
    Item item{std::move(content), area, color, matrix, clip};
    if (hidesAll(item)) items_.clear();
    items_.push_back(std::move(item));
}

bool Canvas::hidesAll(const Item& item) {
    return item.isOpaque() && !item.clip && item.matrix == Mat4(1) &&
           item.area.contains(Vec2(0.49f)) &&
           item.area.contains(Vec2(screenWidth(), screenHeight()) - 0.49f);
}

}  // namespace engine
