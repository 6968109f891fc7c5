// glTF is right-handed and the game is not, so everything is mirrored in z as it is read.
#include <cstring>

#include <tiny_gltf.h>

#include "engine/base/errors.h"
#include "engine/render/model.h"

namespace engine {
namespace {

// Negating z carries a position or a normal from glTF's right-handed space into the game's
// left-handed one.
constexpr Vec4 kMirrorPoint{1, 1, -1, 1};
// Mirroring in z reverses turns about x and y but keeps those about z, so a quaternion (x, y, z,
// w) becomes (-x, -y, z, w).
constexpr Vec4 kMirrorRotation{-1, -1, 1, 1};

template <class T>
float numberAt(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer stands for a fraction of its type's largest value: the byte 51 becomes
    // 51 / 255 = 0.2.
    return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float numberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return numberAt<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return numberAt<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return numberAt<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return numberAt<uint8_t>(bytes, accessor.normalized);
        default: throw std::runtime_error("holds numbers of an unsupported type");
    }
}

/// The elements of an accessor, a matrix as its four columns. Missing components are 1.
std::vector<Vec4> readValues(const tinygltf::Model& file, int index) {
    // at() also refuses the -1 that tinygltf leaves for an absent index, so a primitive without
    // indices ends in an exception instead of a wild read.
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& data = file.buffers.at(view.buffer).data;
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t stride = accessor.ByteStride(view);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs its own bytes but not a whole stride: three elements of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44 bytes from `start`. The loop below indexes `data` unchecked
    // and relies on this.
    if (start + (accessor.count - 1) * stride + width * size > data.size()) {
        throw std::runtime_error("is cut short");
    }

    // Rounded up, so a 3-wide element fills one Vec4 and a 16-wide matrix four. Component 6 of a
    // matrix lands in column 1, row 2.
    const size_t columns = (width + 3) / 4;
    std::vector<Vec4> values(accessor.count * columns, Vec4(1));
    for (size_t i = 0; i < accessor.count; ++i) {
        for (size_t part = 0; part < width; ++part) {
            values[i * columns + part / 4][int(part % 4)] =
                numberAt(&data[start + i * stride + part * size], accessor);
        }
    }
    return values;
}

// Overwrites the leading components of `value` and keeps the rest, so an empty list, which is how
// tinygltf shows an absent property, gives back the default.
Vec4 toVec4(const std::vector<double>& numbers, Vec4 value) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
        value[int(i)] = float(numbers[i]);
    }
    return value;
}

// glTF keeps vertex colours linear; this applies the sRGB curve, by which 0.5 becomes about 0.735.
// Alpha is no light level and passes through.
Color fromLinear(const Vec4& color) {
    const auto encode = [](float value) {
        return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(color.r), encode(color.g), encode(color.b), color.a};
}

// Appends one primitive as a submesh. The mesh's bindPoses must be filled beforehand, since they
// decide whether skin entries are written.
void addPrimitive(Mesh& mesh, const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const std::vector<Vec4> points = readValues(file, primitive.attributes.at("POSITION"));
    const auto attribute = [&](const std::string& name, const Vec4& fallback) {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values;
        if (found != primitive.attributes.end()) values = readValues(file, found->second);
        // Brings each attribute to one entry per point, so that the mesh's arrays stay parallel
        // when the file has too few values or none.
        values.resize(points.size(), fallback);
        return values;
    };

    // A primitive counts its points from 0, but they share the mesh's arrays: with 24 points
    // already there, its index 3 becomes 27.
    const auto first = uint32_t(mesh.positions.size());
    for (const Vec4& point : points) mesh.positions.emplace_back(point * kMirrorPoint);
    for (const Vec4& normal : attribute("NORMAL", {kUp, 0})) {
        mesh.normals.emplace_back(normal * kMirrorPoint);
    }
    for (const Vec4& uv : attribute("TEXCOORD_0", {})) mesh.uv.emplace_back(uv);
    for (const Vec4& color : attribute("COLOR_0", Vec4(1)))
        mesh.colors.push_back(fromLinear(color));
    if (!mesh.bindPoses.empty()) {
        // Points without weights follow their first bone alone.
        const std::vector<Vec4> weights = attribute("WEIGHTS_0", {1, 0, 0, 0});
        for (size_t i = 0; const Vec4& bones : attribute("JOINTS_0", {})) {
            mesh.skin.push_back(
                {{uint8_t(bones.x), uint8_t(bones.y), uint8_t(bones.z), uint8_t(bones.w)},
                 weights[i++]});
        }
    }

    Submesh& submesh = mesh.submeshes.emplace_back();
    if (primitive.material >= 0) submesh.material = file.materials.at(primitive.material).name;
    for (const Vec4& index : readValues(file, primitive.indices)) {
        // Tested before `first` is added, because a triangle may use just its own primitive's
        // points.
        if (size_t(index.x) >= points.size()) throw std::runtime_error("has a stray triangle");
        submesh.indices.push_back(first + uint32_t(index.x));
    }
    // Mirroring flips the winding of a triangle, so two corners trade places to restore its front:
    // 0, 1, 2 becomes 1, 0, 2.
    for (size_t i = 0; i + 2 < submesh.indices.size(); i += 3) {
        std::swap(submesh.indices[i], submesh.indices[i + 1]);
    }
}

MeshPtr readMesh(const tinygltf::Model& file, const tinygltf::Node& node) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = file.meshes.at(node.mesh).name;
    if (node.skin >= 0) {
        const Mat4 mirror = composeMatrix({}, kNoRotation, kMirrorPoint);
        const auto columns = readValues(file, file.skins.at(node.skin).inverseBindMatrices);
        for (size_t i = 0; i + 3 < columns.size(); i += 4) {
            const Mat4 pose(columns[i], columns[i + 1], columns[i + 2], columns[i + 3]);
            // The right-hand mirror takes a point of the game back to glTF's space, the pose acts
            // there, and the left-hand one brings the result over.
            mesh->bindPoses.push_back(mirror * pose * mirror);
        }
    }
    for (const auto& each : file.meshes[node.mesh].primitives) addPrimitive(*mesh, file, each);
    return mesh;
}

Clip readClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    Clip clip{animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        if (channel.target_path == "weights") continue;
        Clip::Track& track = clip.tracks.emplace_back();
        track.node = file.nodes.at(channel.target_node).name;
        Vec4 mirror = kMirrorPoint;
        if (channel.target_path == "rotation") {
            track.property = Clip::Property::Rotation;
            mirror = kMirrorRotation;
        } else if (channel.target_path == "scale") {
            track.property = Clip::Property::Scale;
            // A scale has no direction to flip, so mirroring leaves it alone.
            mirror = Vec4(1);
        }

        const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
        const std::vector<Vec4> values = readValues(file, sampler.output);
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE";
        for (size_t i = 0; const Vec4& time : readValues(file, sampler.input)) {
            track.times.push_back(time.x);
            // A cubic spline stores an in-tangent, a value and an out-tangent per key, of which
            // the value is kept: key 2 reads entry 7. at() throws if there are fewer values than
            // times.
            track.values.push_back(values.at(hasTangents ? 3 * i + 1 : i) * mirror);
            clip.length = std::max(clip.length, time.x);
            ++i;
        }
    }
    return clip;
}

// Walks the first scene breadth first; `nodes` is both the queue and the record of each part's
// node, and it grows while the loop runs. If root 0 has children 1 and 2, parts 1 and 2 get parent
// 0, and a child of node 1 becomes part 3 with parent 1.
Model convert(const tinygltf::Model& file) {
    Model model;
    std::vector<int> nodes = file.scenes.at(0).nodes;  // of each part, parents first
    model.parts.resize(nodes.size());
    std::map<int, MeshPtr> meshes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A tree reaches no node twice, so more parts than nodes means a shared child or a cycle,
        // and a cycle would never end.
        if (i >= file.nodes.size()) throw std::runtime_error("has a node with two parents");
        const tinygltf::Node& node = file.nodes.at(nodes[i]);
        Model::Part& part = model.parts[i];
        const Vec4 turn = toVec4(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
        part.name = node.name;
        part.position = toVec4(node.translation, {}) * kMirrorPoint;
        part.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
        part.scale = toVec4(node.scale, Vec4(1));
        if (node.mesh >= 0 && !meshes[node.mesh]) meshes[node.mesh] = readMesh(file, node);
        // Without a mesh the key is -1, whose entry is never filled and gives null.
        part.mesh = meshes[node.mesh];

        nodes.insert(nodes.end(), node.children.begin(), node.children.end());
        // Only the new parts get this parent. The resize may move the array, so `part` must not be
        // used after it.
        model.parts.resize(nodes.size(), {.parent = int(i)});
    }

    // Bones wait until each node has its part, since a joint may come later in the walk than the
    // mesh it moves. They keep the order of the skin's joints, by which JOINTS_0 and the bind
    // poses count.
    std::map<int, int> partOf;
    for (size_t i = 0; i < nodes.size(); ++i) partOf[nodes[i]] = int(i);
    for (const auto& [node, part] : partOf) {
        if (file.nodes[node].skin < 0) continue;
        for (const int joint : file.skins.at(file.nodes[node].skin).joints) {
            model.parts[part].bones.push_back(partOf.at(joint));
        }
    }
    for (const auto& animation : file.animations) model.clips.push_back(readClip(file, animation));
    return model;
}

}  // namespace

Model readModelFile(const std::string& file) {
    tinygltf::Model parsed;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&parsed, &error, &warning, file)) {
        throw FatalError(file + ": " + error);
    }
    try {
        return convert(parsed);
    } catch (const std::exception& problem) {
        // Errors from convert, a failed at() among them, do not say which file they concern, so
        // its name is put in front here.
        throw FatalError(file + ": " + problem.what());
    }
}

}  // namespace engine
