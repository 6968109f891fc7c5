/*
 * Reads a picture's size from its file's header at construction and decodes the pixels only on
 * request, so that loading by name stays cheap. Decoded pixels come out as RGBA with colours
 * multiplied by alpha, and are returned rather than kept. Textures made from an image hold their
 * pixels and have no file. Failures to read, decode or write a picture end in a FatalError.
 */
#include "engine/render/texture.h"

#include <fstream>

#include <SDL_image.h>

#include "engine/base/errors.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPngSignature = 0x8950;
constexpr int kJpegSignature = 0xffd8;

/// Both formats put the high byte first.
int readTwoBytes(std::istream& file) {
    // Two statements, because the operands of one sum may be evaluated in either order.
    const int high = file.get();
    return high * 256 + file.get();
}

// The markers of baseline, extended and progressive frames, whose headers hold the size.
bool isJpegFrameHeader(int marker) {
    return marker >= 0xffc0 && marker <= 0xffc2;
}

/// The size that a file's header states; zero when it has none.
Image readSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Image image;
    const int signature = readTwoBytes(file);
    if (signature == kPngSignature) {
        // PNG stores width and height in four bytes each, at 16 and 20. Only the low two are read,
        // which covers sizes up to 65535.
        image.width = readTwoBytes(file.seekg(18));
        image.height = readTwoBytes(file.seekg(22));
    } else if (signature == kJpegSignature) {
        // Skips from segment to segment until a frame header or the end of the file. A segment's
        // length counts its own two bytes, which are already read.
        while (!isJpegFrameHeader(readTwoBytes(file)) && file) {
            const int length = readTwoBytes(file);
            file.ignore(std::max(length - 2, 0));
        }
        // The segment's length and one byte of sample precision come first, then the height before
        // the width.
        image.height = readTwoBytes(file.ignore(3));
        image.width = readTwoBytes(file);
    }
    // A file that is missing or cut short has failed the stream by now, so it gives a zero size,
    // which the constructor refuses.
    return file ? image : Image{};
}

/// Shares the image's pixels.
Surface surfaceOver(const Image& image) {
    // SDL takes a pointer to mutable pixels and does not copy them, so the image must outlive the
    // surface.
    void* pixels = const_cast<uint8_t*>(image.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

void multiplyByAlpha(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 is 50.7 and becomes 51.
            pixels[channel] = uint8_t((pixels[channel] * alpha + 127) / 255);
        }
    }
}

}  // namespace

Texture::Texture(std::string name, std::string file)
    : name_(std::move(name)), file_(std::move(file)), image_(readSize(file_)) {
    if (width() <= 0 || height() <= 0) throw FatalError(file_ + ": not a PNG or JPEG picture");
}

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), image_(std::move(image)) {}

bool Texture::isNamed(std::string_view name) const {
    return equalIgnoringCase(name_, name);
}

Image Texture::pixels() const {
    if (file_.empty()) return image_;
    // Left to itself the library would start up at its first use, on several threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const Surface stored(IMG_Load(file_.c_str()), SDL_FreeSurface);
    if (!stored) throw FatalError(file_ + ": " + IMG_GetError());

    Image image{stored->w, stored->h, std::vector<uint8_t>(size_t(stored->w) * stored->h * 4)};
    // With blending on, the blit would itself weaken colours by their alpha, and multiplyByAlpha
    // would then do so again.
    SDL_SetSurfaceBlendMode(stored.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(stored.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
        throw FatalError(file_ + ": " + SDL_GetError());
    }
    multiplyByAlpha(image.pixels);
    return image;
}

TexturePtr loadTexture(std::string_view path) {
    return graphics().textures.get(path, [&]() -> TexturePtr {
        const auto file = assets().file("textures", path);
        if (!file) return nullptr;
        // Keeps "grass.png" of "tiles/grass.png". Without a slash, rfind gives npos, which wraps
        // to 0 and keeps the whole path.
        return std::make_shared<Texture>(std::string(path.substr(path.rfind('/') + 1)), *file);
    });
}

void read(const Node& node, TexturePtr& texture) {
    texture = nullptr;
    if (node.kind == Node::Kind::Empty || node.asText().empty()) return;
    texture = loadTexture(node.text);
    if (!texture) node.fail("no texture '" + node.text + "'");
}

void savePng(const Image& image, const std::string& file) {
    const Surface surface = surfaceOver(image);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw FatalError("Cannot write " + file + ": " + IMG_GetError());
    }
}

}  // namespace engine
