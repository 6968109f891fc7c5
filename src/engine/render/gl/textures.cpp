/*
 * Brings pictures to the graphics side and sets how they are sampled. A texture's copy is made on
 * its first bind, or ahead of time by uploadTextures, which decodes on other threads while the
 * calling thread does all the OpenGL work. Each copy remembers its last sampling, so the
 * parameters are set again only when the purpose changes.
 */
#include "engine/render/gl/textures.h"

#include <algorithm>
#include <deque>
#include <future>
#include <optional>
#include <utility>

namespace engine::gl {
namespace {

// Also bounds how many decoded pictures wait in memory at once.
constexpr size_t kDecodersAtOnce = 6;
constexpr GLenum kMaxAnisotropy = 0x84FE;  // of EXT_texture_filter_anisotropic

// A null string, as when no context is current, counts as no mention.
bool mentions(GLenum property, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// The next smaller mipmap: each texel is the mean of four.
Image halved(const Image& image) {
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
    half.pixels.resize(size_t(half.width) * half.height * 4);
    const size_t row = size_t(image.width) * 4;
    // A picture one texel wide or high has no neighbour that way, so the offset is 0 and the same
    // texel counts twice.
    const size_t right = image.width > 1 ? 4 : 0;
    const size_t below = image.height > 1 ? row : 0;
    uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Odd sizes round down: a height of 5 becomes 2, made from rows 0 and 1 and rows 2 and
            // 3, and row 4 is left out.
            const uint8_t* from = &image.pixels[y * image.height / half.height * row +
                                                size_t(x * image.width / half.width) * 4];
            // Adding 2 rounds to the nearest: 1, 1, 1 and 0 give 5 / 4 = 1, where a plain division
            // would give 0.
            for (int channel = 0; channel < 4; ++channel, ++from) {
                *to++ = (from[0] + from[right] + from[below] + from[right + below] + 2) / 4;
            }
        }
    }
    return half;
}

/// The picture, then its mipmaps if it needs any. They are made here, since a software renderer
/// that makes them goes on holding some textures long after they are deleted.
std::vector<Image> decode(const Texture* texture, Sampling sampling) {
    // Runs on worker threads too, so it must make no OpenGL calls.
    std::vector<Image> levels;
    levels.push_back(texture->pixels());
    // Four bytes are a single texel, the end of the chain: 8 by 2 is followed by 4 by 1, 2 by 1
    // and 1 by 1.
    while (sampling != Sampling::Screen && levels.back().pixels.size() > 4) {
        levels.push_back(halved(levels.back()));
    }
    return levels;
}

struct GpuTexture : GpuCopy {
    void upload(const std::vector<Image>& levels, Sampling purpose) {
        // Storage made by glTexStorage2D cannot change its size or levels, so a new upload takes a
        // new texture and drops the old one.
        glBindTexture(GL_TEXTURE_2D, id.emplace());
        glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), GL_RGBA8, levels[0].width,
                       levels[0].height);
        for (GLint level = 0; const Image& image : levels) {
            glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, image.width, image.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, image.pixels.data());
        }
        // The new texture has OpenGL's default parameters, so the next bind must set them.
        sampling.reset();
        hasMipmaps = purpose != Sampling::Screen;
    }

    std::optional<TextureHandle> id;
    std::optional<Sampling> sampling;
    bool hasMipmaps = false;
};

void sampleForWorld() {
    if (isSoftwareRenderer()) return setSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    setSampling(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    static const bool anisotropic = mentions(GL_EXTENSIONS, "texture_filter_anisotropic");
    if (anisotropic) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 8);
}

}  // namespace

void bindTexture(const Texture& texture, Sampling sampling) {
    auto& copy = texture.gpu.get<GpuTexture>();
    // A copy with mipmaps serves the screen as well, but one made for the screen is uploaded anew
    // when mipmaps are wanted.
    if (!copy.id || (sampling != Sampling::Screen && !copy.hasMipmaps)) {
        copy.upload(decode(&texture, sampling), sampling);
    }
    glBindTexture(GL_TEXTURE_2D, *copy.id);
    // The parameters belong to the texture object and last between binds. After an upload the old
    // value is empty and equals no sampling.
    if (std::exchange(copy.sampling, sampling) == sampling) return;
    if (sampling == Sampling::Screen) return setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (sampling == Sampling::Shrunk) {
        return setSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    }
    sampleForWorld();
}

void uploadTextures(std::vector<const Texture*> textures, Sampling sampling) {
    std::erase_if(textures, [](const Texture* each) { return !each || each->gpu.filled(); });
    // Sorting brings duplicates together for unique; one left in would be decoded and uploaded
    // twice.
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());

    std::deque<std::future<std::vector<Image>>> decoding;
    size_t started = 0;
    // Decoding starts and finishes in list order, so the front future belongs to this texture.
    // With ten textures the first turn starts six, and each of the next four starts one more.
    for (const Texture* texture : textures) {
        while (started < textures.size() && decoding.size() < kDecodersAtOnce) {
            decoding.push_back(
                std::async(std::launch::async, decode, textures[started++], sampling));
        }
        texture->gpu.get<GpuTexture>().upload(decoding.front().get(), sampling);
        decoding.pop_front();
    }
}

void setSampling(GLenum minify, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minify));
    // Magnifying never uses mipmaps, and OpenGL accepts just these two filters for it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

// The answer is kept from the first call, so a context must be current by then.
bool isSoftwareRenderer() {
    static const bool software = mentions(GL_RENDERER, "llvmpipe") ||
                                 mentions(GL_RENDERER, "softpipe") ||
                                 mentions(GL_RENDERER, "SwiftShader");
    return software;
}

}  // namespace engine::gl
