/*
 * Reads the look of controls and draws their frames and texts. A style can start from a named one,
 * whose fields are read into it. Drawing takes an area already settled by the caller: drawFrame()
 * lays the fill and then the background in nine slices, and drawText() sets the text inside the
 * padding, in one piece or in two columns.
 */
#include "engine/gui/style.h"

#include <array>

#include "engine/base/assets.h"

namespace engine {
namespace {

struct BaseField {
    GuiStyle& style;
};

void read(const Node& node, BaseField& base) {
    const Node* fields = assets().data("styles", node.asText());
    if (!fields) node.fail("there is no style '" + node.text + "'");
    read(*fields, base.style);
}

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// The edges of the three slices of a length.
std::array<float, 4> cuts(float start, float length, float rim) {
    // Keeps the rims from overlapping in a small area: a length of 10 with a rim of 8 is cut at 5,
    // and the middle slice is empty.
    rim = std::min(rim, length / 2);
    return {start, start + rim, start + length - rim, start + length};
}

void drawSliced(Canvas& canvas, const TexturePtr& texture, const Rect& area, float border,
                float drawnBorder, const Color& color) {
    const auto x = cuts(area.x, area.width, drawnBorder);
    const auto y = cuts(area.y, area.height, drawnBorder);
    // The same cuts as fractions of the texture: a border of 16 in a width of 64 gives 0, 0.25,
    // 0.75 and 1. Corners thus keep their size while the middles stretch.
    const auto u = cuts(0, 1, border / float(texture->width()));
    const auto v = cuts(0, 1, border / float(texture->height()));
    for (size_t j = 0; j < 3; ++j) {
        for (size_t i = 0; i < 3; ++i) {
            canvas.picture(texture, {x[i], y[j], x[i + 1] - x[i], y[j + 1] - y[j]}, color,
                           {u[i], v[j], u[i + 1] - u[i], v[j + 1] - v[j]});
        }
    }
}

}  // namespace

void GuiStyle::describe(Schema& schema) {
    BaseField base{*this};
    // Stands before the other fields, so that what the style gives itself is laid over the base.
    schema.field("base", base);
    schema.field("textColor", textColor);
    schema.field("valueColor", valueColor);
    schema.field("background", background);
    schema.field("activeBackground", activeBackground);
    schema.field("fill", fill);
    schema.field("columns", columns);
    schema.field("placeholder", placeholder);
    schema.field("border", border);
    schema.field("borderScale", borderScale);
    schema.field("padding", padding);
    schema.field("shift", shift);
    schema.field("fixedSize", fixedSize);
    describeLettering(schema);
}

Rect GuiStyle::placed(const Rect& area) const {
    const Vec2 moved = shift * layoutScale();
    const Vec2 fixed = fixedSize * layoutScale();
    return {area.x + moved.x, area.y + moved.y, fixed.x > 0 ? fixed.x : area.width,
            fixed.y > 0 ? fixed.y : area.height};
}

Rect GuiStyle::inner(const Rect& area) const {
    const Vec2 gap = padding * layoutScale();
    return {area.x + gap.x, area.y + gap.y, area.width - 2 * gap.x, area.height - 2 * gap.y};
}

Vec2 GuiStyle::textPoint(const Rect& area) const {
    const Rect room = inner(area);
    return Vec2(room.x, room.y) + anchorFractions(anchor) * Vec2(room.width, room.height);
}

void GuiStyle::drawFrame(Canvas& canvas, const Rect& area, bool active, const Color& tint) const {
    canvas.fill(area, fill * tint);
    // An active control without a picture of its own for that state keeps the usual one.
    const TexturePtr& texture = active && activeBackground ? activeBackground : background;
    if (!texture) return;
    drawSliced(canvas, texture, area, border, border * borderScale * layoutScale(), tint);
}

void GuiStyle::drawText(Canvas& canvas, const Rect& area, std::string_view text,
                        const Color& tint) const {
    const size_t gap = columns ? text.find("   ") : text.npos;
    // Without columns, or without such a run of blanks, the text is set whole by the style's own
    // anchor.
    if (gap == text.npos) return write(canvas, text, textPoint(area), textColor * tint);

    // The first anchor of the same row: `right` is 5, so the row starts at 3, `left`, and 3 + 2 is
    // the right column. Only the height of the style's anchor counts here.
    const int row = int(anchor) / 3 * 3;
    // A copy, since each column needs an anchor of its own and the style must stay as it is.
    GuiStyle column = *this;
    column.anchor = Anchor(row);
    column.write(canvas, text.substr(0, gap), column.textPoint(area), textColor * tint);
    column.anchor = Anchor(row + 2);
    column.write(canvas, trimmed(text.substr(gap)), column.textPoint(area),
                 valueColor.value_or(textColor) * tint);
}

GuiSkin::GuiSkin() {
    box.anchor = button.anchor = Anchor::center;
}

void GuiSkin::describe(Schema& schema) {
    schema.field("box", box);
    schema.field("button", button);
    schema.field("label", label);
    schema.field("textField", textField);
}

}  // namespace engine
