#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/node.h"
#include "engine/render/gpu_copy.h"

namespace engine {

/// RGBA bytes, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// A picture to draw with. Its colours are multiplied by its alpha; (0, 0) is its top left corner.
/// A file is not decoded until it is first drawn.
class Texture {
public:
    /// A PNG or JPEG file; anything else is a FatalError.
    Texture(std::string name, std::string file);
    /// From pixels whose colours are already multiplied by their alpha.
    Texture(std::string name, Image image);

    /// The last part of the path that it was first loaded by.
    const std::string& name() const { return name_; }
    /// Without regard to case.
    bool isNamed(std::string_view name) const;
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    /// True for a JPEG file. Others may be opaque too, but that is not known before decoding.
    bool isOpaque() const { return file_.ends_with(".jpg"); }

    /// Decodes the file anew at each call; safe on any thread.
    Image pixels() const;

    GpuSlot gpu;

private:
    std::string name_;
    std::string file_;
    Image image_;  // only the size, for a file
};

using TexturePtr = std::shared_ptr<Texture>;

/// The picture at a path below assets/textures, or null.
TexturePtr loadTexture(std::string_view path);
/// A path, or nothing for no texture.
void read(const Node& node, TexturePtr& texture);

void savePng(const Image& image, const std::string& file);

}  // namespace engine
