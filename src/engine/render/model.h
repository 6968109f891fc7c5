#pragma once

#include "engine/render/mesh.h"

namespace engine {

class Object;

/// Keyframes that move named nodes.
struct Clip {
    enum class Property { Position, Rotation, Scale };
    struct Track {
        std::string node;
        Property property = Property::Position;
        std::vector<float> times;  // seconds, rising
        std::vector<Vec4> values;  // a rotation is (x, y, z, w)
    };

    std::string name;
    float length = 0;  // seconds
    std::vector<Track> tracks;
};

/// A glTF file, turned into the game's space.
struct Model {
    struct Part {
        std::string name;
        int parent = -1;  // comes before it in `parts`
        Vec3 position{};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        MeshPtr mesh;
        std::vector<int> bones;  // the parts that move a skinned mesh
    };

    std::vector<Part> parts;
    std::vector<Clip> clips;
};

using ModelPtr = std::shared_ptr<Model>;

/// A file that cannot be understood is a FatalError.
Model readModelFile(const std::string& file);
/// The model at a path below assets/models, or null.
ModelPtr loadModel(std::string_view path);
void read(const Node& node, ModelPtr& model);

/// Makes an object below `root` for each part, with a MeshRenderer for each mesh.
void buildModel(Object& root, const Model& model);

}  // namespace engine
