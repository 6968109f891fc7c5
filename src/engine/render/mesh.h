#pragma once

#include <array>
#include <optional>

#include "engine/base/read.h"
#include "engine/render/gpu_copy.h"

namespace engine {

/// The triangles of a mesh that one material draws.
struct Submesh {
    /// Three to a triangle, ordered so that cross(b - a, c - a) points out of its front.
    std::vector<uint32_t> indices;
    std::string material;  // in the library; used when a renderer names none. Empty is "matte"
};

/// The bones that move one vertex of a skinned mesh.
struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    Vec4 weights{};
};

/// Triangles as plain arrays. An array other than `positions` is either empty or as long.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Vec2> uv;  // (0, 0) is a picture's top left corner
    std::vector<Vec2> uv2;
    std::vector<Color> colors;  // none is white
    std::vector<Submesh> submeshes;
    std::vector<BoneWeights> skin;
    std::vector<Mat4> bindPoses;  // for each bone: from the mesh's space to the bone's

    /// Call after changing a mesh that has been drawn or measured.
    void markChanged();
    /// Call after changing only the indices of a mesh that has been drawn.
    void markIndicesChanged() { indicesVersion_ = nextVersion(); }
    /// Differs between any two meshes that were built apart, and after every markChanged().
    uint64_t version() const { return version_; }
    /// Changes with the version and after every markIndicesChanged().
    uint64_t indicesVersion() const { return indicesVersion_; }
    /// Changes after every markChanged(), but not when append() only adds vertices.
    uint64_t vertexEpoch() const { return vertexEpoch_; }
    /// Of the vertices left in the arrays; see dropHandedOver.
    const Bounds& bounds() const;

    /// For a mesh that only grows, such as a pool of still things, whose vertices are wanted only
    /// until the driver holds them: lets go of those that it holds. Indices still count from the
    /// first vertex of all, which is gone from the arrays; a mesh that has let go of any must not
    /// change its vertices but by append() until it is cleared.
    void dropHandedOver();
    /// Tells that the driver holds the first `count` vertices as they are now.
    void handedOver(size_t count) const;
    /// The number of the first vertex left in the arrays.
    size_t firstVertex() const { return firstVertex_; }
    /// Those let go of too.
    size_t vertexCount() const { return firstVertex_ + positions.size(); }

    /// Adds the vertices that one submesh of `other` uses, moved by `matrix`, and its triangles to
    /// this mesh's submesh of the same material name. Skin, tangents and uv2 are left out.
    void append(const Mesh& other, const Submesh& part, const Mat4& matrix);
    /// Adds a quadrilateral to the first submesh, with a colour and uv but no normals. The corners
    /// run clockwise from the top left as seen from its front; `frame` is its part of the picture.
    void addQuad(const std::array<Vec3, 4>& corners, const Color& color,
                 const Rect& frame = {0, 0, 1, 1});
    /// Empties it, keeping the memory for the next filling.
    void clear();
    /// Frees the memory that was kept for more.
    void shrink();
    /// A copy with fewer triangles, none of whose vertices strays more than about `metres`, or this
    /// mesh itself where that would spare few. Skin, tangents and uv2 are left out. It is made once
    /// for each of a few steps of size, and anew after a change.
    const Mesh& coarser(float metres) const;

    GpuSlot gpu;

private:
    static uint64_t nextVersion();

    uint64_t version_ = nextVersion();
    uint64_t indicesVersion_ = version_;
    uint64_t vertexEpoch_ = version_;
    size_t firstVertex_ = 0;
    mutable size_t handedOver_ = 0;  // vertices that the driver holds, of this vertex epoch
    mutable uint64_t handedOverEpoch_ = 0;
    mutable std::optional<Bounds> bounds_;
    struct Coarser {
        uint64_t version = 0;              // of this mesh when it was made
        std::shared_ptr<const Mesh> mesh;  // null where it would spare few
    };
    mutable std::vector<Coarser> coarser_;  // one for each step
};

using MeshPtr = std::shared_ptr<Mesh>;

/// "world/desert" is the whole of that model as one mesh, with a submesh for each material.
/// "world/desert#cactus" is that node and all below it, about the node's own origin. Null when
/// there is no such model or node.
MeshPtr loadMesh(std::string_view path);
void read(const Node& node, MeshPtr& mesh);

/// The smallest box along the axes that holds a moved box.
Bounds transformBounds(const Mat4& matrix, const Bounds& bounds);
/// Whether a matrix turns triangles inside out.
bool mirrors(const Mat4& matrix);

}  // namespace engine
