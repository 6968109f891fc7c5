#pragma once

#include "engine/render/gl/handles.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Screen pictures are clamped at their edges; those of the world repeat and have mipmaps.
/// Shrunk is for a screen picture drawn at under half its size, which needs them too.
enum class Sampling { Screen, Shrunk, World };

/// Binds a texture to the active unit, uploading it first if it is new.
void bindTexture(const Texture& texture, Sampling sampling = Sampling::Screen);
/// Uploads those that are new, decoding several at a time. Null entries are skipped.
void uploadTextures(std::vector<const Texture*> textures, Sampling sampling);

/// Sets the filter and the wrapping of the bound texture.
void setSampling(GLenum minify, GLenum wrap);
/// Whether pixels are drawn by the processor, where every texture read counts.
bool isSoftwareRenderer();

}  // namespace engine::gl
