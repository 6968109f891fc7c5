#pragma once

#include <optional>
#include <variant>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/font.h"

namespace engine {

/// A list of flat things to draw, back to front, in screen pixels from the top left. It needs no
/// OpenGL context. What cannot be seen is never listed, so a parked picture is never decoded.
class Canvas {
public:
    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    struct Picture {
        TexturePtr texture;  // null for plain colour
        Rect source;         // fractions of the texture
    };
    struct Text {
        const Font* font;
        float size;
        std::vector<TextLayout::Letter> letters;
        float spread = 0;  // see Font::glyph
        float slant = 0;   // how far it leans right, per unit of height
    };
    struct Item {
        std::variant<Picture, Text> content;
        Rect area;
        Color color;
        Mat4 matrix;
        std::optional<Rect> clip;

        /// Known to hide all that is behind its area.
        bool isOpaque() const;
    };

    // These two apply to what is added from now on.
    Mat4 matrix{1};
    std::optional<Rect> clip;  // on the screen, whatever the matrix

    void fill(const Rect& area, const Color& color) {
        add(Picture{{}, kWholeTexture}, area, color);
    }
    /// A null texture draws nothing.
    void picture(const TexturePtr& texture, const Rect& area, const Color& color = kWhite,
                 const Rect& source = kWholeTexture);
    void text(const Text& text, const Rect& area, const Color& color) { add(text, area, color); }
    void append(const Canvas& other);

    /// Whether any of the area would be on the screen and inside the clip.
    bool shows(const Rect& area) const;
    /// The box on the screen around an area.
    Rect onScreen(const Rect& area) const;

    const std::vector<Item>& items() const { return items_; }
    /// Whether the first item hides the whole screen, so that the scene need not be drawn.
    bool hidesScene() const { return !items_.empty() && hidesAll(items_.front()); }
    /// Also resets the matrix and the clip.
    void clear();

private:
    static bool hidesAll(const Item& item);
    void add(std::variant<Picture, Text> content, const Rect& area, const Color& color);

    std::vector<Item> items_;
};

}  // namespace engine
