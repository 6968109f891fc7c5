#pragma once

#include "engine/base/schema.h"
#include "engine/render/canvas.h"

namespace engine {

/// Lengths in scenes and styles are written for a screen 1280 pixels wide. This turns them into
/// pixels of the real one.
float layoutScale();

enum class Anchor { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };
void read(const Node& node, Anchor& anchor);
/// Where in a box the anchor lies, as fractions from its top left.
Vec2 anchorFractions(Anchor anchor);

/// How text is set; the common part of screen texts and interface styles.
struct Lettering {
    FontPtr font;      // null for the default font
    int fontSize = 0;  // real pixels, for code to set; 0 leaves it to `size`
    Anchor anchor = Anchor::topLeft;
    float slant = 0;  // the headings in pictures lean by 0.18
    float lineSpacing = 1;
    Color outlineColor{0.04f, 0.06f, 0.1f, 1};
    Color shadowColor{0, 0, 0, 0.55f};

    // These are multiplied by layoutScale().
    float size = 24;
    float outline = 0;
    float shadow = 0;     // how far below the text it falls
    float wrapWidth = 0;  // 0 for no wrapping
    float maxWidth = 0;   // a wider text is set smaller; 0 for no limit
    bool cut = false;     // a text wider than maxWidth loses its end to an ellipsis instead
    // Of its size, what a wider text is set no smaller than; past it, it loses its end as well.
    // A code or count from another server can be of any length, and would shrink to a hairline.
    float smallest = 0;

    void describeLettering(Schema& schema);

    float pixelSize() const;
    /// The box that the text takes when its anchor is at `point`, in pixels from the top left.
    Rect measure(std::string_view text, const Vec2& point) const;
    void write(Canvas& canvas, std::string_view text, const Vec2& point, const Color& color) const;
};

}  // namespace engine
