/*
 * Sorts still geometry into meshes by stretch of x and by material, so that whole stretches can be
 * passed over. Faces, beams and props all reach their mesh through meshAt, which makes it on first
 * need, and finish trims the meshes once the adding is done. After that collect lists the
 * stretches in range and unloadFar drops the GPU data of distant ones, both judging by distanceTo.
 */
#include "engine/terrain/batch.h"

namespace engine {

namespace {

constexpr size_t kLookBack = 8;  // vertices; a sweep's neighbour along the track is two faces back
constexpr float kSameFacing = 0.995f;  // cosine; faces that meet more sharply keep their crease
constexpr float kUnloadMargin = 10;    // metres

/// Shares the vertex of a recent face where it can, which nearly halves those of a track.
uint32_t vertexFor(Mesh& mesh, const Corner& corner, const Vec3& normal) {
    const size_t count = mesh.positions.size();
    // Taking the smaller number keeps the unsigned subtraction from wrapping: with 3 vertices the
    // search starts at 0, with 20 at 12.
    for (size_t i = count - std::min(count, kLookBack); i < count; ++i) {
        // A shared vertex keeps the normal of the face that made it. The limit is about 5.7
        // degrees.
        if (mesh.positions[i] == corner.position && mesh.uv[i] == corner.uv &&
            mesh.colors[i] == corner.color && glm::dot(mesh.normals[i], normal) > kSameFacing) {
            return uint32_t(i);
        }
    }
    mesh.positions.push_back(corner.position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(corner.uv);
    mesh.colors.push_back(corner.color);
    return uint32_t(count);
}

}  // namespace

void addFace(Mesh& mesh, std::span<const Corner> corners) {
    // By the diagonals, which suits a warped quadrilateral and a triangle alike.
    const Vec3 area = glm::cross(corners[2].position - corners[0].position,
                                 corners.back().position - corners[1].position);
    // Must come before the normalising below, which would divide by zero.
    if (glm::length(area) < 1e-6f) return;
    if (mesh.submeshes.empty()) mesh.submeshes.emplace_back();
    const Vec3 normal = glm::normalize(area);
    const uint32_t first = vertexFor(mesh, corners[0], normal);
    uint32_t last = vertexFor(mesh, corners[1], normal);
    std::vector<uint32_t>& indices = mesh.submeshes.front().indices;
    // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (const Corner& corner : corners.subspan(2)) {
        const uint32_t next = vertexFor(mesh, corner, normal);
        indices.insert(indices.end(), {first, std::exchange(last, next), next});
    }
}

void Batch::add(const MaterialPtr& material, std::span<const Corner> face) {
    addFace(meshAt(face.front().position.x, material), face);
}

void Batch::add(const Prop& prop) {
    for (const Submesh& part : prop.mesh->submeshes) {
        meshAt(prop.position.x, materialNamed(part.material))
            .append(*prop.mesh, part, prop.matrix());
    }
}

void Batch::addBeam(const MaterialPtr& material, const Vec3& from, const Vec3& to, float width,
                    const Color& color) {
    if (from == to) return;
    const Vec3 along = glm::normalize(to - from);
    // The helper axis must not be nearly parallel to the bar, or the cross product shrinks towards
    // zero.
    const Vec3 across =
        glm::normalize(glm::cross(along, std::abs(along.z) < 0.6f ? kForward : kUp));
    // Points from the bar's axis to one of its corners; each cross product with `along` then turns
    // it a quarter further round.
    Vec3 edge = (across + glm::cross(along, across)) * (width / 2);
    for (int side = 0; side < 4; ++side) {
        const Vec3 next = glm::cross(along, edge);
        add(material, Quad{{{from + edge, {}, color},
                            {from + next, {}, color},
                            {to + next, {}, color},
                            {to + edge, {}, color}}});
        edge = next;
    }
}

void Batch::finish() {
    for (auto& [number, parts] : stretches_) {
        for (Part& part : parts) part.mesh.shrink();
    }
}

void Batch::collect(DrawList& list, const Mat4& matrix, const DrawOptions& options) const {
    for (const auto& [number, parts] : stretches_) {
        if (distanceTo(number, list.view(), matrix) > range_) continue;
        for (const Part& part : parts) list.add(part.mesh, *part.material, matrix, options);
    }
}

void Batch::unloadFar(const View& view, const Mat4& matrix) {
    for (auto& [number, parts] : stretches_) {
        if (distanceTo(number, view, matrix) < range_ + kUnloadMargin) continue;
        for (Part& part : parts) part.mesh.gpu = {};
    }
}

float Batch::distanceTo(int stretch, const View& view, const Mat4& matrix) const {
    // Negative while the camera is within the stretch. With stretches of 72, number 1 covers 72 to
    // 144: a camera at 50 is |108 - 50| - 36 = 22 away.
    const Vec3 middle = transformPoint(matrix, {(float(stretch) + 0.5f) * stretch_, 0, 0});
    return std::abs(middle.x - view.position.x) - stretch_ / 2;
}

Mesh& Batch::meshAt(float x, const MaterialPtr& material) {
    // Rounds down rather than towards zero, or stretch 0 would also take in the x just below 0.
    std::vector<Part>& parts = stretches_[int(std::floor(x / stretch_))];
    const auto found = std::ranges::find(parts, material, &Part::material);
    // The reference holds only until another part joins this stretch, since the vector may then
    // move its parts.
    if (found != parts.end()) return found->mesh;
    Part& part = parts.emplace_back();
    part.material = material;
    part.mesh.submeshes.push_back({{}, material->name});
    return part.mesh;
}

}  // namespace engine
