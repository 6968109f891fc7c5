/*
 * Lays text out at the screen's scale, fits it to a greatest width and draws it in up to three
 * layers. Measuring and writing both go through set(), so the box that measure() gives is the one
 * that write() draws in. set() lays the text out, makes it smaller or cuts it if it is too wide,
 * and places the result by its anchor.
 */
#include "engine/gui/lettering.h"

#include "engine/base/utf8.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

struct SetText {
    Canvas::Text text;
    Rect area;
};

/// The longest start of `text` that, followed by an ellipsis, is at most `limit` wide.
TextLayout cutShort(const Font& font, std::string_view text, const TextFormat& format,
                    float limit) {
    const std::u32string letters = decodeUtf8(text);
    const auto laidOut = [&](size_t kept) {
        return font.layout(encodeUtf8(letters.substr(0, kept) + U"\u2026"), format);
    };
    // `fits` is 0 or a count that was tried and fitted. Of 10 letters where 6 fit, it tries 5, 7
    // and 6. With none that fit, the ellipsis stands alone, even if it is too wide itself.
    size_t fits = 0;  // by halves, since each try lays the text out afresh
    for (size_t tooMany = letters.size(); tooMany - fits > 1;) {
        const size_t kept = (fits + tooMany) / 2;
        (laidOut(kept).size.x <= limit ? fits : tooMany) = kept;
    }
    return laidOut(fits);
}

SetText set(const Lettering& lettering, std::string_view text, const Vec2& point) {
    const Font& font = lettering.font ? *lettering.font : defaultFont();
    const Vec2 fractions = anchorFractions(lettering.anchor);
    TextFormat format{lettering.pixelSize(), fractions.x, lettering.wrapWidth * layoutScale(),
                      lettering.lineSpacing};
    TextLayout layout = font.layout(text, format);
    if (const float limit = lettering.maxWidth * layoutScale();
        limit > 0 && layout.size.x > limit) {
        // Rounded down so as not to pass the limit. Size 40 at 400 pixels wide with a limit of 300
        // gives 30; if `smallest` is 0.8, the size stops at 32 and the end is cut as well.
        const float fitted = std::floor(format.size * limit / layout.size.x);
        const float smallest = std::round(format.size * lettering.smallest);
        const bool keepsItsSize = lettering.cut || smallest > fitted;
        if (!lettering.cut) {
            format.size = std::max({1.0f, fitted, smallest});
            layout = font.layout(text, format);
        }
        // Measured again, since the smaller size may have made the text fit after all.
        if (keepsItsSize && layout.size.x > limit) layout = cutShort(font, text, format, limit);
    }
    // A centred text of 200 by 40 at (640, 360) gets its corner at (540, 340).
    const Vec2 corner = point - fractions * layout.size;
    return {{&font, format.size, std::move(layout.letters), 0, lettering.slant},
            {corner.x, corner.y, layout.size.x, layout.size.y}};
}

}  // namespace

float layoutScale() {
    return float(screenWidth()) / 1280;
}

void read(const Node& node, Anchor& anchor) {
    using enum Anchor;
    // clang-format off
    readChoice(node, anchor, {{"topLeft", topLeft}, {"top", top}, {"topRight", topRight},
                              {"left", left}, {"center", center}, {"right", right},
                              {"bottomLeft", bottomLeft}, {"bottom", bottom},
                              {"bottomRight", bottomRight}});
    // clang-format on
}

Vec2 anchorFractions(Anchor anchor) {
    // Relies on the enum running in rows of three from the top left: `bottom` is 7, so column 1
    // and row 2, which gives (0.5, 1).
    return Vec2(int(anchor) % 3, int(anchor) / 3) / 2.0f;
}

void Lettering::describeLettering(Schema& schema) {
    schema.field("font", font);
    schema.field("size", size);
    schema.field("anchor", anchor);
    schema.field("slant", slant);
    schema.field("lineSpacing", lineSpacing);
    schema.field("outline", outline);
    schema.field("outlineColor", outlineColor);
    schema.field("shadow", shadow);
    schema.field("shadowColor", shadowColor);
    schema.field("wrapWidth", wrapWidth);
    schema.field("maxWidth", maxWidth);
    schema.field("cut", cut);
    schema.field("smallest", smallest);
}

float Lettering::pixelSize() const {
    return fontSize > 0 ? float(fontSize) : std::max(1.0f, std::round(size * layoutScale()));
}

Rect Lettering::measure(std::string_view text, const Vec2& point) const {
    return set(*this, text, point).area;
}

void Lettering::write(Canvas& canvas, std::string_view text, const Vec2& point,
                      const Color& color) const {
    if (text.empty() || color.a <= 0) return;
    auto [letters, area] = set(*this, text, point);
    // What lies under the letters shows through them as they fade, so it fades sooner.
    const auto beneath = [&](const Color& own) { return own.withAlpha(own.a * color.a * color.a); };

    letters.spread = outline * layoutScale();
    if (shadow != 0) {
        const Rect lowered{area.x, area.y + shadow * layoutScale(), area.width, area.height};
        canvas.text(letters, lowered, beneath(shadowColor));
    }
    if (outline > 0) canvas.text(letters, area, beneath(outlineColor));
    // The shadow and outline are drawn with spread letters; the face goes on last, without spread,
    // over both.
    letters.spread = 0;
    canvas.text(letters, area, color);
}

}  // namespace engine
