#include "engine/render/gl/meshes.h"

#include <glm/common.hpp>

#include "engine/render/color_math.h"
#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

// A software renderer sets triangles up on the calling thread and fills them on all the others, but
// not before a flush. Flushing along the way lets the two overlap.
constexpr int kTrianglesPerFlush = 8000;
constexpr size_t kVerticesPerSlice = 8192;  // packed for the driver at a time

// The locations that the shaders of the world name.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kMatrix };

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::vec<4, uint8_t> color;
};

template <class T>
T entry(const std::vector<T>& values, size_t index, const T& fallback) {
    return index < values.size() ? values[index] : fallback;
}

struct GpuMesh : GpuCopy {
    GpuMesh() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        readFrom(*vertices);
        for (GLuint column = 0; column < 4; ++column) glVertexAttribDivisor(kMatrix + column, 1);
    }

    /// `layout` must be bound.
    static void readFrom(const Buffer& buffer) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        setAttribute(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        setAttribute(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        setAttribute(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        setAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    /// `layout` must be bound. Only the indices when only they have changed, and only the new
    /// vertices of a mesh that has only grown, such as a pool of still things, which may then let
    /// go of those that it has handed over.
    void upload(const Mesh& mesh) {
        const GLenum usage = version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
        if (version == mesh.version()) return uploadIndices(mesh, usage);
        version = mesh.version();

        const size_t count = mesh.vertexCount();
        const bool grown = epoch == mesh.vertexEpoch() && uploaded <= count;
        const size_t from = grown ? uploaded : 0;
        if (from == 0) {
            room = count;
            glBindBuffer(GL_ARRAY_BUFFER, *vertices);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(room * sizeof(Vertex)), nullptr, usage);
        } else if (count > room) {
            growTo(count + count / 2, usage);  // room to grow into
        }
        glBindBuffer(GL_ARRAY_BUFFER, *vertices);
        // A slice at a time, so that a large mesh is not held a third time on the way.
        const size_t first = mesh.firstVertex();  // those before it are only on the driver's side
        std::vector<Vertex> packed;
        for (size_t start = from; start < count; start += kVerticesPerSlice) {
            packed.clear();
            for (size_t i = start; i < std::min(count, start + kVerticesPerSlice); ++i) {
                const size_t at = i - first;
                const Vec4 color = glm::clamp(toVec4(entry(mesh.colors, at, kWhite)), 0.0f, 1.0f);
                packed.push_back({mesh.positions[at], entry(mesh.normals, at, kUp),
                                  entry(mesh.uv, at, Vec2()), color * 255.0f + 0.5f});
            }
            glBufferSubData(GL_ARRAY_BUFFER, GLintptr(start * sizeof(Vertex)),
                            GLsizeiptr(packed.size() * sizeof(Vertex)), packed.data());
        }
        uploaded = count;
        epoch = mesh.vertexEpoch();
        mesh.handedOver(count);
        uploadIndices(mesh, usage);
    }

    /// A larger buffer that keeps what the old one holds, copied on the driver's side.
    void growTo(size_t vertexRoom, GLenum usage) {
        auto larger = std::make_unique<Buffer>();
        glBindBuffer(GL_COPY_WRITE_BUFFER, *larger);
        glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(vertexRoom * sizeof(Vertex)), nullptr, usage);
        glBindBuffer(GL_COPY_READ_BUFFER, *vertices);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0,
                            GLsizeiptr(uploaded * sizeof(Vertex)));
        vertices = std::move(larger);
        readFrom(*vertices);
        room = vertexRoom;
    }

    /// Each submesh straight into its place, with no joined copy on the way: a pool of still
    /// things lists anew in most pictures. Into the buffer that is there while the lists fit it:
    /// the software driver clears every buffer that it makes, so making one a picture cost as
    /// much again as the copy.
    void uploadIndices(const Mesh& mesh, GLenum usage) {
        indicesVersion = mesh.indicesVersion();
        offsets.clear();
        size_t bytes = 0;
        for (const Submesh& part : mesh.submeshes) {
            offsets.push_back(bytes);
            bytes += part.indices.size() * sizeof(uint32_t);
        }
        if (bytes > indexRoom) {
            indexRoom = bytes;
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, usage);
        }
        for (size_t part = 0; part < mesh.submeshes.size(); ++part) {
            const std::vector<uint32_t>& indices = mesh.submeshes[part].indices;
            if (indices.empty()) continue;
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(offsets[part]),
                            GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data());
        }
    }

    VertexArray layout;
    std::unique_ptr<Buffer> vertices = std::make_unique<Buffer>();  // replaced as it grows
    Buffer indices;
    std::vector<size_t> offsets;  // of each submesh's indices, in bytes
    uint64_t version = 0;
    uint64_t indicesVersion = 0;
    uint64_t epoch = 0;    // of the vertices uploaded
    size_t uploaded = 0;   // vertices
    size_t room = 0;       // vertices that the buffer holds
    size_t indexRoom = 0;  // bytes that the index buffer holds
};

}  // namespace

void BatchDrawer::draw(const Batch& batch) {
    auto& copy = batch.mesh->gpu.get<GpuMesh>();
    glBindVertexArray(copy.layout);
    if (copy.indicesVersion != batch.mesh->indicesVersion()) copy.upload(*batch.mesh);

    glBindBuffer(GL_ARRAY_BUFFER, matrices_);
    fill(GL_ARRAY_BUFFER, batch.matrices, GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        setAttribute(kMatrix + column, 4, GL_FLOAT, sizeof(Mat4), column * sizeof(Vec4));
    }

    // With left-handed axes the front of a triangle is the side from which it runs clockwise.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    (batch.material->doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    const auto count = GLsizei(batch.mesh->submeshes[batch.submesh].indices.size());
    const auto copies = GLsizei(batch.matrices.size());
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            bufferOffset(copy.offsets[batch.submesh]), copies);
    stats.triangles += count / 3 * copies;
    ++stats.drawCalls;

    unflushed_ += count / 3 * copies;
    if (unflushed_ > kTrianglesPerFlush) handOver();
}

void BatchDrawer::handOver() {
    if (isSoftwareRenderer()) glFlush();
    unflushed_ = 0;
}

}  // namespace engine::gl
