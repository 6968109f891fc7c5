#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

/// About one pixel, as a share of the view's height.
inline constexpr float kPixelShare = 0.0015f;

struct DrawOptions {
    bool castShadow = true;
    bool still = false;    // it stays where it is, so it may be merged with its neighbours
    bool coarsen = false;  // far off, a copy with fewer triangles may stand in for a mesh that
                           // seldom changes (see Mesh::coarser)
    int order = 0;         // see-through things are drawn by rising order, then from far to near
};

/// One submesh to draw.
struct DrawItem {
    const Mesh* mesh;
    size_t submesh;
    const Material* material;
    Mat4 matrix;
    Bounds bounds;  // in the world
    DrawOptions options;
};

/// All that one picture may show. The renderer culls, merges and sorts it: items with the same mesh
/// and material cost one draw call. Meshes and materials must last until the picture is drawn.
class DrawList {
public:
    const View& view() const { return view_; }
    const std::vector<DrawItem>& items() const { return items_; }

    /// Draws every submesh with one material.
    void add(const Mesh& mesh, const Material& material, const Mat4& matrix = Mat4(1),
             const DrawOptions& options = {});
    /// Draws submesh n with material n, and the last submesh with any further materials.
    void add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
             const DrawOptions& options = {});

    /// Starts the next picture.
    void begin(const View& view);

private:
    /// The mesh, or the coarsest copy of it that looks the same from here.
    const Mesh& shown(const Mesh& mesh, const Mat4& matrix, const Bounds& bounds,
                      const DrawOptions& options) const;
    void addPart(const DrawItem& item);

    View view_;
    std::vector<DrawItem> items_;
};

}  // namespace engine
