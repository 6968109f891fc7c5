#include "engine/render/gl/glyph_atlas.h"

#include <utility>

#include "engine/render/gl/textures.h"

namespace engine::gl {

// Only a GPU drives a screen whose letters need the larger one.
GlyphAtlas::GlyphAtlas() : size_(isSoftwareRenderer() ? 1024 : 2048) {
    bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size_, size_);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Coverage reads as premultiplied white, so glyphs and pictures share one shader.
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

const GlyphAtlas::Cell* GlyphAtlas::cell(const Key& key) {
    if (const auto found = cells_.find(key); found != cells_.end()) return &found->second;

    const Glyph glyph = key.font->glyph(key.code, key.size, key.spread);
    const glm::ivec2 size = glyph.size + 2;
    if (next_.x + size.x > size_) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
    if (size.x > size_ || next_.y + size.y > size_) return nullptr;

    const int pitch = (size.x + 3) / 4 * 4;  // OpenGL reads rows of whole words
    std::vector<uint8_t> pixels(size_t(pitch) * size.y);
    for (int y = 0; y < glyph.size.y; ++y) {
        std::copy_n(&glyph.coverage[y * glyph.size.x], glyph.size.x, &pixels[(y + 1) * pitch + 1]);
    }
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, next_.x, next_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    pixels.data());

    const Cell& cell = cells_[key] = {next_, size, glyph.offset - 1};
    next_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return &cell;
}

void GlyphAtlas::clear() {
    cells_.clear();
    next_ = {};
    rowHeight_ = 0;
}

}  // namespace engine::gl
