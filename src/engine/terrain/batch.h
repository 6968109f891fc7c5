#pragma once

#include <map>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/terrain/prop.h"

namespace engine {

struct Corner {
    Vec3 position{};
    Vec2 uv{};
    Color color;
};

using Quad = std::array<Corner, 4>;

/// Adds a flat-shaded face to a mesh's first submesh, unless the face has no area.
void addFace(Mesh& mesh, std::span<const Corner> corners);

/// Still geometry, merged into one mesh for each material and each stretch of x.
class Batch {
public:
    /// Stretches further from the camera than `range`, along x, are not drawn.
    Batch(float stretch, float range) : stretch_(stretch), range_(range) {}

    void add(const MaterialPtr& material, std::span<const Corner> face);
    void add(const Prop& prop);
    /// A square bar with open ends.
    void addBeam(const MaterialPtr& material, const Vec3& from, const Vec3& to, float width,
                 const Color& color);
    /// Gives back the room that was kept for more.
    void finish();

    void collect(DrawList& list, const Mat4& matrix, const DrawOptions& options = {}) const;
    /// Frees what the GPU holds of the stretches that are well out of range.
    void unloadFar(const View& view, const Mat4& matrix);

private:
    struct Part {
        MaterialPtr material;
        Mesh mesh;
    };

    float distanceTo(int stretch, const View& view, const Mat4& matrix) const;
    Mesh& meshAt(float x, const MaterialPtr& material);

    float stretch_;
    float range_;
    std::map<int, std::vector<Part>> stretches_;
};

}  // namespace engine
