/*
 * Opens typefaces through SDL_ttf, breaks and places text, and turns characters into coverage
 * bitmaps. Measuring runs in ems on a face that stays at one large size, while drawing resizes a
 * second face, so neither disturbs the other. A text goes from code points through line breaking
 * to pen positions on baselines; rendering then stamps the cropped ink of the letters onto one
 * sheet. Even const methods write to the shared faces and the cache of advances. Fonts are looked
 * up by their configured name and held in a cache.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/utf8.h"

namespace engine {
namespace {

/// Measured this large, rounding is negligible, so a layout keeps its proportions at every size.
constexpr int kMeasuringSize = 1024;
constexpr float kLineHeight = 1.2f;  // ems

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Face openFace(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face) throw FatalError("cannot read the font " + file + ": " + TTF_GetError());
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    return face;
}

/// The inked part of a 32-bit surface, with offsets from its corner.
Glyph cropped(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return uint8_t(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
    };
    // Starting low at the far corner and high at zero lets the first inked pixel set both. Without
    // ink, high never passes low, so the size is clamped to zero and the copying loops do not run.
    glm::ivec2 low(surface.w, surface.h);
    glm::ivec2 high(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    Glyph glyph{low, glm::max(high - low, 0), {}};
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) glyph.coverage.push_back(alphaAt(x, y));
    }
    return glyph;
}

/// Lays a glyph over `target`, keeping the darker ink of the two.
void stamp(Glyph& target, const Glyph& glyph, glm::ivec2 corner, float strength = 1) {
    // Clips to the target: with a corner of -2 the glyph's columns 0 and 1 are skipped, and what
    // passes the right or bottom edge is cut, which keeps the index below within the coverage.
    const glm::ivec2 low = glm::max(-corner, 0);
    const glm::ivec2 high = glm::min(glyph.size, target.size - corner);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            uint8_t& ink = target.coverage[(corner.y + y) * target.size.x + corner.x + x];
            ink = std::max(ink, uint8_t(glyph.coverage[y * glyph.size.x + x] * strength));
        }
    }
}

Glyph blankGlyph(glm::ivec2 offset, glm::ivec2 size) {
    return {offset, size, std::vector<uint8_t>(size_t(size.x) * size.y)};
}

// Stamps the glyph at each whole-pixel shift within reach, fading over the last pixel. A spread of
// 1.5 has a reach of 2: the shift (1, 1) counts fully, (2, 0) at 0.5, (2, 1) at about 0.26 and (2,
// 2) not at all. The offset moves back by the reach, so the letter itself stays in place.
Glyph thickened(const Glyph& glyph, float spread) {
    const int reach = int(std::ceil(spread));
    Glyph thick = blankGlyph(glyph.offset - reach, glyph.size + 2 * reach);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const float strength = std::min(spread + 1 - glm::length(Vec2(x, y)), 1.0f);
            if (strength > 0) stamp(thick, glyph, glm::ivec2(x, y) + reach, strength);
        }
    }
    return thick;
}

}  // namespace

struct Font::Faces {
    Face measuring;
    Face inking;  // resized for each glyph
    std::unordered_map<uint64_t, float> advances{};
};

Font::Font(const std::string& file) : faces_(new Faces{openFace(file), openFace(file)}) {
    int top = 0;
    TTF_GlyphMetrics32(faces_->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capitalHeight_ = float(top) / kMeasuringSize;
}

// Defined here because deleting Faces needs its full type, which the header only declares.
Font::~Font() = default;

float Font::advance(char32_t code, char32_t next) const {
    // The pair is packed into one key, with code in the upper 32 bits. A new entry starts at zero
    // and is measured once.
    const auto [entry, isNew] = faces_->advances.try_emplace(uint64_t(code) << 32 | next);
    if (isNew) {
        TTF_Font* face = faces_->measuring.get();
        int pixels = 0;
        TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        pixels += TTF_GetFontKerningSizeGlyphs32(face, code, next);
        entry->second = float(pixels) / kMeasuringSize;
    }
    return entry->second;
}

std::u32string_view Font::firstLine(std::u32string_view paragraph, float width) const {
    for (size_t i = 0; i < paragraph.size(); ++i) {
        width -= advance(paragraph[i], 0);
        // The first character stays even when it is too wide, so that layout moves on through the
        // text.
        if (width >= 0 || i == 0) continue;
        // At half an em a character and a width of 2, "ab cd" overflows at the d and breaks after
        // "ab". With no blank past the start, the cut comes just before the overflowing character.
        const size_t blank = paragraph.rfind(' ', i);
        return paragraph.substr(0, blank == paragraph.npos || blank == 0 ? i : blank);
    }
    return paragraph;
}

TextLayout Font::layout(std::string_view text, const TextFormat& format) const {
    const std::u32string codes = decodeUtf8(text);
    const float lineHeight = format.size * kLineHeight * format.lineSpacing;
    TextLayout layout;
    for (std::u32string_view rest = codes;;) {
        std::u32string_view line = rest.substr(0, rest.find('\n'));
        if (format.wrapWidth > 0) line = firstLine(line, format.wrapWidth / format.size);

        const size_t first = layout.letters.size();
        // Centres the capitals in the line: with a line height of 120 and capitals of 70, the
        // baseline lies at 95, leaving 25 above and below.
        Vec2 pen(0, layout.size.y + (lineHeight + capitalHeight_ * format.size) / 2);
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] > ' ') layout.letters.push_back({line[i], pen});
            pen.x += format.size * advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
        }
        for (size_t i = first; i < layout.letters.size(); ++i) {
            // The widest line is known only at the end, so alignment takes two steps. Centred
            // lines of 100 and 60 move left by 50 and 30 here, then right by 50 below, and start
            // at 0 and 20.
            layout.letters[i].pen.x -= pen.x * format.alignment;
        }
        layout.size = {std::max(layout.size.x, pen.x), layout.size.y + lineHeight};

        rest.remove_prefix(line.size());
        if (rest.empty()) break;
        // Drops the one character that the break stands for; a word cut in the middle loses
        // nothing. A newline at the very end still leads to one more, empty line.
        if (rest[0] == '\n' || rest[0] == ' ') rest.remove_prefix(1);
    }
    for (auto& letter : layout.letters) letter.pen.x += layout.size.x * format.alignment;
    return layout;
}

Glyph Font::glyph(char32_t code, int size, float spread) const {
    TTF_Font* face = faces_->inking.get();
    TTF_SetFontSize(face, size);
    const Surface surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}),
                          SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a line high, and grows where the glyph reaches out to the left or the top.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    Glyph glyph = cropped(*surface);
    // Turns surface coordinates into offsets from the pen. With an ascent of 20, ink that begins
    // in row 6 gets a vertical offset of -14.
    glyph.offset += glm::ivec2(std::min(left, 0), -std::max(top, TTF_FontAscent(face)));
    return spread > 0 ? thickened(glyph, spread) : glyph;
}

Image Font::render(std::string_view text, const TextFormat& format) const {
    const TextLayout placed = layout(text, format);
    // The cast cuts off fractions, so the extra pixel makes room for a partly covered last column
    // and row.
    Glyph sheet = blankGlyph({}, glm::ivec2(placed.size) + 1);
    for (const auto& [code, pen] : placed.letters) {
        const Glyph ink = glyph(code, int(std::lround(format.size)));
        stamp(sheet, ink, glm::ivec2(glm::round(pen)) + ink.offset);
    }
    Image image{sheet.size.x, sheet.size.y, {}};
    // The same value in all four channels is white premultiplied by its coverage.
    for (const uint8_t ink : sheet.coverage) image.pixels.insert(image.pixels.end(), 4, ink);
    return image;
}

FontPtr loadFont(std::string_view name) {
    static ResourceCache<Font> fonts;
    const Node* files = assets().data("config", "fonts");
    const Node* file = files ? files->find(name) : nullptr;
    if (!file) return nullptr;
    return fonts.get(file->asText(), [&] { return std::make_shared<Font>(file->text); });
}

const Font& defaultFont() {
    static const FontPtr font = loadFont("default");
    if (!font) throw FatalError("config/fonts.yaml names no default font");
    return *font;
}

void read(const Node& node, FontPtr& font) {
    font = loadFont(node.asText());
    if (!font) node.fail("config/fonts.yaml names no font '" + node.text + "'");
}

}  // namespace engine
