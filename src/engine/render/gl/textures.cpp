#include "engine/render/gl/textures.h"

#include <algorithm>
#include <deque>
#include <future>
#include <optional>
#include <utility>

namespace engine::gl {
namespace {

constexpr size_t kDecodersAtOnce = 6;
constexpr GLenum kMaxAnisotropy = 0x84FE;  // of EXT_texture_filter_anisotropic

bool mentions(GLenum property, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(property));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

struct GpuTexture : GpuCopy {
    explicit GpuTexture(const Image& image) {
        glBindTexture(GL_TEXTURE_2D, id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
    }
    explicit GpuTexture(const Texture& texture) : GpuTexture(texture.pixels()) {}

    TextureHandle id;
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
    auto& copy = texture.gpu.get<GpuTexture>(texture);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (std::exchange(copy.sampling, sampling) == sampling) return;
    if (sampling == Sampling::Screen) return setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (!std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (sampling == Sampling::Shrunk) {
        return setSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    }
    sampleForWorld();
}

void uploadTextures(std::vector<const Texture*> textures, Sampling sampling) {
    std::erase_if(textures, [](const Texture* each) { return !each || each->gpu.filled(); });
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());

    std::deque<std::future<Image>> decoding;
    size_t started = 0;
    for (const Texture* texture : textures) {
        while (started < textures.size() && decoding.size() < kDecodersAtOnce) {
            decoding.push_back(
                std::async(std::launch::async, &Texture::pixels, textures[started++]));
        }
        texture->gpu.get<GpuTexture>(decoding.front().get());
        decoding.pop_front();
        bindTexture(*texture, sampling);
    }
}

void setSampling(GLenum minify, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

bool isSoftwareRenderer() {
    static const bool software = mentions(GL_RENDERER, "llvmpipe") ||
                                 mentions(GL_RENDERER, "softpipe") ||
                                 mentions(GL_RENDERER, "SwiftShader");
    return software;
}

}  // namespace engine::gl
