#pragma once

#include <map>
#include <set>

#include "engine/render/batches.h"
#include "engine/render/gl/shadow_map.h"

namespace engine::gl {

/// What all the surfaces of one picture share.
struct Lighting {
    View view;
    const Sky* sky = nullptr;
    const ShadowMap* shadows = nullptr;
    std::array<Vec4, 4> lampPlaces{Vec4(1), Vec4(1), Vec4(1), Vec4(1)};  // w is the range
    std::array<Vec4, 4> lampLights{};
};

/// Sets OpenGL up for a material, with the cheapest shader that can show it.
class Surfaces {
public:
    /// Starts a picture.
    void begin(const Lighting& lighting);
    /// `asSky` puts it infinitely far away.
    void prepare(const Batch& batch, bool asSky);
    /// True once for each way of drawing that a driver compiles code for.
    bool isFirstOfItsKind(const Batch& batch);

private:
    struct Variant {
        explicit Variant(std::string_view defines);

        Program program;
        bool knowsLighting = false;
    };

    Program& use(unsigned features);
    void setLighting(Program& program) const;

    Lighting lighting_;
    std::map<unsigned, Variant> variants_;
    std::set<std::pair<unsigned, bool>> kinds_;
};

}  // namespace engine::gl
