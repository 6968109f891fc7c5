#pragma once

#include <map>

#include "engine/render/font.h"
#include "engine/render/gl/handles.h"

namespace engine::gl {

/// One texture that holds the glyphs in use, packed in rows, each at the size it is drawn at.
class GlyphAtlas {
public:
    struct Key {
        const Font* font;
        char32_t code;
        int size;
        float spread;

        // NOLINTNEXTLINE(modernize-use-nullptr): it misreads the generated comparison
        auto operator<=>(const Key&) const = default;
    };
    /// Includes a clear rim, so that filtering never reaches a neighbour.
    struct Cell {
        glm::ivec2 corner;
        glm::ivec2 size;
        glm::ivec2 offset;  // as Glyph's
    };

    GlyphAtlas();

    /// Texels along a side.
    int size() const { return size_; }
    void bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }
    /// Null when there is no room left. It may bind the texture.
    const Cell* cell(const Key& key);
    void clear();

private:
    int size_;
    TextureHandle texture_;
    std::map<Key, Cell> cells_;
    glm::ivec2 next_{};
    int rowHeight_ = 0;
};

}  // namespace engine::gl
