#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

/// The ink of one character.
struct Glyph {
    glm::ivec2 offset{};  // of its top left corner from the pen on the baseline, y down
    glm::ivec2 size{};
    std::vector<uint8_t> coverage;  // the top row first
};

struct TextFormat {
    float size = 24;      // pixels to the em
    float alignment = 0;  // of the lines: 0 left, 0.5 centre, 1 right
    float wrapWidth = 0;  // pixels; 0 breaks lines at '\n' only
    float lineSpacing = 1;
};

/// Pixels from the top left corner of a text, y down. Capitals sit in the middle of their line.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    std::vector<Letter> letters;  // without the blanks
    Vec2 size{};
};

/// A typeface at any size. Texts are UTF-8.
class Font {
public:
    /// A file that is no font is a FatalError.
    explicit Font(const std::string& file);
    ~Font();

    TextLayout layout(std::string_view text, const TextFormat& format) const;
    /// `spread` thickens it by that many pixels on every side, for an outline.
    Glyph glyph(char32_t code, int size, float spread = 0) const;
    /// The whole text in white, as large as its layout.
    Image render(std::string_view text, const TextFormat& format) const;

private:
    struct Faces;

    /// In ems, with the kerning between the two.
    float advance(char32_t code, char32_t next) const;
    /// The first line of a paragraph that is at most `width` ems wide.
    std::u32string_view firstLine(std::u32string_view paragraph, float width) const;

    std::unique_ptr<Faces> faces_;
    float capitalHeight_ = 0;  // ems
};

using FontPtr = std::shared_ptr<Font>;

/// By its name in config/fonts.yaml, or null. Fonts stay loaded to the end of the program.
FontPtr loadFont(std::string_view name);
/// The font named "default".
const Font& defaultFont();
void read(const Node& node, FontPtr& font);

}  // namespace engine
