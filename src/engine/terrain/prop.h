#pragma once

#include "engine/base/random.h"
#include "engine/base/schema.h"
#include "engine/render/mesh.h"

namespace engine {

/// A value drawn at random between two. Written [low, high], or as one number.
struct Span {
    float low = 0;
    float high = 0;

    float pick(Random& random) const { return random.real(low, high); }
};

void read(const Node& node, Span& span);

/// Things to draw one of at random. Written as a list, or as the only thing.
template <class T>
struct Choice {
    std::vector<T> options;

    const T& pick(Random& random) const { return options[random.whole(0, int(options.size()))]; }
};

template <class T>
void read(const Node& node, Choice<T>& choice) {
    if (node.isList()) {
        read(node, choice.options);
    } else {
        choice.options = {readAs<T>(node)};
    }
    if (choice.options.empty()) node.fail("expected at least one");
}

/// One placed copy of a mesh.
struct Prop {
    const Mesh* mesh = nullptr;
    Vec3 position{};
    Quat rotation = kNoRotation;
    float scale = 1;

    Mat4 matrix() const { return composeMatrix(position, rotation, Vec3(scale)); }
};

/// The meshes that one kind of prop comes in.
struct PropLooks {
    Choice<MeshPtr> mesh;
    Choice<Color> tint;

    void describe(Schema& schema);
    /// After reading: fails at `node` without a mesh, and makes a copy of each in every tint.
    void prepare(const Node& node);
};

/// A kind of prop that repeats along x, and how its copies differ.
struct PropRow : PropLooks {
    float every = 10;  // metres
    float jitter = 0;  // 0 for even gaps; at 1 a copy stands anywhere in its own stretch
    Span y;
    Span z;
    Span yaw;
    Span scale{1, 1};

    void describe(Schema& schema);
    void prepare(const Node& node);

    /// How many copies share a length.
    int countIn(float length) const { return int(std::round(length / every)); }
    /// Draws the copy of that number; its x is how far along the length it stands.
    Prop pick(int number, float length, Random& random) const;
};

template <std::derived_from<PropRow> Row>
void read(const Node& node, std::vector<Row>& rows) {
    rows.clear();
    for (const Node& item : node.asList()) rows.emplace_back(readAs<Row>(item)).prepare(item);
}

}  // namespace engine
